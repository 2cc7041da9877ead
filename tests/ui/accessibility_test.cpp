/*
 * Checks what assistive technology is told about seven of the program's windows. openWindow()
 * builds and shows a window by name, and accessibleTree() flattens its accessible tree into a map
 * by object name, in which the tests look up role, name and description. One test compares listed
 * controls with exact texts, another applies general naming rules to all controls in the map, and
 * two more change the answers or the selected row and read the texts again. The expected figures
 * belong to the scenario of everyStep(), so changing that scenario or the model behind it changes
 * the tables here.
 */
#include "model/routes.h"
#include "model/scenario.h"
#include "ui/windows/aboutwindow.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace vantrelrec;

namespace {

// "LG INR21700 M50" in "Renault ZOE", dismantled to module level, then
// thermal and mechanical treatment and pyrometallurgy with the slag to
// mineral hydrometallurgy: every step of the flow diagram is shown.
Scenario everyStep()
{
    Route route = recyclingProcess4(true);
    route.dismantling = DismantlingLevel::ToModule;
    return lgZoeOn(route);
}

// A window as the user meets it, built on the scenario `everyStep` and shown.
std::unique_ptr<QWidget> openWindow(const QString& name)
{
    // Functions rather than windows, so that looking up one name builds one window and not all
    // seven.
    const std::map<QString, std::function<QWidget*()>> makers = {
        {"mainui", [] { return new MainMenu; }},
        {"battery", [] { return new BatteryWindow(everyStep().pack); }},
        {"process", [] { return new ProcessWindow(std::nullopt); }},
        {"guide", [] { return new GuideWindow; }},
        {"About", [] { return new AboutWindow; }},
        {"result", [] { return new ResultsWindow(everyStep()); }},
        {"materflow", [] { return new MaterialFlowWindow(everyStep()); }},
    };
    // An unknown name makes at() throw instead of yielding an empty function. The unique_ptr takes
    // over the new window, so it is deleted when the calling test ends.
    std::unique_ptr<QWidget> window(makers.at(name)());
    window->show();
    return window;
}

// The accessible tree below `root`, each control under its object name.
void collect(QAccessibleInterface* root, QMap<QString, QAccessibleInterface*>& tree)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // An interface may have no child to give for an index; such a gap is passed over and the
        // siblings after it are still visited.
        if (!child) {
            continue;
        }
        // Parts such as table cells have no QObject of their own and unnamed containers have no
        // key, so neither is entered. If two objects share a name, the one visited later replaces
        // the earlier.
        if (child->object() && !child->object()->objectName().isEmpty()) {
            tree.insert(child->object()->objectName(), child);
        }
        // Descends even when the child itself was not entered, so a named control inside an
        // unnamed container is still found.
        collect(child, tree);
    }
}

// The interfaces belong to Qt and go away with their widgets, so the window must outlive the map.
// Callers therefore hold it in a local unique_ptr for the whole test.
QMap<QString, QAccessibleInterface*> accessibleTree(QWidget* window)
{
    QMap<QString, QAccessibleInterface*> tree;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // collect() enters only what lies below the root. Without this line the window itself could
    // not be looked up, as the row for the `process` dialog does.
    tree.insert(window->objectName(), root);
    collect(root, tree);
    return tree;
}

// The roles of the controls a user acts on or reads a figure from.
bool carriesMeaning(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Table:
    case QAccessible::Graphic:
        return true;
    // Groups, panels and static text end here: their names need not be unique. Labels that show a
    // percentage are still covered, by a rule of their own in everyControlNamedOnce().
    default:
        return false;
    }
}

// Must match the keys of `makers` in openWindow(): a name that is missing there throws, and a
// window that is missing here escapes the naming rules.
const QStringList windowNames = {"mainui", "battery", "process", "guide", "About", "result", "materflow"};

}  // namespace

// The first three tests with a `_data` slot run once per table row and open a fresh window each
// time, so clicks made for one row don't carry over to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void everyControlNamedOnce_data();
    void everyControlNamedOnce();
    void routeDescriptionFollowsAnswers_data();
    void routeDescriptionFollowsAnswers();
    void flowDescriptionFollowsSelection();
};

