// Closing any window, the main menu included, while one of its menus, a
// message box or a modal window is open: nothing is freed twice and the
// program ends with exit code 0 when the main menu goes.

#include "model/routes.h"
#include "model/scenario.h"
#include "ui/desktop/messages.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vantrelrec;

namespace {

// What is open when the close request comes.
enum class Opened {
    ResultsMenuByMouse,
    ResultsMenuByMenuKey,
    FlowMenu,
    RouteMessage,
    ExplanationMessage,
    FlowWindow,
    GuideScrollMenu,
};

// Which window is asked to close.
enum class Closed { MainMenu, Results, Flow, Process, Guide };

// A right click on the first row, delivered as the desktop delivers it.
void rightClickFirstRow(QTableWidget* grid)
{
    const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
    const QPoint inWindow = grid->viewport()->mapTo(grid->window(), cell);
    QTest::mouseClick(grid->window()->windowHandle(), Qt::RightButton, {}, inWindow);
}

// The Menu key on the focused grid: the desktop turns it into this event.
void pressMenuKey(QTableWidget* grid)
{
    grid->setFocus();
    const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid, &event);
}

// Opens the windows that `opened` needs over `menu`.
void openWindows(MainMenu* menu, Opened opened)
{
    if (opened == Opened::RouteMessage || opened == Opened::ExplanationMessage) {
        click(*menu, "button2");
        ProcessWindow* route = visibleWindow<ProcessWindow>();
        QVERIFY(route);
        for (const char* answer : {"Dyes", "dismantcell", "Tyes", "Myes"}) {
            click(*route, answer);
        }
        return;
    }
    if (opened == Opened::GuideScrollMenu) {
        click(*menu, "button4");
        return;
    }
    click(*menu, "button3");
    ResultsWindow* results = visibleWindow<ResultsWindow>();
    QVERIFY(results);
    // The windows that confirmed the pack and route have just closed: the
    // new window takes the focus once the desktop has settled.
    QVERIFY(madeActive(*results));
    if (opened == Opened::FlowMenu || opened == Opened::FlowWindow) {
        click(*results, "btn_materflow");
        QVERIFY(visibleWindow<MaterialFlowWindow>());
    }
}

// Opens the menu or message box of `opened`. It may not return before the
// close request has come.
void openLast(Opened opened)
{
    switch (opened) {
    case Opened::ResultsMenuByMouse:
        rightClickFirstRow(gridOf(*visibleWindow<ResultsWindow>()));
        break;
    case Opened::ResultsMenuByMenuKey:
        pressMenuKey(gridOf(*visibleWindow<ResultsWindow>()));
        break;
    case Opened::FlowMenu: {
        // A grid shows every action that is added to it.
        QTableWidget* grid = gridOf(*visibleWindow<MaterialFlowWindow>());
        grid->addAction(new QAction(QStringLiteral("Copy"), grid));
        rightClickFirstRow(grid);
        break;
    }
    case Opened::RouteMessage:
        click(*visibleWindow<ProcessWindow>(), "buttonOk");
        break;
    case Opened::ExplanationMessage: {
        QWidget* link = visibleWindow<ProcessWindow>()->findChild<QWidget*>(QStringLiteral("linkLabel1"));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        break;
    }
    case Opened::FlowWindow:
        break;
    case Opened::GuideScrollMenu: {
        // The toolkit's own menu of a scroll bar ("Scroll here", "Top", ...).
        QWidget* bar = QApplication::activeModalWidget()->findChild<QWidget*>(QStringLiteral("vScrollBar1"));
        const QPoint inWindow = bar->mapTo(bar->window(), QPoint(bar->width() / 2, bar->height() / 2));
        QTest::mouseClick(bar->window()->windowHandle(), Qt::RightButton, {}, inWindow);
        break;
    }
    }
}

bool menuOrMessageOpen(Opened opened)
{
    switch (opened) {
    case Opened::ResultsMenuByMouse:
    case Opened::ResultsMenuByMenuKey:
    case Opened::FlowMenu:
    case Opened::GuideScrollMenu:
        return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
    case Opened::RouteMessage:
    case Opened::ExplanationMessage:
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    case Opened::FlowWindow:
        return visibleWindow<MaterialFlowWindow>() != nullptr;
    }
    return false;
}

