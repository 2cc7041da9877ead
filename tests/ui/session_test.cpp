// A long random session on the real windows: every action a mouse and a
// keyboard can do, grid menus and message boxes included, and close requests
// to any window, the main menu too, whatever is open over it. The session
// keeps the pack and route it confirmed, and the scenario of each results
// window it opened, and checks every open window against them after each
// action. A
// failure prints the seed and the actions that led to it;
// VANTREL_SESSION_SEED=<seed> replays them.

#include "model/cells.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/numbers.h"
#include "model/pack.h"
#include "model/recovery.h"
#include "model/routes.h"
#include "model/scenario.h"
#include "model/wording.h"
#include "ui/desktop/fileexport.h"
#include "ui/look/texts.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>
#include <random>

using namespace vantrelrec;

namespace {

// Drives a MainMenu and the windows opened from it with randomly picked input, while keeping its
// own model of what they should show. Each step makes one action or close request, flushes
// deferred deletions and pending events, then compares the visible windows with the model.
// Confirming clicks update the model before the click is sent; the scenario of a new results
// window is recorded after it. Closing the main menu runs the event loop to its end and starts
// again with an empty model in the same process. The first mismatch ends the test.
constexpr unsigned defaultSeed = 20261220;
constexpr int defaultActions = 2500;

// An unset variable, text that is not a number and a value too large for unsigned all leave ok
// false and give the default seed. A seed of 0 is valid and is kept, which is why ok is tested and
// not the value.
unsigned sessionSeed()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("VANTREL_SESSION_SEED").toUInt(&ok);
    return ok ? seed : defaultSeed;
}

int sessionActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariable("VANTREL_SESSION_ACTIONS").toInt(&ok);
    return ok ? actions : defaultActions;
}

// A rate text as the windows show it, "83.6%", read back to its number.
bool rateWithinRange(QString text, QString* why)
{
    text = text.trimmed();
    // The position found is that of the last space, so a label text such as "Rate: 83.6%" is cut
    // to "83.6%", while a grid text without a space is used whole. The text is trimmed first, or a
    // trailing space would count as the last one and leave nothing to read.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(' '));
    if (colon >= 0) {
        text = text.mid(colon + 1);
    }
    if (!text.endsWith(QLatin1Char('%'))) {
        *why = QStringLiteral("no percent sign in \"%1\"").arg(text);
        return false;
    }
    const auto number = textNumber(text.chopped(1).toStdString());
    // Both ends are allowed, so "0%" and "100%" pass. Text that does not parse fails here too,
    // with the same message as a number out of range.
    if (!number || *number < 0.0 || *number > 100.0) {
        *why = QStringLiteral("rate \"%1\" outside 0..100 %").arg(text);
        return false;
    }
    return true;
}

template <typename Widget>
QList<Widget*> visibleChildren(QWidget* window)
{
    QList<Widget*> found;
    for (Widget* child : window->findChildren<Widget*>()) {
        // isVisibleTo asks whether the child would show if the window did, so children hidden
        // themselves or inside a hidden panel are left out.
        if (child->isVisibleTo(window)) {
            found.append(child);
        }
    }
    return found;
}

class Session {
public:
    explicit Session(unsigned seed) : random_(seed) { startMainMenu(); }