void AccessibilityTest::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Leaving out the description does not skip that check: the row then demands that the control
    // has an empty one.
    const auto row = [](const char* window, const char* control, QAccessible::Role role, const char* name,
                        const char* description = "") {
        // The window is part of the row's name because object names repeat between windows: both
        // `mainui` and `battery` have a `button1`. The role travels as an int, and names() turns
        // it back. The texts are read as UTF-8 because one of them holds a multiplication sign.
        QTest::addRow("%s %s", window, control) << window << control << int(role) << QString::fromUtf8(name)
                                                << QString::fromUtf8(description);
    };
    row("mainui", "button1", QAccessible::PushButton, "Select battery");
    row("mainui", "textBox1", QAccessible::EditableText, "Welcome text");
    row("mainui", "pictureBox1", QAccessible::Graphic, "Vantrel logo");

    row("battery", "groupBox1", QAccessible::Grouping, "Battery selection");
    row("battery", "radioButton1", QAccessible::RadioButton, "LG INR21700 M50");
    row("battery", "panel1", QAccessible::Client, "Pack configuration");
    row("battery", "radioButton7", QAccessible::RadioButton, "e. GO.");
    row("battery", "textBoxSteel", QAccessible::EditableText, "Steel housing, g");
    row("battery", "textBoxCo", QAccessible::EditableText, "Cobalt, g");
    row("battery", "textBoxAlnca", QAccessible::EditableText, "Aluminum (NCA), g");
    row("battery", "textBoxTot", QAccessible::EditableText, "Total, g");
    // The name has to end in the figure the label shows, after saying what it is a share of; "(0.8
    // wt.%)" read out alone would not tell which metal it belongs to.
    row("battery", "labelCo", QAccessible::StaticText, "Cobalt, share of the cell weight: (0.8 wt.%)");
    row("battery", "labelTot", QAccessible::StaticText, "Total, share of the cell weight: (100 wt.%)");
    row("battery", "textBoxmodbatt", QAccessible::EditableText, "Module: 98\u00d7 battery, g");
    row("battery", "textBoxmodAl", QAccessible::EditableText, "Module: Aluminum, g");
    row("battery", "textBoxmodTot", QAccessible::EditableText, "Module: Total weight, g");
    row("battery", "textBoxpackMod", QAccessible::EditableText, "Pack: all modules, g");
    row("battery", "textBoxpackPCB", QAccessible::EditableText, "Pack: PCB, g");
    row("battery", "textBoxpackTot", QAccessible::EditableText, "Pack: Total weight, g");
    row("battery", "button1", QAccessible::PushButton, "Ok",
        "Confirms this cell and pack configuration as the pack inventory");

    row("process", "process", QAccessible::Dialog, "Recycling process selection");
    row("process", "diagram", QAccessible::Client, "Route diagram",
        "Chosen route: from the Vantrel battery pack; dismantling not answered yet.");
    row("process", "panelDismantle", QAccessible::Client, "Dismantling");
    // Every question has its own Yes and No, so the name must carry the step. A bare "Yes" would
    // turn up four times and break the rule of unique names.
    row("process", "Dyes", QAccessible::RadioButton, "Dismantling: Yes");
    row("process", "Dno", QAccessible::RadioButton, "Dismantling: No");
    row("process", "panellevel", QAccessible::Client, "Dismantling level");
    row("process", "dismantmodule", QAccessible::RadioButton, "Dismantling to module level");
    row("process", "dismantcell", QAccessible::RadioButton, "Dismantling to cell level");
    row("process", "panelThermal", QAccessible::Client, "Thermal treatment");
    row("process", "Tyes", QAccessible::RadioButton, "Thermal treatment: Yes");
    row("process", "Tno", QAccessible::RadioButton, "Thermal treatment: No");
    row("process", "Myes", QAccessible::RadioButton, "Mechanical treatment: Yes");
    row("process", "Mno", QAccessible::RadioButton, "Mechanical treatment: No");
    row("process", "Pyes", QAccessible::RadioButton, "Pyrometallurgy: Yes");
    row("process", "Pno", QAccessible::RadioButton, "Pyrometallurgy: No",
        "Not available: hydrometallurgy needs pyrometallurgy first");
    row("process", "Checkboxslag", QAccessible::CheckBox, "Slag to mineral hydrometallurgy", "Slag used for hydro?");
    row("process", "linkLabel1", QAccessible::StaticText, "Pyrometallurgy: explanation",
        "Why pyrometallurgy must be selected");
    row("process", "buttonOk", QAccessible::PushButton, "OK", "Confirms the chosen route");

    row("guide", "textBox1", QAccessible::EditableText, "Introduction");
    row("guide", "pictureBox1", QAccessible::Graphic, "Screenshot of the main menu",
        "The column of buttons, the welcome text and the logo.");
    row("guide", "textBox4", QAccessible::EditableText, "Results");
    row("guide", "pictureBox5", QAccessible::Graphic, "Screenshot of the material flow window",
        "The element list and the flow diagram with its green, blue and red arrows and their legend.");
    row("guide", "vScrollBar1", QAccessible::ScrollBar, "Page position");

    row("About", "pictureBox1", QAccessible::Graphic, "Flag of the funder");
    row("About", "pictureBox2", QAccessible::Graphic, "Logo of Vantrel Recycling Lab");

    // The percentages in the rows for this window are computed from the scenario, not fixed texts.
    // The prefixes "Whole pack" and "Regulation 2012/493/EC" keep apart two sets of fields that
    // otherwise have the same wording.
    row("result", "dataGridView1", QAccessible::Table, "Recycling results by element");
    row("result", "textBoxIniweight", QAccessible::EditableText, "Whole pack: initial total weight, g");
    row("result", "textBoxRecweight", QAccessible::EditableText, "Whole pack: recycled total weight, g");
    row("result", "labelRE", QAccessible::StaticText,
        "Whole pack: Total recovery rate: 44.2% of the initial total weight");
    row("result", "textBoxIniweightEC", QAccessible::EditableText, "Regulation 2012/493/EC: initial total weight, g");
    row("result", "textBoxrecycledEC", QAccessible::EditableText,
        "Regulation 2012/493/EC: recycled total weight, g");
    row("result", "labelREEC", QAccessible::StaticText,
        "Regulation 2012/493/EC: Total recovery rate: 58% of the initial total weight");
    row("result", "btn_materflow", QAccessible::PushButton, "Material flow",
        "Shows how each element flows through the route");

    row("materflow", "dataGridView1", QAccessible::Table, "Elements",
        "The selected element's flow shows in the diagram");
    // No row has been selected by the test, so this is the window's first state, with the steel
    // housing shown. Weights pass from step to step: 29047.2 g less 580.94 g lost leaves the
    // 28466.26 g that mechanical treatment collects. Percentages refer to the input, not to what
    // the step collected, and are cut, not rounded, to two decimals: 17.07 g of 29047.2 g is
    // 0.0588% and reads 0.05%.
    row("materflow", "panel1", QAccessible::Client, "Material flow diagram",
        "steel housing: input 29047.2 g. Dismantling: lost 0 g (0%), recycled 0 g (0%). Thermal treatment: collected "
        "29047.2 g (100%), lost 580.94 g (1.99%). Mechanical treatment: collected 28466.26 g (98%), recycled 25904.29 "
        "g (89.17%), lost 1707.97 g (5.87%). Pyrometallurgy: collected 853.99 g (2.94%), lost 17.07 g (0.05%). "
        "Hydrometallurgy (mineral): collected 794.21 g (2.73%), recycled 0 g (0%), lost 794.21 g (2.73%). "
        "Hydrometallurgy (metal): collected 42.69 g (0.14%), recycled 0 g (0%), lost 42.69 g (0.14%).");
    row("materflow", "textBoxinput", QAccessible::EditableText, "Input weight, g");
    row("materflow", "panelDismantle", QAccessible::Client, "Dismantling");
    row("materflow", "textBoxDismantlelost", QAccessible::EditableText, "Dismantling: lost, g");
    row("materflow", "labelDismaltrecycled", QAccessible::StaticText, "Dismantling: recycled, 0% of the input");
    row("materflow", "textBoxthermalcollected", QAccessible::EditableText, "Thermal treatment: collected, g");
    row("materflow", "textBoxMechanicalrecycled", QAccessible::EditableText, "Mechanical treatment: recycled, g");
    row("materflow", "textBoxpyrolost", QAccessible::EditableText, "Pyrometallurgy: lost, g");
    row("materflow", "labelPyrolost", QAccessible::StaticText, "Pyrometallurgy: lost, 0.05% of the input");
    row("materflow", "textBoxnmHydrorecycled", QAccessible::EditableText, "Hydrometallurgy (mineral): recycled, g");
    row("materflow", "panelmHydro", QAccessible::Client, "Hydrometallurgy (metal)");
    row("materflow", "textBoxmHydrolost", QAccessible::EditableText, "Hydrometallurgy (metal): lost, g");
    row("materflow", "labelmHydrorecycled", QAccessible::StaticText,
        "Hydrometallurgy (metal): recycled, 0% of the input");
}

