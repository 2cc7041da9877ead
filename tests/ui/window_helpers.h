#pragma once

// What the window tests share: clicking controls where a user clicks them,
// reading what a window shows, finding the open windows, and the packs and
// routes the tests start from.

#include "model/routes.h"
#include "model/scenario.h"
#include "tests/model/confirmed_pack.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QTableWidget;

namespace vantrelrec {

// Where a user clicks a button: a radio button or check box on its mark,
// any other button in its middle.
QPoint clickPoint(const QAbstractButton& button);

// A left click on the button `name` of `window`, at its click point.
void click(QWidget& window, const QString& name);

// What a field, a label, or either of them shows; a missing control shows
// as "<no name>", so that the comparison names it.
QString boxText(const QWidget& window, const QString& name);
QString labelText(const QWidget& window, const QString& name);
QString shownText(const QWidget& window, const QString& name);
QStringList shownTexts(const QWidget& window, const QStringList& names);

// The element grid of a results or material flow window.
QTableWidget* gridOf(const QWidget& window);

// The figures grid of a comparison window, on its page opened as a click on
// its tab opens it; the grid is built when the page is first opened.
QTableWidget* comparisonFiguresGrid(QWidget& window);

// The texts of one grid row, the row whose first cell is `label` (-1 when
// none is), and the middle of a row's first cell, where a user clicks it.
QStringList rowTexts(const QTableWidget* grid, int row);
int rowOf(const QTableWidget* grid, const QString& label);
QPoint rowCentre(const QTableWidget* grid, int row);

// Makes `window` the active window and waits until it is; false when it
// never becomes active.
bool madeActive(QWidget& window);

// Shows `window` as the active window, as it is when the user opens it.
void showActive(QWidget& window);

// Closes every visible top-level window but `keep` and deletes what the
// closing released.
void closeOpenWindows(const QWidget* keep = nullptr);

// Builds a fresh window of one kind: a column of the tests that go through
// every window.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

template <typename Window, typename... Arguments>
WindowMaker windowMaker(Arguments... arguments)
{
    return [=] { return std::make_unique<Window>(arguments...); };
}

// The visible top-level windows of one kind, and the first of them.
template <typename Window>
QList<Window*> visibleWindows()
{
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            windows.append(window);
        }
    }
    return windows;
}

template <typename Window>
Window* visibleWindow()
{
    const QList<Window*> windows = visibleWindows<Window>();
    return windows.isEmpty() ? nullptr : windows.first();
}

// How many pixels of each colour `widget` draws inside `area`, as it shows
// now.
QHash<QRgb, int> drawnColours(QWidget& widget, const QRect& area);

// The colour drawn most often, leaving out `except`.
QColor mostDrawnColour(const QHash<QRgb, int>& counts, std::optional<QRgb> except = std::nullopt);

// The contrast of the text drawn inside `area` against its background: the
// colour of most of its pixels against the pixel that stands out most.
double drawnContrast(QWidget& widget, const QRect& area);

// Recycling process 1: mechanical treatment, then pyrometallurgy; no
// dismantling.
Route recyclingProcess1(bool slag);

// Recycling process 4: thermal and mechanical treatment, then
// pyrometallurgy; no dismantling.
Route recyclingProcess4(bool slag);

// The LG cell in the Renault ZOE pack on `route`.
Scenario lgZoeOn(const Route& route);

// The answers that make recycling process 4 without slag and dismantling.
inline const QStringList process4Answers = {"Dno", "Tyes", "Myes", "Pyes"};

// Confirms, as a user does through the main menu's windows, the cell and
// configuration that `packClicks` choose and the route that `routeClicks`
// answer; every window closes again. The route message is dismissed.
void confirmThroughWindows(QWidget& menu, const QStringList& packClicks = {},
                           const QStringList& routeClicks = process4Answers);

// The application's font at `factor` times its size while this lives, as on
// a desktop with a larger font; the font before it comes back when it goes.
class ScaledApplicationFont {
public:
    explicit ScaledApplicationFont(double factor);
    ~ScaledApplicationFont();
    ScaledApplicationFont(const ScaledApplicationFont&) = delete;
    ScaledApplicationFont& operator=(const ScaledApplicationFont&) = delete;

private:
    const QFont original;
};

// A dark desktop palette, its greyed texts as dark desktops grey them.
QPalette darkPalette();

// The face the windows' sans-serif texts are drawn in: the designed one
// where it is installed, else the desktop's own.
QString shownSansSerifFace();

}  // namespace vantrelrec