    ~Session()
    {
        // No event loop is running at this point, so objects waiting on deleteLater are deleted by
        // sending their DeferredDelete events by hand after the menu has gone.
        delete menu_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One random action; returns an empty string while everything holds.
    QString step()
    {
        // The popup is looked up before the modal window because a menu can be open over one, and
        // it then takes the input.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QWidget* modal = QApplication::activeModalWidget();
        // Close requests come at any moment, most often while a menu or a
        // message is open over a window.
        const bool menuOrMessage = menu || qobject_cast<QMessageBox*>(modal);
        // A close request comes once in 6 steps while a menu or message is open, once in 30 over
        // another modal window, and once in 60 otherwise.
        if (pick(menuOrMessage ? 6 : modal ? 30 : 60) == 0) {
            if (QString why = closeAnyWindow(); !why.isEmpty()) {
                return why;
            }
        } else if (menu) {
            actInMenu(menu);
        } else if (modal) {
            actInModalWindow(modal);
        } else {
            actWithoutModalWindow();
        }
        // processEvents does not by itself deliver deferred deletions here, so they are sent
        // explicitly first. The checks then run on windows that have handled the action, without
        // those already given up for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return check();
    }

    QString actions() const { return actions_.join(QLatin1Char('\n')); }

private:
    // Gives 0 to count - 1, both included, so count must be at least 1 and callers rule out empty
    // lists first. Each call advances the one generator, so adding, removing or reordering a pick
    // changes what an existing seed replays.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void log(const QString& action) { actions_.append(action); }

    QString describe(QWidget* widget) const
    {
        return QStringLiteral("%1/%2").arg(widget->window()->objectName(), widget->objectName());
    }

    void clickButton(QAbstractButton* button)
    {
        log(QStringLiteral("click %1").arg(describe(button)));
        QWidget* window = button->window();
        const QString name = button->objectName();
        // The checked pack is read before the click, because the click may close the window and
        // its radio buttons can then no longer be asked.
        if (auto* selection = qobject_cast<BatteryWindow*>(window); selection && name == QLatin1String("button1")) {
            confirmedPack_ = checkedPack(selection);
        }
        if (auto* route = qobject_cast<ProcessWindow*>(window); route && name == QLatin1String("buttonOk")) {
            // Incomplete answers give no route, and the route confirmed earlier then stays in
            // force.
            if (const std::optional<Route> answered = answeredRoute(route)) {
                confirmedRoute_ = answered;
            }
        }
        const bool showsResults = window == menu_ && name == QLatin1String("button3");
        // The click does not return the window it opens, so new results windows are found by
        // comparing the list before with the list after.
        const QList<ResultsWindow*> before = openResults();
        QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(*button));
        if (showsResults) {
            for (ResultsWindow* opened : openResults()) {
                if (!before.contains(opened)) {
                    // Without a confirmed pack and route a default Scenario is recorded. Entries
                    // are not removed when a results window closes; assigning through the index
                    // also replaces an old entry if a new window gets the same address.
                    resultScenarios_[opened] = expectedScenario().value_or(Scenario{});
                }
            }
        }
        // A battery or process window opens on what is confirmed.
        if (window == menu_ && name == QLatin1String("button1")) {
            // With nothing confirmed the battery window must open on cell 0 and configuration 0,
            // the value-initialised pair. A process window is compared as an optional instead, so
            // with nothing confirmed its answers must not yet make a route.
            if (auto* selection = qobject_cast<BatteryWindow*>(QApplication::activeModalWidget());
                selection && checkedPack(selection) != confirmedPack_.value_or(std::pair<std::size_t, std::size_t>{})) {
                openedWrong_ = QStringLiteral("the battery window opened on another pack");
            }
        }
        if (window == menu_ && name == QLatin1String("button2")) {
            if (auto* route = qobject_cast<ProcessWindow*>(QApplication::activeModalWidget());
                route && answeredRoute(route) != confirmedRoute_) {
                openedWrong_ = QStringLiteral("the process window opened on other answers");
            }
        }
    }

    // The cell and configuration a battery window has checked.
    static std::pair<std::size_t, std::size_t> checkedPack(const BatteryWindow* window)
    {
        // Button names count from 1 and indices from 0, so radioButton1 is cell 0. If no cell
        // button is checked the result is also cell 0. The configuration is 0 when radioButton6 is
        // checked and 1 otherwise.
        std::size_t cell = 0;
        for (std::size_t index = 0; index < cellCount; ++index) {
            if (window->findChild<QRadioButton*>(QStringLiteral("radioButton%1").arg(index + 1))->isChecked()) {
                cell = index;
            }
        }
        const bool zoe = window->findChild<QRadioButton*>(QStringLiteral("radioButton6"))->isChecked();
        return {cell, zoe ? 0 : 1};
    }