void AccessibilityTest::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const std::unique_ptr<QWidget> shown = openWindow(window);
    const auto tree = accessibleTree(shown.get());
    // A control that is not in the map gives a null pointer, and the check below then fails with
    // the control's name before anything is read through it.
    QAccessibleInterface* accessible = tree.value(control);
    QVERIFY2(accessible, qPrintable(control));
    QCOMPARE(accessible->role(), QAccessible::Role(role));
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void AccessibilityTest::everyControlNamedOnce_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : windowNames) {
        QTest::newRow(qPrintable(window)) << window;
    }
}

// Every control a user acts on or reads a figure from has a name of its own,
// each figure field names its unit, and a percentage says what it is a
// percentage of, not just its figure.
void AccessibilityTest::everyControlNamedOnce()
{
    QFETCH(QString, window);
    const std::unique_ptr<QWidget> shown = openWindow(window);
    // Maps each name to the control that took it first, so the message about a duplicate can give
    // both controls.
    QMap<QString, QString> owners;
    for (QAccessibleInterface* accessible : accessibleTree(shown.get())) {
        // Needs no null check: collect() enters only interfaces that have an object, and the
        // root's object is the window.
        const QString control = accessible->object()->objectName();
        const QString name = accessible->text(QAccessible::Name);
        if (carriesMeaning(accessible->role())) {
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control));
            QVERIFY2(!owners.contains(name), qPrintable(control + " and " + owners.value(name) + ": " + name));
            owners.insert(name, control);
        }
        // Goes by widget class and not by role, because texts such as "Welcome text" are
        // EditableText too but hold no weight and need no unit.
        if (qobject_cast<QLineEdit*>(accessible->object())) {
            QVERIFY2(name.endsWith(QStringLiteral(", g")), qPrintable(control + ": " + name));
        }
        // simplified() below turns line breaks and runs of spaces into single spaces, so a label
        // wrapped over two lines can still be found in a one-line name.
        if (auto* label = qobject_cast<QLabel*>(accessible->object()); label && label->text().contains(u'%')) {
            // The ten extra characters stand for the wording around the figure. For a label
            // "0.05%" the name needs at least 16 characters; "Pyrometallurgy: lost, 0.05% of the
            // input" has 40, while the bare figure would fail.
            QVERIFY2(name.size() > label->text().simplified().size() + 10, qPrintable(control + ": " + name));
            QVERIFY2(name.contains(label->text().simplified()), qPrintable(control + ": " + name));
        }
    }
}

