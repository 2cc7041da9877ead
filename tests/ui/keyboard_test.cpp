/*
 * Drives the windows by keyboard: Tab out of a grid, the keys that close a window, Ctrl+Q to end
 * the event loop and F1 for the guide. Most tests build a fresh MainMenu, run
 * confirmThroughWindows on it and reach a window through openFromMenu. The closing tests then send
 * their key with press, to whatever holds the focus, and ask isOpen what became of the window.
 * cleanup closes the windows a row leaves behind, so no row inherits one from the row before.
 */
#include "model/routes.h"
#include "model/scenario.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace vantrelrec;

namespace {

// Opens `name` from the main menu the way the user does and makes it the
// active window.
QWidget* openFromMenu(MainMenu& menu, const QString& name)
{
    // These four open modally, so activeModalWidget finds them once the click returns. The results
    // window is non-modal and is looked up by its type instead.
    const QMap<QString, QString> buttons = {
        {"battery", "button1"}, {"process", "button2"}, {"guide", "button4"}, {"About", "button5"}};
    // A name that matches neither branch, such as "mainui", gives the menu itself.
    QWidget* window = &menu;
    if (buttons.contains(name)) {
        click(menu, buttons[name]);
        window = QApplication::activeModalWidget();
    } else if (name == QStringLiteral("result") || name == QStringLiteral("materflow")) {
        click(menu, QStringLiteral("button3"));
        window = visibleWindow<ResultsWindow>();
        // The flow window is reached from the results window, so "materflow" takes two clicks and
        // leaves the results window open beneath it.
        if (name == QStringLiteral("materflow")) {
            click(*window, QStringLiteral("btn_materflow"));
            window = QApplication::activeModalWidget();
        }
    }
    // Null stands both for a window that did not open and for one that could not be made active.
    // Callers check for it before they use the pointer.
    return window && madeActive(*window) ? window : nullptr;
}

// Presses `keys` where the keyboard focus is in the active window.
void press(const QKeySequence& keys)
{
    // A window in which no control has the focus still gets the key, through the active window
    // itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keySequence(target, keys);
    // Closing a window that deletes itself only posts the deletion. Sending the posted deletions
    // here makes a QPointer to that window null by the time press returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Deleted and hidden both count as closed. Callers hold a QPointer because the key press may
// destroy the window, and a bare pointer would then dangle.
bool isOpen(const QPointer<QWidget>& window) { return window && window->isVisible(); }

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void tabLeavesGrid_data();
    void tabLeavesGrid();
    void closeKeys_data();
    void closeKeys();
    void closeKeyConfirmsNothing_data();
    void closeKeyConfirmsNothing();
    void quitKeyEndsTheTool();
    void helpKeyOpensGuide();
};

// Runs after every data row, also when a failed check has returned from the test early with
// windows still open.
void KeyboardTest::cleanup() { closeOpenWindows(); }

void KeyboardTest::tabLeavesGrid_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("afterTab");
    QTest::addColumn<QString>("afterBacktab");
    // On from the grid, the first control of the window, is the button
    // beneath it, "Save report…"; backwards is the last one: "Compare
    // routes".
    QTest::newRow("results") << "result"
                             << "btn_saveReport"
                             << "btn_compare";
    // Beside the grid, "Export CSV…" is the flow window's one other control
    // that takes the focus.
    QTest::newRow("flow") << "materflow"
                          << "btn_exportCsv"
                          << "btn_exportCsv";
}

void KeyboardTest::tabLeavesGrid()
{
    QFETCH(QString, window);
    QFETCH(QString, afterTab);
    QFETCH(QString, afterBacktab);
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    QWidget* shown = openFromMenu(menu, window);
    QVERIFY(shown);
    auto* grid = gridOf(*shown);
    grid->setFocus();
    // Starting in row 0 gives the Down key a known result, row 1, so the grid needs at least two
    // rows.
    grid->setCurrentCell(0, 0);
    QCOMPARE(QApplication::focusWidget(), grid);

    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 1);
    // A table widget by default uses Tab to step to the next cell. Here the focus has to leave the
    // grid while the current row stays 1.
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), afterTab);
    QCOMPARE(grid->currentRow(), 1);

    grid->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), afterBacktab);
    QCOMPARE(grid->currentRow(), 1);
    // selectedRows counts only rows selected in full, so this also shows that the whole row is
    // still selected after the focus has moved twice.
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
}