    // The route the checked answers of a process window make, by the rules
    // a user reads off the diagram: pyrometallurgy is needed, thermal and
    // mechanical treatment are optional.
    static std::optional<Route> answeredRoute(const ProcessWindow* window)
    {
        auto checked = [window](const char* name) {
            return window->findChild<QAbstractButton*>(QString::fromLatin1(name))->isChecked();
        };
        // Dismantling is not part of this test: a route needs Pyes and an answer to both the
        // thermal and the mechanical question.
        if (!checked("Pyes") || !(checked("Tyes") || checked("Tno")) || !(checked("Myes") || checked("Mno"))) {
            return std::nullopt;
        }
        // Recycling processes 3, 1, 2 and 4: pyrometallurgy alone, after
        // mechanical, after thermal, after both.
        const int code = checked("Tyes") ? (checked("Myes") ? 7 : 5) : (checked("Myes") ? 4 : 1);
        // Dno is tested first and ToModule is the fallback, so it also covers the case where no
        // dismantling button is checked.
        const DismantlingLevel level = checked("Dno")            ? DismantlingLevel::None
                                       : checked("dismantcell") ? DismantlingLevel::ToCell
                                                                : DismantlingLevel::ToModule;
        return Route{code, checked("Checkboxslag"), level};
    }

    // Built from the two confirmations at each call, so a new confirmation counts at once. The
    // scenarios kept for open results windows are separate copies and stay as they were when those
    // windows opened.
    std::optional<Scenario> expectedScenario() const
    {
        if (!confirmedPack_ || !confirmedRoute_) {
            return std::nullopt;
        }
        return Scenario{confirmPack(confirmedPack_->first, confirmedPack_->second), *confirmedRoute_};
    }