QWidget* windowToClose(MainMenu* menu, Closed closed)
{
    switch (closed) {
    case Closed::MainMenu:
        return menu;
    case Closed::Results:
        return visibleWindow<ResultsWindow>();
    case Closed::Flow:
        return visibleWindow<MaterialFlowWindow>();
    case Closed::Process:
        return visibleWindow<ProcessWindow>();
    case Closed::Guide:
        return QApplication::activeModalWidget();
    }
    return nullptr;
}

}  // namespace

class ClosingTest : public QObject {
    Q_OBJECT

private slots:
    void closingWhileOpen_data();
    void closingWhileOpen();
};

void ClosingTest::closingWhileOpen_data()
{
    QTest::addColumn<Opened>("opened");
    QTest::addColumn<Closed>("closed");
    QTest::newRow("results window, right-click menu") << Opened::ResultsMenuByMouse << Closed::Results;
    QTest::newRow("results window, Menu-key menu") << Opened::ResultsMenuByMenuKey << Closed::Results;
    QTest::newRow("main menu, results right-click menu") << Opened::ResultsMenuByMouse << Closed::MainMenu;
    QTest::newRow("main menu, results Menu-key menu") << Opened::ResultsMenuByMenuKey << Closed::MainMenu;
    QTest::newRow("flow window, its grid menu") << Opened::FlowMenu << Closed::Flow;
    QTest::newRow("results window, flow grid menu") << Opened::FlowMenu << Closed::Results;
    QTest::newRow("main menu, flow grid menu") << Opened::FlowMenu << Closed::MainMenu;
    QTest::newRow("process window, route message") << Opened::RouteMessage << Closed::Process;
    QTest::newRow("main menu, route message") << Opened::RouteMessage << Closed::MainMenu;
    QTest::newRow("process window, explanation") << Opened::ExplanationMessage << Closed::Process;
    QTest::newRow("guide, its scroll bar menu") << Opened::GuideScrollMenu << Closed::Guide;
    QTest::newRow("main menu, guide scroll bar menu") << Opened::GuideScrollMenu << Closed::MainMenu;
    QTest::newRow("results window, flow window") << Opened::FlowWindow << Closed::Results;
    QTest::newRow("main menu, flow window") << Opened::FlowWindow << Closed::MainMenu;
}

void ClosingTest::closingWhileOpen()
{
    QFETCH(Opened, opened);
    QFETCH(Closed, closed);
    auto owner = std::make_unique<MainMenu>();
    MainMenu* menu = owner.get();
    menu->show();
    confirmThroughWindows(*menu);
    const std::optional<Scenario> confirmed = menu->confirmedScenario();
    QVERIFY(confirmed);
    bool targetVisible = true;
    QList<QPointer<QWidget>> windows;
    bool wasOpen = false;
    bool openAfterClose = true;

    QTimer::singleShot(0, menu, [&] {
        openWindows(menu, opened);
        QTimer::singleShot(0, menu, [&] {
            wasOpen = menuOrMessageOpen(opened);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                windows.append(window);
            }
            QWidget* target = windowToClose(menu, closed);
            target->close();
            targetVisible = target->isVisible();
            QCoreApplication::processEvents();
            openAfterClose = menuOrMessageOpen(opened);
            menu->close();
        });
        openLast(opened);
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    const int exitCode = QApplication::exec();
    QCOMPARE(exitCode, 0);
    QVERIFY(wasOpen);
    QVERIFY(!targetVisible);
    QVERIFY(!openAfterClose);
    // The route message follows a confirmation: the process window opened
    // on process 4, and the clicks went on to dismantling to cell level.
    Scenario expected = *confirmed;
    if (opened == Opened::RouteMessage) {
        expected.route.dismantling = DismantlingLevel::ToCell;
    }
    QCOMPARE(menu->confirmedScenario(), expected);

    owner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& window : windows) {
        QVERIFY(window.isNull());
    }
}

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