void AccessibilityTest::routeDescriptionFollowsAnswers_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("description");
    QTest::newRow("dismantling") << QStringList{"Dyes"}
                                 << "Chosen route: from the Vantrel battery pack, through dismantling; "
                                    "thermal treatment not answered yet.";
    QTest::newRow("no dismantling") << QStringList{"Dno"}
                                    << "Chosen route: from the Vantrel battery pack, past dismantling; "
                                       "thermal treatment not answered yet.";
    // Dismantling is answered twice, and the description must hold only the last answer, with no
    // trace of the first.
    QTest::newRow("yes then no") << QStringList{"Dyes", "Dno", "Tno"}
                                 << "Chosen route: from the Vantrel battery pack, past dismantling, "
                                    "past thermal treatment; mechanical treatment not answered yet.";
    QTest::newRow("to pyrometallurgy") << QStringList{"Dno", "Tyes", "Mno"}
                                       << "Chosen route: from the Vantrel battery pack, past dismantling, through "
                                          "thermal treatment, past mechanical treatment; pyrometallurgy not "
                                          "answered yet.";
    QTest::newRow("every step, slag") << QStringList{"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag"}
                                      << "Chosen route: from the Vantrel battery pack, through dismantling, "
                                         "through thermal treatment, through mechanical treatment, through "
                                         "pyrometallurgy to hydrometallurgy (metal), its slag to hydrometallurgy "
                                         "(mineral).";
    // The second click on the check box clears it again, and the part about the slag must leave
    // the sentence.
    QTest::newRow("slag cleared") << QStringList{"Dno", "Tno", "Myes", "Pyes", "Checkboxslag", "Checkboxslag"}
                                  << "Chosen route: from the Vantrel battery pack, past dismantling, past thermal "
                                     "treatment, through mechanical treatment, through pyrometallurgy to "
                                     "hydrometallurgy (metal).";
}