    void selectRow(QTableWidget* grid)
    {
        if (grid->rowCount() == 0) {
            return;
        }
        const int row = pick(grid->rowCount());
        log(QStringLiteral("select row %1 of %2").arg(row).arg(describe(grid)));
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        // A row scrolled out of the viewport has no point to click. The Down key then moves on
        // from the current row, whichever row was picked, so the selection can still reach rows
        // out of sight.
        if (cell.isValid() && grid->viewport()->rect().contains(cell.center())) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
        }
    }

    void closeWindow(QWidget* window)
    {
        log(QStringLiteral("close %1 with the close box").arg(window->objectName()));
        window->close();
    }

    // A fresh run: a new main menu with nothing confirmed.
    void startMainMenu()
    {
        confirmedPack_.reset();
        confirmedRoute_.reset();
        // The keys are plain pointers to windows of the previous run, so they must not be carried
        // over to the new main menu.
        resultScenarios_.clear();
        menu_ = new MainMenu;
        menu_->show();
    }

    // A close request to any open window of the tool, whatever is open; one
    // in four goes to the main menu, which ends the run.
    QString closeAnyWindow()
    {
        QList<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != menu_) {
                windows.append(window);
            }
        }
        // With no other window open the request goes to the main menu every time, and the short
        // circuit then makes no pick.
        if (windows.isEmpty() || pick(4) == 0) {
            return closeMainMenu();
        }
        QWidget* window = windows[pick(static_cast<int>(windows.size()))];
        log(QStringLiteral("close request to %1").arg(window->objectName()));
        window->close();
        return {};
    }

    // The application quits with exit code 0, every window goes with the
    // main menu as at the end of the program, and a fresh run starts.
    QString closeMainMenu()
    {
        // A QPointer turns null when its widget is deleted, so an entry still set after the main
        // menu is deleted names a survivor. Hidden windows are collected as well; only the visible
        // ones go into the log text.
        QList<QPointer<QWidget>> windows;
        QStringList open;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            windows.append(window);
            if (window->isVisible() && window != menu_) {
                open.append(window->objectName());
            }
        }
        log(QStringLiteral("close request to the main menu over %1").arg(open.join(QStringLiteral(", "))));
        // The close is queued so that it happens inside exec below: a request to quit has no
        // effect while no event loop is running. With the menu as context object, the timer is
        // dropped if the menu is deleted first.
        QTimer::singleShot(0, menu_, [menu = menu_] { menu->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If closing the menu does not end the loop, this ends it after 5 seconds with code 99, so
        // the session reports a failure instead of hanging.
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        const int exitCode = QApplication::exec();
        watchdog.stop();
        if (exitCode != 0) {
            return QStringLiteral("the application ended with %1 when the main menu closed").arg(exitCode);
        }
        // The menu is deleted first, then deferred deletions are flushed, and only then are
        // survivors looked for; windows merely waiting for deletion would otherwise be reported.
        delete menu_;
        menu_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& window : windows) {
            if (window) {
                return QStringLiteral("%1 outlived the main menu").arg(window->objectName());
            }
        }
        log(QStringLiteral("  the application quit; a fresh main menu starts"));
        startMainMenu();
        return {};
    }

    // Opens a grid's menu at a row, or in its empty part, by the right
    // mouse button or the Menu key.
    void openGridMenu(QTableWidget* grid)
    {
        // The centre of the viewport is the fallback for a grid without rows and for a picked row
        // that is scrolled out of sight. All positions here are in viewport coordinates.
        QPoint at = grid->viewport()->rect().center();
        if (grid->rowCount() > 0) {
            const QRect cell = grid->visualRect(grid->model()->index(pick(grid->rowCount()), 0));
            if (grid->viewport()->rect().contains(cell.center())) {
                at = cell.center();
            }
        }
        if (pick(2) == 0) {
            log(QStringLiteral("right-click %1").arg(describe(grid)));
            // The click goes to the native window and not to the grid widget, because Qt derives
            // the context menu event from a right click on that path; a test click sent straight
            // to a widget delivers mouse events only. The position therefore has to be mapped to
            // the window.
            QTest::mouseClick(grid->window()->windowHandle(), Qt::RightButton, {},
                              grid->viewport()->mapTo(grid->window(), at));
            return;
        }
        log(QStringLiteral("Menu key on %1").arg(describe(grid)));
        grid->setFocus();
        // The keyboard request is sent as a ready-made context menu event, with its reason set to
        // Keyboard and the position given both locally and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid, &event);
    }

    // Uses one of the menu's actions, or leaves the menu with Escape.
    void actInMenu(QMenu* menu)
    {
        const QList<QAction*> actions = menu->actions();
        if (actions.isEmpty() || pick(4) == 0) {
            log(QStringLiteral("Escape in the menu of %1").arg(describe(menu->parentWidget())));
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        // The pick runs over all the menu's actions without asking whether they are enabled. The
        // log lines name the menu's parent widget, so the menu must have one.
        QAction* action = actions[pick(static_cast<int>(actions.size()))];
        log(QStringLiteral("choose \"%1\" in the menu of %2").arg(action->text(), describe(menu->parentWidget())));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // Dismisses a message by its OK button, the Return key or the close box.
    void dismissMessage(QMessageBox* box)
    {
        switch (pick(3)) {
        case 0:
            log(QStringLiteral("OK on the message \"%1\"").arg(box->text()));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case 1:
            log(QStringLiteral("Return on the message \"%1\"").arg(box->text()));
            QTest::keyClick(box, Qt::Key_Return);
            break;
        default:
            log(QStringLiteral("close box of the message \"%1\"").arg(box->text()));
            box->close();
        }
    }

    void actInModalWindow(QWidget* window)
    {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            dismissMessage(box);
            return;
        }
        // Of the 11 values, 0 closes, 1 scrolls, 2 and 3 select a row, 4 clicks the link and 10
        // opens the grid menu. The values 5 to 9, and any whose control the window lacks, fall
        // through to a random button.
        const int choice = pick(11);
        if (choice == 0) {
            closeWindow(window);
            return;
        }
        if (choice == 1) {
            if (auto* scrollBar = window->findChild<QScrollBar*>(QStringLiteral("vScrollBar1"))) {
                // The added 1 makes the maximum itself a possible value.
                const int value = pick(scrollBar->maximum() + 1);
                log(QStringLiteral("scroll %1 to %2").arg(describe(scrollBar)).arg(value));
                scrollBar->setValue(value);
                return;
            }
        }
        // Choice 1 also arrives here when the window has no vScrollBar1, so such a window with a
        // grid selects a row in 3 of 11 cases.
        if (choice <= 3) {
            if (auto* grid = gridOf(*window)) {
                selectRow(grid);
                return;
            }
        }
        if (choice == 10) {
            if (auto* grid = gridOf(*window)) {
                openGridMenu(grid);
                return;
            }
        }
        if (choice == 4) {
            auto* link = window->findChild<QLabel*>(QStringLiteral("linkLabel1"));
            if (link && link->isEnabled()) {
                log(QStringLiteral("click %1").arg(describe(link)));
                QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
                return;
            }
        }
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* button : visibleChildren<QAbstractButton>(window)) {
            // Unnamed buttons are the toolkit's own parts, such as a grid's corner.
            if (button->isEnabled() && !button->objectName().isEmpty()) {
                buttons.append(button);
            }
        }
        // A window without a usable button is closed, so that the session does not stay stuck
        // behind it.
        if (buttons.isEmpty()) {
            closeWindow(window);
            return;
        }
        clickButton(buttons[pick(static_cast<int>(buttons.size()))]);
    }

    void actWithoutModalWindow()
    {
        const QList<ResultsWindow*> results = openResults();
        // With more than four results windows open, one is closed whatever the pick gives, which
        // keeps them from piling up over a long session.
        if (results.isEmpty() || pick(2) == 0 || results.size() > 4) {
            if (results.size() > 4) {
                closeWindow(results.first());
                return;
            }
            static const char* const menuButtons[] = {"button1", "button2", "button3", "button4", "button5"};
            // The button is clicked whether it is enabled or not, so button3 is also tried before
            // a pack and a route are confirmed.
            clickButton(menu_->findChild<QAbstractButton*>(QString::fromLatin1(menuButtons[pick(5)])));
            return;
        }
        ResultsWindow* window = results[pick(static_cast<int>(results.size()))];
        auto* grid = gridOf(*window);
        switch (pick(5)) {
        case 0:
            selectRow(grid);
            break;
        case 1:
            log(QStringLiteral("copy %1").arg(describe(grid)));
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
            break;
        case 2:
            clickButton(window->findChild<QAbstractButton*>(QStringLiteral("btn_materflow")));
            break;
        case 3:
            openGridMenu(grid);
            break;
        default:
            closeWindow(window);
        }
    }

    // Finds only visible windows whose direct parent is the main menu; a results window with
    // another parent would not be tracked.
    QList<ResultsWindow*> openResults() const
    {
        QList<ResultsWindow*> found;
        for (ResultsWindow* window : menu_->findChildren<ResultsWindow*>(Qt::FindDirectChildrenOnly)) {
            if (window->isVisible()) {
                found.append(window);
            }
        }
        return found;
    }

    QString check() const
    {
        if (QString why = checkState(); !why.isEmpty()) {
            return why;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) {
                continue;
            }
            QString why;
            if (auto* results = qobject_cast<ResultsWindow*>(window)) {
                why = checkResults(results, scenarioOf(results));
            } else if (auto* flow = qobject_cast<MaterialFlowWindow*>(window)) {
                // A flow window has no entry of its own and is judged by the scenario of the
                // results window that is its parent.
                why = checkFlow(flow, scenarioOf(qobject_cast<ResultsWindow*>(flow->parentWidget())));
            } else if (auto* selection = qobject_cast<BatteryWindow*>(window)) {
                why = checkBattery(selection);
            } else if (auto* route = qobject_cast<ProcessWindow*>(window)) {
                why = checkProcess(route);
            }
            if (!why.isEmpty()) {
                return QStringLiteral("%1: %2").arg(window->objectName(), why);
            }
        }
        return {};
    }

    // The main menu holds what the session confirmed, and offers results
    // only once a pack and a route are.
    QString checkState() const
    {
        if (!openedWrong_.isEmpty()) {
            return openedWrong_;
        }
        const std::optional<Scenario> expected = expectedScenario();
        // Both sides are optionals, so with only a pack or only a route confirmed the menu must
        // hold no scenario at all.
        if (menu_->confirmedScenario() != expected) {
            return QStringLiteral("the main menu holds another pack or route than the session confirmed");
        }
        if (menu_->findChild<QAbstractButton*>(QStringLiteral("button3"))->isEnabled() != expected.has_value()) {
            return QStringLiteral("\"Show result\" is enabled without a pack and a route, or disabled with them");
        }
        return {};
    }

    // A window without an entry gets a default Scenario, the same value that clickButton records
    // when nothing is confirmed.
    Scenario scenarioOf(ResultsWindow* window) const
    {
        const auto found = resultScenarios_.find(window);
        return found == resultScenarios_.end() ? Scenario{} : found->second;
    }

    // The window shows the scenario it opened on, every rate in range, and
    // the recycled total is the truncated sum of the recycled masses that
    // the grid shows.
    static QString checkResults(ResultsWindow* window, const Scenario& scenario)
    {
        if (!window->windowTitle().endsWith(toQString(scenarioDescription(scenario)))) {
            return QStringLiteral("title \"%1\" names another scenario").arg(window->windowTitle());
        }
        const Recovery expected = recovery(scenario);
        auto* grid = gridOf(*window);
        if (grid->rowCount() != static_cast<int>(expected.rows.size())) {
            return QStringLiteral("%1 rows, not %2").arg(grid->rowCount()).arg(expected.rows.size());
        }
        for (int row = 0; row < grid->rowCount(); ++row) {
            // Grid row n is compared with row n of the computed recovery, so the grid must keep
            // the model's order.
            const RecoveryRow& figures = expected.rows[static_cast<std::size_t>(row)];
            const QStringList shownRow = rowTexts(grid, row);
            const QStringList expectedRow = {toQString(figures.label), toQString(figures.initialMassText),
                                             toQString(figures.rateText), toQString(figures.recycledMassText)};
            if (shownRow != expectedRow) {
                return QStringLiteral("row %1 shows %2, not %3")
                    .arg(row)
                    .arg(shownRow.join(QLatin1Char(' ')), expectedRow.join(QLatin1Char(' ')));
            }
        }
        double recycled = 0.0;
        QString why;
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (!rateWithinRange(grid->item(row, 2)->text(), &why)) {
                return why;
            }
            // The sum is taken from the texts on show and not from the model's figures. Since the
            // rows already matched the model above, a mismatch below points to the total alone.
            recycled += shownQNumber(grid->item(row, 3)->text());
        }
        for (const char* label : {"labelRE", "labelREEC"}) {
            if (!rateWithinRange(shownText(*window, label), &why)) {
                return why;
            }
        }
        const QString total = shownText(*window, QStringLiteral("textBoxRecweight"));
        if (total != numberQText(truncatedToThousandths(recycled))) {
            return QStringLiteral("recycled total %1 is not the sum of the rows").arg(total);
        }
        return {};
    }

    // The window names its results window's scenario, the boxes of the
    // selected element are that scenario's, and every percentage lies in
    // range.
    static QString checkFlow(MaterialFlowWindow* window, const Scenario& scenario)
    {
        if (!window->windowTitle().endsWith(toQString(scenarioDescription(scenario)))) {
            return QStringLiteral("title \"%1\" names another scenario").arg(window->windowTitle());
        }
        // The names are paired by index with the boxes of MaterialFlow, so their order must follow
        // the order of the flow quantities. A name too many does not compile, but a missing one
        // would leave a null entry at the end.
        static const char* const boxes[flowQuantityCount] = {
            "textBoxinput",           "textBoxDismantlelost",      "textBoxDismantlerecycled",
            "textBoxthermalcollected", "textBoxThermallost",       "textBoxmechanicalcollected",
            "textBoxMechanicalrecycled", "textBoxMechanicallost",   "textBoxpyrocollected",
            "textBoxpyrolost",        "textBoxnmHydrocollected",   "textBoxnmHydrorecycled",
            "textBoxnmHydrolost",     "textBoxmHydrocollected",    "textBoxmHydrorecycled",
            "textBoxmHydrolost"};
        QString why;
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().endsWith(QLatin1Char('%')) && !rateWithinRange(label->text(), &why)) {
                return QStringLiteral("%1: %2").arg(label->objectName(), why);
            }
        }
        auto* grid = gridOf(*window);
        const int row = grid->currentRow();
        // Without a selected element there is nothing to compare the boxes with; the percentages
        // above have been checked even so.
        if (row < 0) {
            return {};
        }
        // The current row serves as index into the elements listed for the pack, so the grid must
        // list them in that order.
        const MaterialFlow flow = materialFlow(scenario, listedElements(scenario.pack)[static_cast<std::size_t>(row)]);
        for (std::size_t quantity = 0; quantity < flowQuantityCount; ++quantity) {
            const auto& box = flow.boxes[quantity];
            // A quantity without a value must show as an empty box, not as a zero.
            const QString expected = box ? toQString(box->text) : QString();
            if (shownText(*window, boxes[quantity]) != expected) {
                return QStringLiteral("%1 shows \"%2\", not \"%3\"")
                    .arg(QString::fromLatin1(boxes[quantity]), shownText(*window, boxes[quantity]), expected);
            }
        }
        return {};
    }

    // The fields belong to the checked cell and pack.
    static QString checkBattery(BatteryWindow* window)
    {
        const auto [cell, configurationIndex] = checkedPack(window);
        const PackConfiguration& configuration = packConfigurations()[configurationIndex];
        const Cell& chosen = cellCatalogue()[cell];
        // The pack figures are computed from the cell's total as text together with the
        // configuration. Comparing the cell total and the pack total therefore covers both choices
        // in the window.
        const PackComposition composition = packComposition(chosen[CellField::Total].text, configuration);
        if (shownText(*window, "textBoxTot") != toQString(chosen[CellField::Total].text)) {
            return QStringLiteral("cell total of another cell");
        }
        if (shownText(*window, "textBoxpackTot") != toQString(composition.pack.total)) {
            return QStringLiteral("pack total %1 of another pack").arg(shownText(*window, "textBoxpackTot"));
        }
        return {};
    }

    // Panels open in answer order and stay consistent with the answers.
    static QString checkProcess(ProcessWindow* window)
    {
        auto checked = [window](const char* name) {
            return window->findChild<QAbstractButton*>(QString::fromLatin1(name))->isChecked();
        };
        auto enabled = [window](const char* name) {
            return window->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
        };
        // Each panel must be enabled exactly when the question before it is answered. With Dyes
        // checked and no thermal answer, for example, panelThermal is open and panelMechanical
        // must still be closed. Pno must stay disabled throughout.
        if (enabled("panelThermal") != (checked("Dyes") || checked("Dno")) ||
            enabled("panelMechanical") != (checked("Tyes") || checked("Tno")) ||
            enabled("panelPyro") != (checked("Myes") || checked("Mno")) ||
            enabled("Checkboxslag") != checked("Pyes") || enabled("Pno")) {
            return QStringLiteral("a question is open out of order");
        }
        if (enabled("panellevel") != checked("Dyes")) {
            return QStringLiteral("the level pair does not follow the dismantling answer");
        }
        // Counts the checked level buttons: exactly one is required with Dyes, and none otherwise.
        // Dyes with both checked gives 2 and fails.
        const int levels = int(checked("dismantmodule")) + int(checked("dismantcell"));
        if ((checked("Dyes") && levels != 1) || (!checked("Dyes") && levels != 0)) {
            return QStringLiteral("%1 dismantling levels checked").arg(levels);
        }
        return {};
    }

    std::mt19937 random_;
    MainMenu* menu_ = nullptr;
    // Kept across restarts of the main menu, so a failure lists every logged action since the
    // session began.
    QStringList actions_;
    // What the session confirmed: the cell and configuration, the route.
    std::optional<std::pair<std::size_t, std::size_t>> confirmedPack_;
    std::optional<Route> confirmedRoute_;
    // The scenario each results window opened on.
    std::map<ResultsWindow*, Scenario> resultScenarios_;
    // Set by clickButton, which returns nothing, and reported by checkState at the end of the same
    // step. It is not reset, as the first failure ends the test.
    QString openedWrong_;
};

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionKeepsEveryInvariant();
};

void SessionTest::randomSessionKeepsEveryInvariant()
{
    const unsigned seed = sessionSeed();
    const int actions = sessionActions();
    // The file and print dialogs answer at once: files are saved, over one
    // another, in a scratch folder, and printing is cancelled.
    QTemporaryDir saved;
    QVERIFY(saved.isValid());
    // Both choosers are replaced before the session starts, since a real dialog would wait for a
    // user. Only the file name of the suggested path is kept, so whatever folder is suggested, the
    // file lands in the scratch folder.
    setSaveFileChooser([&saved](QWidget*, const QString&, const QString& suggested, const QString&) {
        return saved.filePath(QFileInfo(suggested).fileName());
    });
    setPrintChooser([](QWidget*, QPrinter&) { return false; });
    Session session(seed);
    for (int action = 0; action < actions; ++action) {
        const QString why = session.step();
        if (!why.isEmpty()) {
            // The actions are printed unquoted so that their line breaks stay line breaks. The
            // action number counts from 1, and QFAIL then leaves the test function.
            qWarning().noquote() << "seed" << seed << "failed after" << action + 1 << "actions:\n"
                                 << session.actions();
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3").arg(seed).arg(action + 1).arg(why)));
        }
    }
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
