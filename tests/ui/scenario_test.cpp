// The pack and route a user confirms through the main menu's windows, and
// the scenario each results and flow window keeps.

#include "model/recovery.h"
#include "model/scenario.h"
#include "ui/look/texts.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace vantrelrec;

class ScenarioTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeOpenWindows(); }

    void showResultWaitsForPackAndRoute();
    void closingTheBatteryWindowChangesNoFigure();
    void flowWindowShowsItsResultsWindowsRoute();
    void reopeningAndConfirmingChangesNothing();
};

void ScenarioTest::showResultWaitsForPackAndRoute()
{
    MainMenu menu;
    showActive(menu);
    auto* showResult = menu.findChild<QPushButton*>(QStringLiteral("button3"));
    QVERIFY(!showResult->isEnabled());
    QCOMPARE(showResult->toolTip(), QStringLiteral("Select a battery and a process first"));
    click(menu, QStringLiteral("button3"));
    QVERIFY(visibleWindows<ResultsWindow>().isEmpty());

    click(menu, QStringLiteral("button1"));
    click(*QApplication::activeModalWidget(), QStringLiteral("button1"));
    QVERIFY(!showResult->isEnabled());
    QCOMPARE(showResult->toolTip(), QStringLiteral("Select a process first"));

    confirmThroughWindows(menu);
    QVERIFY(showResult->isEnabled());
    QVERIFY(showResult->toolTip().isEmpty());
    click(menu, QStringLiteral("button3"));
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 1);
}

// Choosing another configuration and closing the battery window with its
// close box leaves the confirmed pack, and every figure, as they were.
void ScenarioTest::closingTheBatteryWindowChangesNoFigure()
{
    MainMenu menu;
    showActive(menu);
    confirmThroughWindows(menu, {}, {"Dyes", "Tyes", "Myes", "Pyes"});
    const std::optional<Scenario> confirmed = menu.confirmedScenario();
    QVERIFY(confirmed);

    click(menu, QStringLiteral("button1"));
    QWidget* batteryWindow = QApplication::activeModalWidget();
    click(*batteryWindow, QStringLiteral("radioButton7"));
    batteryWindow->close();
    QCOMPARE(menu.confirmedScenario(), confirmed);

    click(menu, QStringLiteral("button3"));
    ResultsWindow* window = visibleWindow<ResultsWindow>();
    QVERIFY(window);
    QCOMPARE(boxText(*window, "textBoxRecweight"), QStringLiteral("73845.775"));
    QCOMPARE(boxText(*window, "textBoxRecweight"), toQString(recovery(*confirmed).wholePack.recycledMassText));
}

// A results window hands its own scenario to the flow window it opens, even
// after another route is confirmed.
void ScenarioTest::flowWindowShowsItsResultsWindowsRoute()
{
    MainMenu menu;
    showActive(menu);
    confirmThroughWindows(menu);
    click(menu, QStringLiteral("button3"));
    ResultsWindow* first = visibleWindow<ResultsWindow>();
    QVERIFY(first);
    const QString firstTitle = first->windowTitle();

    confirmThroughWindows(menu, {}, {"Tno", "Mno"});
    QCOMPARE(menu.confirmedScenario()->route.code, 1);

    click(*first, QStringLiteral("btn_materflow"));
    auto* flow = qobject_cast<MaterialFlowWindow*>(QApplication::activeModalWidget());
    QVERIFY(flow);
    QCOMPARE(flow->parentWidget(), first);
    QVERIFY(flow->findChild<QWidget*>(QStringLiteral("panelThermal"))->isVisible());
    QVERIFY(flow->findChild<QWidget*>(QStringLiteral("panelMechanical"))->isVisible());
    QCOMPARE(flow->windowTitle().section(QStringLiteral(": "), 1),
             firstTitle.section(QStringLiteral(": "), 1));
    QVERIFY(flow->windowTitle().contains(QStringLiteral("Recycling process 4")));
}

// Each window opens on what is confirmed, so that opening it and pressing
// its confirm button confirms the same again.
void ScenarioTest::reopeningAndConfirmingChangesNothing()
{
    MainMenu menu;
    showActive(menu);
    confirmThroughWindows(menu, {"radioButton2", "radioButton7"},
                          {"Dyes", "dismantcell", "Tyes", "Mno", "Pyes", "Checkboxslag"});
    const std::optional<Scenario> confirmed = menu.confirmedScenario();
    QVERIFY(confirmed);
    QCOMPARE(confirmed->pack.cell, std::size_t(1));
    QCOMPARE(confirmed->pack.configuration, std::size_t(1));
    QCOMPARE(confirmed->route, (Route{5, true, DismantlingLevel::ToCell}));

    confirmThroughWindows(menu, {}, {});
    QCOMPARE(menu.confirmedScenario(), confirmed);
}

QTEST_MAIN(ScenarioTest)
#include "scenario_test.moc"