void KeyboardTest::closeKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    // False means that the window must still be visible after the key.
    QTest::addColumn<bool>("closes");
    const QKeySequence close(Qt::CTRL | Qt::Key_W);
    const QKeySequence escape(Qt::Key_Escape);
    for (const char* window : {"mainui", "battery", "process", "guide", "About", "result", "materflow"}) {
        QTest::addRow("%s Ctrl+W", window) << window << close << true;
    }
    for (const char* window : {"result", "materflow", "guide", "About"}) {
        QTest::addRow("%s Escape", window) << window << escape << true;
    }
    // As before: the two selection dialogs close on Escape, the menu stays.
    QTest::newRow("battery Escape") << "battery" << escape << true;
    QTest::newRow("process Escape") << "process" << escape << true;
    QTest::newRow("mainui Escape") << "mainui" << escape << false;
}

void KeyboardTest::closeKeys()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, closes);
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    const QPointer<QWidget> shown = openFromMenu(menu, window);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), window);
    // The window under a flow window stays open.
    const QPointer<QWidget> results = visibleWindow<ResultsWindow>();

    press(keys);
    QCOMPARE(isOpen(shown), !closes);
    // Only in the flow rows does `results` lie under the window being closed. In the "result" rows
    // it is that window itself, and for the others it is null.
    if (window == QStringLiteral("materflow")) {
        QVERIFY(isOpen(results));
    }
    // Left out for the menu because Ctrl+W closes it; the comparison of isOpen with `closes`
    // already covers both of its rows.
    if (window != QStringLiteral("mainui")) {
        QVERIFY(menu.isVisible());
    }
}

void KeyboardTest::closeKeyConfirmsNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QKeySequence>("keys");
    const QStringList batteryAnswers{"radioButton3", "radioButton7"};
    const QStringList processAnswers{"Dyes", "Tno", "Myes", "Pyes", "Checkboxslag"};
    for (const auto& [name, keys] : {std::pair{"Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W)},
                                     std::pair{"Escape", QKeySequence(Qt::Key_Escape)}}) {
        QTest::addRow("battery %s", name) << "battery" << batteryAnswers << keys;
        QTest::addRow("process %s", name) << "process" << processAnswers << keys;
    }
}

void KeyboardTest::closeKeyConfirmsNothing()
{
    QFETCH(QString, window);
    QFETCH(QStringList, answers);
    QFETCH(QKeySequence, keys);
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    // Taken before any answer is clicked, so that the comparison at the end shows whether an
    // unconfirmed answer reached the menu.
    const std::optional<Scenario> before = menu.confirmedScenario();
    const QPointer<QWidget> shown = openFromMenu(menu, window);
    QVERIFY(shown);
    for (const QString& answer : answers) {
        click(*shown, answer);
    }
    press(keys);
    QVERIFY(!isOpen(shown));
    // A question such as "discard changes?" would be a modal widget too, so this also checks that
    // closing raised none.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(menu.confirmedScenario(), before);
}

void KeyboardTest::quitKeyEndsTheTool()
{
    auto* menu = new MainMenu;
    menu->show();
    confirmThroughWindows(*menu);
    click(*menu, QStringLiteral("button3"));
    QVERIFY(visibleWindow<ResultsWindow>());
    QVERIFY(madeActive(*menu));

    // Queued so that the key arrives once exec is running; a quit requested before the loop starts
    // has no effect.
    QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Q, Qt::ControlModifier); });
    // Keeps a failure from hanging the run: if the key does not end the loop within five seconds,
    // exec returns 99 and the comparison with 0 fails.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!menu->isVisible());
    QVERIFY(!visibleWindow<ResultsWindow>());
    delete menu;
}

void KeyboardTest::helpKeyOpensGuide()
{
    MainMenu menu;
    showActive(menu);
    QTest::keyClick(&menu, Qt::Key_F1);
    QWidget* guide = QApplication::activeModalWidget();
    QVERIFY(guide);
    QCOMPARE(guide->objectName(), QStringLiteral("guide"));
    // With this attribute, closing the guide also deletes it, so repeated presses of F1 do not
    // pile up hidden windows.
    QVERIFY(guide->testAttribute(Qt::WA_DeleteOnClose));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
