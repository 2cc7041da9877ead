/*
 * Drives windows as a user would and reads back what they show, finding controls by object name.
 * Clicks go through real mouse events, texts come from the controls themselves, and colours are
 * counted in a grabbed picture of the widget. Windows that close may post their own deletion, so
 * the helpers that close them also run the deferred deletes before they return. A failed check in
 * a helper ends that helper only; the calling test goes on.
 */
#include "window_helpers.h"

#include "ui/look/contrast.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/processwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace vantrelrec {

// The mark sits at the left edge, so the point is 6 pixels in at half height. At 100 x 20 a check
// box is clicked at (6, 10), a push button at (49, 9).
QPoint clickPoint(const QAbstractButton& button)
{
    const bool indicator = qobject_cast<const QRadioButton*>(&button) || qobject_cast<const QCheckBox*>(&button);
    return indicator ? QPoint(6, button.height() / 2) : button.rect().center();
}

void click(QWidget& window, const QString& name)
{
    auto* button = window.findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(*button));
}

namespace {

// A control of another type under the same name counts as missing too, because the search is by
// type and name.
template <typename Control>
QString textOf(const QWidget& window, const QString& name)
{
    const auto* control = window.findChild<Control*>(name);
    return control ? control->text() : QStringLiteral("<no %1>").arg(name);
}

}  // namespace

QString boxText(const QWidget& window, const QString& name) { return textOf<QLineEdit>(window, name); }

QString labelText(const QWidget& window, const QString& name) { return textOf<QLabel>(window, name); }

QString shownText(const QWidget& window, const QString& name)
{
    // A field wins over a label of the same name; with neither, the label's search supplies the
    // "<no name>" text.
    return window.findChild<QLineEdit*>(name) ? boxText(window, name) : labelText(window, name);
}

QStringList shownTexts(const QWidget& window, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names) {
        texts << shownText(window, name);
    }
    return texts;
}

QTableWidget* gridOf(const QWidget& window) { return window.findChild<QTableWidget*>(QStringLiteral("dataGridView1")); }

QTableWidget* comparisonFiguresGrid(QWidget& window)
{
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabsComparison"));
    auto* page = window.findChild<QWidget*>(QStringLiteral("pageFigures"));
    if (!tabs || !page) {
        return nullptr;
    }
    // The page must be opened before the search below, since its grid may not exist until then.
    tabs->setCurrentWidget(page);
    return page->findChild<QTableWidget*>(QStringLiteral("comparisonGrid"));
}

// Needs a grid that has an item in every column of the row, as each item is read without a check.
QStringList rowTexts(const QTableWidget* grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid->columnCount(); ++column) {
        texts.append(grid->item(row, column)->text());
    }
    return texts;
}

// Compares the whole text, case included; of several equal labels the topmost row is returned.
int rowOf(const QTableWidget* grid, const QString& label)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0)->text() == label) {
            return row;
        }
    }
    return -1;
}

// The point is in the coordinates of the grid's viewport, so a click there has to be sent to the
// viewport, not to the grid.
QPoint rowCentre(const QTableWidget* grid, int row) { return grid->visualItemRect(grid->item(row, 0)).center(); }

bool madeActive(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

void showActive(QWidget& window)
{
    window.show();
    QVERIFY(madeActive(window));
}

void closeOpenWindows(const QWidget* keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != keep && widget->isVisible()) {
            widget->close();
        }
    }
    // A test does not return to the event loop here, so deletions posted by the closing windows
    // are carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QHash<QRgb, int> drawnColours(QWidget& widget, const QRect& area)
{
    const QImage image = widget.grab().toImage();
    // The area is read in pixels of the grabbed picture and cut to it, so no pixel outside is
    // asked for; an area wholly outside gives an empty count.
    const QRect counted = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    // QRect's bottom and right are the last pixels inside: 10 rows from 0 end at 9, hence the <=.
    for (int y = counted.top(); y <= counted.bottom(); ++y) {
        for (int x = counted.left(); x <= counted.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return counts;
}

// With no `except` every colour takes part. An empty count gives black, and between equally
// frequent colours the hash's order decides.
QColor mostDrawnColour(const QHash<QRgb, int>& counts, std::optional<QRgb> except)
{
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() != except && it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

// Holds while the text covers fewer pixels than its background. With 900 white, 80 black and 20
// grey pixels, white is the background and black sets the result; the grey edges do not lower it.
// An empty area gives 1.0.
double drawnContrast(QWidget& widget, const QRect& area)
{
    const QHash<QRgb, int> counts = drawnColours(widget, area);
    const QColor background = mostDrawnColour(counts);
    double most = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        most = std::max(most, contrastRatio(QColor(it.key()), background));
    }
    return most;
}

Route recyclingProcess1(bool slag) { return {processRouteCode(1), slag, DismantlingLevel::None}; }

Route recyclingProcess4(bool slag) { return {processRouteCode(4), slag, DismantlingLevel::None}; }

Scenario lgZoeOn(const Route& route) { return {lgZoe().pack, route}; }

// The pack is confirmed and its window closed before the route's is opened. "button1" is pressed
// twice, but in different windows: in the menu it opens the pack window, in that window it
// confirms.
void confirmThroughWindows(QWidget& menu, const QStringList& packClicks, const QStringList& routeClicks)
{
    click(menu, QStringLiteral("button1"));
    BatteryWindow* pack = visibleWindow<BatteryWindow>();
    QVERIFY(pack);
    for (const QString& name : packClicks) {
        click(*pack, name);
    }
    click(*pack, QStringLiteral("button1"));
    QVERIFY(!pack->isVisible());

    click(menu, QStringLiteral("button2"));
    ProcessWindow* route = visibleWindow<ProcessWindow>();
    QVERIFY(route);
    for (const QString& name : routeClicks) {
        click(*route, name);
    }
    click(*route, QStringLiteral("buttonOk"));
    // The default presenter leaves the route's message open over the window.
    if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message->button(QMessageBox::Ok)->click();
    }
    // Checked after the message is dismissed, as the message may still be open when the click on
    // the button returns.
    QVERIFY(!route->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The font must be sized in points, as a font sized in pixels reports -1 here. At factor 1.5 a 10
// point font becomes 15; nested objects multiply, and each restores the font it found.
ScaledApplicationFont::ScaledApplicationFont(double factor) : original(QApplication::font())
{
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * factor);
    QApplication::setFont(font);
}

ScaledApplicationFont::~ScaledApplicationFont() { QApplication::setFont(original); }

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    // Colours set without a group apply to all groups, so the disabled ones must come last or they
    // would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(53, 53, 53));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

QString shownSansSerifFace()
{
    const QString designed = QStringLiteral("Microsoft Sans Serif");
    // QFontInfo names the family the system really picked for the default font, which can differ
    // from the one requested.
    return QFontDatabase::families().contains(designed) ? designed : QFontInfo(QFont()).family();
}

}  // namespace vantrelrec
