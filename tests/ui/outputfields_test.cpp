// The output fields of every window that shows figures: read-only, their
// figures selected and copied as the user does it, outside the Tab chain,
// clearly output, and readable in the default and a dark palette.

#include "ui/look/contrast.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace vantrelrec;

namespace {

// A window with its figures filled in, shown and active.
std::unique_ptr<QWidget> shownWindow(const QString& kind)
{
    // A pack and a route through every step.
    const Scenario scenario = lgZoeOn(Route{7, true, DismantlingLevel::ToModule});
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("battery")) {
        window = std::make_unique<BatteryWindow>(scenario.pack);
    } else if (kind == QLatin1String("result")) {
        window = std::make_unique<ResultsWindow>(scenario);
    } else {
        window = std::make_unique<MaterialFlowWindow>(scenario);
    }
    showActive(*window);
    // The flow window also gets a click on its first grid row, so that its fields have figures to
    // show. An item view takes mouse events on its viewport, so the click goes there and not to
    // the grid itself.
    if (kind == QLatin1String("materflow")) {
        QTableWidget* grid = gridOf(*window);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 0));
    }
    return window;
}

}  // namespace

// The tests take a window kind and a field's object name from a table, build the window through
// shownWindow() and look the field up with findChild(), so a field renamed in a window must be
// renamed in the tables too.
class OutputFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeOpenWindows(); }
    // Shared by three tests. Qt Test finds a table by the test's name with _data added, hence the
    // forwarding functions below. A slot whose name ends in _data is not itself run as a test.
    void fields_data();
    void readOnly();
    void readOnly_data() { fields_data(); }
    void selectAndCopy();
    void selectAndCopy_data() { fields_data(); }
    void copyFromTheContextMenu();
    void copyFromTheContextMenu_data() { fields_data(); }
    void outsideTheTabChain_data();
    void outsideTheTabChain();
    void readable_data();
    void readable();
};

void OutputFieldsTest::fields_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("battery total") << "battery" << "textBoxTot";
    QTest::newRow("battery cell carbon") << "battery" << "textBoxC";
    QTest::newRow("results initial weight") << "result" << "textBoxIniweight";
    QTest::newRow("results recycled acc. to regulation") << "result" << "textBoxrecycledEC";
    QTest::newRow("flow input") << "materflow" << "textBoxinput";
}

void OutputFieldsTest::readOnly()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const auto shown = shownWindow(window);
    auto* box = shown->findChild<QLineEdit*>(field);
    QVERIFY(box);
    const QString figure = box->text();
    QVERIFY(!figure.isEmpty());
    // Read-only but not disabled: a disabled field would take neither click nor key, and
    // selectAndCopy() could not select anything in it.
    QVERIFY(box->isEnabled());
    QVERIFY(box->isReadOnly());
    QVERIFY(!box->hasFrame());
    QVERIFY(box->alignment().testFlag(Qt::AlignRight));
    // The click gives the field focus, so the keys that follow reach it as they would from a user.
    // The figure read beforehand shows whether one of them changed it.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), figure);
}

void OutputFieldsTest::selectAndCopy()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const auto shown = shownWindow(window);
    auto* box = shown->findChild<QLineEdit*>(field);
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    // Ctrl+A selects the figure, Ctrl+C copies it.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), box->text());
    // Selected from the keyboard, from its start to its end.
    QApplication::clipboard()->clear();
    // Moving the cursor also drops the selection left by Ctrl+A, so Shift+End has to build its own
    // from position 0 to the end.
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), box->text());
}

void OutputFieldsTest::copyFromTheContextMenu()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    const auto shown = shownWindow(window);
    auto* box = shown->findChild<QLineEdit*>(field);
    QApplication::clipboard()->clear();
    // The standard menu enables Copy only while something is selected. The caller owns the menu,
    // hence the unique_ptr.
    box->selectAll();
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        // Menu texts hold a mnemonic mark and may hold the shortcut after a tab, so Cu&t is
        // compared as Cut and by its beginning. A missing Paste or Cut entry passes like a greyed
        // one; an entry that can be used fails.
        const QString text = action->text().remove(QLatin1Char('&'));
        QVERIFY2(!text.startsWith(QLatin1String("Paste")) || !action->isEnabled(), "nothing can be pasted");
        QVERIFY2(!text.startsWith(QLatin1String("Cut")) || !action->isEnabled(), "nothing can be cut");
        if (text.startsWith(QLatin1String("Copy"))) {
            copy = action;
        }
    }
    QVERIFY(copy);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), box->text());
}

void OutputFieldsTest::outsideTheTabChain_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("battery") << "battery";
    QTest::newRow("result") << "result";
    QTest::newRow("materflow") << "materflow";
}

// Tab goes round the window's controls and never stops in a field, even
// from a field a click has focused.
void OutputFieldsTest::outsideTheTabChain()
{
    QFETCH(QString, window);
    const auto shown = shownWindow(window);
    const QList<QLineEdit*> fields = shown->findChildren<QLineEdit*>();
    QVERIFY(!fields.isEmpty());
    for (QLineEdit* field : fields) {
        // ClickFocus lets a click focus the field, which copying by keyboard needs, while Tab
        // passes it by.
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    }
    QTest::mouseClick(fields.first(), Qt::LeftButton);
    QVERIFY(fields.first()->hasFocus());
    // Each Tab goes to whatever has the focus at that moment, so the steps follow the focus round
    // the window. If a field is reached, the failure message gives its object name.
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(!qobject_cast<QLineEdit*>(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }
}

void OutputFieldsTest::readable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dark");
    QTest::newRow("battery cell, default palette") << "battery" << "textBoxC" << false;
    QTest::newRow("battery cell, dark palette") << "battery" << "textBoxC" << true;
    QTest::newRow("battery pack, default palette") << "battery" << "textBoxpackTot" << false;
    QTest::newRow("battery pack, dark palette") << "battery" << "textBoxpackTot" << true;
    QTest::newRow("results, default palette") << "result" << "textBoxIniweight" << false;
    QTest::newRow("results, dark palette") << "result" << "textBoxIniweight" << true;
    QTest::newRow("flow, default palette") << "materflow" << "textBoxinput" << false;
    QTest::newRow("flow, dark palette") << "materflow" << "textBoxinput" << true;
}

// The figure as drawn, against the face it is drawn on, which is not an
// input's base.
void OutputFieldsTest::readable()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    // Set before the window is built, so that the field comes up under the palette being tested.
    if (dark) {
        QApplication::setPalette(darkPalette());
    }
    {
        const auto shown = shownWindow(window);
        auto* box = shown->findChild<QLineEdit*>(field);
        QVERIFY(!box->text().isEmpty());
        // Two pixels are cut off on each side, so a field of 100 by 20 is measured over 96 by 16
        // and its edge does not count as part of the figure.
        const double contrast = drawnContrast(*box, box->rect().adjusted(2, 2, -2, -2));
        QVERIFY2(contrast >= readableContrast, qPrintable(QString::number(contrast)));
        // What shows around the figure is the face it sits on.
        const QImage drawn = box->grab().toImage();
        // Pixel (1, 1) lies in the margin left out of the measurement above.
        QCOMPARE(drawn.pixelColor(1, 1), box->parentWidget()->palette().color(QPalette::Window));
    }
    QApplication::setPalette(desktop);
}

QTEST_MAIN(OutputFieldsTest)
#include "outputfields_test.moc"