void AccessibilityTest::routeDescriptionFollowsAnswers()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, description);
    const std::unique_ptr<QWidget> window = openWindow(QStringLiteral("process"));
    // The order matters: a later click can replace or undo an earlier one, as the rows "yes then
    // no" and "slag cleared" do.
    for (const QString& name : clicks) {
        click(*window, name);
    }
    QAccessibleInterface* diagram = accessibleTree(window.get()).value(QStringLiteral("diagram"));
    QVERIFY(diagram);
    QCOMPARE(diagram->text(QAccessible::Description), description);
}

void AccessibilityTest::flowDescriptionFollowsSelection()
{
    const std::unique_ptr<QWidget> window = openWindow(QStringLiteral("materflow"));
    auto* grid = gridOf(*window);
    // Fetched before the row changes, on purpose for this check: the same interfaces must answer
    // with the new element's figures, without the tree being built again.
    const auto tree = accessibleTree(window.get());
    QAccessibleInterface* diagram = tree.value(QStringLiteral("panel1"));
    QAccessibleInterface* pyroLost = tree.value(QStringLiteral("labelPyrolost"));
    QVERIFY(diagram && pyroLost);
    // Row 4 holds Co in this grid. A change in the order of elements would show up here as the
    // text of another element.
    grid->selectRow(4);
    QCOMPARE(diagram->text(QAccessible::Description),
             QStringLiteral("Co: input 1449.81 g. Dismantling: lost 0 g (0%), recycled 0 g (0%). Thermal treatment: "
                            "collected 1449.81 g (100%), lost 14.49 g (0.99%). Mechanical treatment: collected 1435.32 "
                            "g (99%), recycled 0 g (0%), lost 172.23 g (11.87%). Pyrometallurgy: collected 1263.08 g "
                            "(87.12%), lost 12.63 g (0.87%). Hydrometallurgy (mineral): collected 37.89 g (2.61%), "
                            "recycled 35.99 g (2.48%), lost 1.89 g (0.13%). Hydrometallurgy (metal): collected 1212.55 "
                            "g (83.63%), recycled 1200.42 g (82.79%), lost 12.12 g (0.83%)."));
    // A label's name must follow the selection as well as the diagram's description: it read 0.05%
    // for the steel housing, and 12.63 g of 1449.81 g now gives 0.87%.
    QCOMPARE(pyroLost->text(QAccessible::Name), QStringLiteral("Pyrometallurgy: lost, 0.87% of the input"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
