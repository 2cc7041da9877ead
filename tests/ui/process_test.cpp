/*
 * Drives the window in which a recycling route is chosen and checks what it shows, allows,
 * confirms and paints. Many tests take a list of object names from a table, click them in order
 * with clickAll(), and compare the checked buttons, the routes collected in confirmed and the
 * texts collected in messages. init() puts a recording presenter in place before each test, and
 * the tests of the real message box have to take it out again first. The diagram is checked twice:
 * as the strokes diagramLines() returns for given answers, and as pixels of the painted window.
 */
#include "ui/windows/processwindow.h"

#include "model/scenario.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/look/texts.h"
#include "ui/widgets/routediagram.h"
#include "window_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace vantrelrec;

// Registers both types with Qt's meta-type system, so that test tables can have columns of them.
// The macro specialises a global template, which is why it stands outside the namespaces and
// spells the names out in full.
Q_DECLARE_METATYPE(vantrelrec::Route)
Q_DECLARE_METATYPE(vantrelrec::DismantlingLevel)

namespace {

// The text as the window hands it to the presenter, with blanks on both sides of the line break.
// The real message box shows it without them, so the tests of that box compare with a literal of
// their own.
const QString rejected = QStringLiteral("This process is still under development! \n Please re-select!");

// This order is the order of the names checkedAnswers() returns, whatever the order of the clicks,
// so the expected lists in the tables have to follow it.
const QStringList answerButtons = {"Dyes", "Dno", "dismantmodule", "dismantcell", "Tyes",
                                   "Tno",  "Myes", "Mno", "Pyes", "Pno", "Checkboxslag"};

// Indexed by the numeric value of Segment in stroke(), so the order must be that of the enum. A
// segment added or moved there without the same change here would give strokes wrong names, or
// read past the 25 entries.
const char* const segmentNames[] = {"Ds1", "Ds2", "Ds3", "Ds4", "Ds5", "Ds6", "Ds7", "Th1", "Th2",
                                    "Th3", "Th4", "Th5", "Th6", "Me1", "Me2", "Me3", "Me4", "Me5",
                                    "Me6", "Py1", "Py2", "Py3", "Py4", "Sl1", "Sl2"};

// The diagram's three pen colours get a word. Another colour comes back in hex form, such as
// #ff0000, so a failed comparison shows which colour was really used.
QString colourName(const QColor& colour)
{
    if (colour == QColor(0, 0, 0)) {
        return QStringLiteral("black");
    }
    if (colour == QColor(128, 128, 128)) {
        return QStringLiteral("gray");
    }
    if (colour == QColor(0, 128, 0)) {
        return QStringLiteral("green");
    }
    return colour.name();
}

// Gives segment and colour as one string, such as "Ds4 gray", so that a run of strokes can be
// compared as a list. Coordinates and line ends are left out here; diagramBase() and
// diagramGeometryOfTheGreenOnlySegments() compare those.
QString stroke(const DiagramLine& line)
{
    return QString::fromLatin1(segmentNames[static_cast<int>(line.segment)]) + ' ' + colourName(line.colour);
}

// "yes", "no" or "" for a question left unanswered.
std::optional<bool> answer(const QString& text)
{
    // An unanswered question has to stay apart from "no": it adds no strokes to the diagram, while
    // "no" adds gray ones for the step left out and a green one past it.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text == QStringLiteral("yes");
}

// The order of the names matters, because an answer opens the next question: Tyes clicked before
// Dyes or Dno has no effect.
void clickAll(QWidget& window, const QStringList& names)
{
    for (const QString& name : names) {
        click(window, name);
    }
}

// Reads the state of the buttons themselves, so it also shows answers the window set on its own,
// such as dismantmodule after a click on Dyes.
QStringList checkedAnswers(const QWidget& window)
{
    QStringList checked;
    for (const QString& name : answerButtons) {
        const auto* button = window.findChild<QAbstractButton*>(name);
        if (!button) {
            // A missing button adds an entry of its own, such as "<no Tyes>", so the comparison
            // fails even where no checked button is expected.
            checked << "<no " + name + ">";
        } else if (button->isChecked()) {
            checked << name;
        }
    }
    return checked;
}

// isEnabled() is also false when a parent is disabled, so a button inside a closed panel counts as
// not enabled. So does a missing widget; controls() is what checks that the buttons exist.
bool enabled(const QWidget& window, const char* name)
{
    const auto* widget = window.findChild<QWidget*>(name);
    return widget && widget->isEnabled();
}

}  // namespace

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // An empty presenter brings back the real message box. It also drops the lambda from init(),
    // which holds a pointer to this test object.
    void cleanup() { setMessagePresenter({}); }

    void freshWindow();
    void stepLabels_data();
    void stepLabels();
    void controls_data();
    void controls();
    void tabOrderAndFocus();
    void availableControls_data();
    void availableControls();
    void okBeforeAnyAnswer();
    void dismantlingLevel_data();
    void dismantlingLevel();
    void confirmation_data();
    void confirmation();
    void routeConfirmedBeforeItsMessage();
    void messageBoxDefersClose_data();
    void messageBoxDefersClose();
    void rejectedRouteThenCloseBox();
    void opensOnTheConfirmedAnswers_data();
    void opensOnTheConfirmedAnswers();
    void namesTheRouteBeforeOk_data();
    void namesTheRouteBeforeOk();
    void messageBoxLook_data();
    void messageBoxLook();
    void explanationLink();
    void enterAfterTheExplanationPressesOk();
    void diagramBase();
    void diagramHighlights_data();
    void diagramHighlights();
    void diagramGeometryOfTheGreenOnlySegments();
    void paintedDiagram();
    void diagramCornersAreSquare_data();
    // Qt Test pairs a table with its test by name, so the order of these declarations does not
    // matter for that.
    void underlinesEndWithTheWords_data();
    void underlinesEndWithTheWords();
    void diagramCornersAreSquare();

private:
    // Records what `window` confirms.
    void listen(ProcessWindow& window)
    {
        // Call this right after building the window: a route confirmed before the connection
        // exists is not recorded. The list belongs to the test object and so outlives the window,
        // which is local to the test.
        connect(&window, &ProcessWindow::routeConfirmed, this, [this](const Route& route) { confirmed.append(route); });
    }

    // Both lists keep the order of arrival and are emptied by init(), so a test can compare them
    // whole without allowing for an earlier row.
    QStringList messages;
    QList<Route> confirmed;
};

// Qt Test calls this before each row of a table as well, so rows do not see one another's messages
// or routes.
void ProcessTest::init()
{
    confirmed.clear();
    messages.clear();
    // With the recorder in place no box opens: a click on "OK" comes back with the whole exchange
    // done, and the test can look at the result at once.
    setMessagePresenter([this](QWidget*, const QString& text) { messages << text; });
}

void ProcessTest::freshWindow()
{
    ProcessWindow window(std::nullopt);
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(window.objectName(), QStringLiteral("process"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Recycling process selection"));
    // 1177 by 425 is the size in design coordinates; LayoutScale turns it into the pixels expected
    // here.
    QCOMPARE(window.size(), scale.size(1177, 425));
    QCOMPARE(checkedAnswers(window), QStringList());
    QVERIFY(messages.isEmpty());
}

void ProcessTest::stepLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Positions are in design coordinates and are scaled in the test, so the table itself does not
    // depend on the font in use.
    QTest::addColumn<QPoint>("design");
    QTest::newRow("heading")
        << "label7" << "Please select recycling process (only the best condition is considered in each step)"
        << QPoint(26, 17);
    QTest::newRow("pack") << "label1" << "Vantrel \nbattery pack" << QPoint(10, 215);
    QTest::newRow("dismantling") << "label2" << "dismantling" << QPoint(190, 80);
    QTest::newRow("thermal") << "label9" << "Thermal \ntreatment" << QPoint(400, 55);
    QTest::newRow("mechanical") << "label10" << "Mechanical \ntreatment" << QPoint(580, 55);
    QTest::newRow("pyrometallurgy") << "label11" << "Pyrometallurgy" << QPoint(780, 80);
    QTest::newRow("metal outlet") << "label12" << "Hydrometallurgy\n(metal)" << QPoint(1005, 80);
    // The line break at the end is part of the expected text, which is compared exactly.
    QTest::newRow("mineral outlet") << "label13" << "Hydrometallurgy\n(mineral)\n" << QPoint(1005, 215);
}

void ProcessTest::stepLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, design);
    ProcessWindow window(std::nullopt);
    const auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), LayoutScale::application().point(design.x(), design.y()));
    // The label is as large as its text asks for, so none of the wording is cut off.
    QCOMPARE(label->size(), label->sizeHint());
    const QFont expected = stepLabelFont(true);
    QCOMPARE(label->font().families(), expected.families());
    QCOMPARE(label->font().pointSizeF(), 14.25);
    QVERIFY(label->font().bold());
    QVERIFY(label->font().italic());
    QVERIFY(label->font().underline());
    // Checks both directions: label1 has to be centred, and the seven other labels must not be.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), name == QStringLiteral("label1"));
}

void ProcessTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    // Positions are relative to the parent named in the row. Dyes at (3, 6) in panelDismantle,
    // which starts at (190, 105), is therefore at (193, 111) in the window.
    QTest::addColumn<QPoint>("design");
    QTest::newRow("Dyes") << "Dyes" << "panelDismantle" << "Yes" << QPoint(3, 6);
    QTest::newRow("dismantmodule") << "dismantmodule" << "panellevel" << "To module level" << QPoint(9, 4);
    QTest::newRow("dismantcell") << "dismantcell" << "panellevel" << "To cell level" << QPoint(9, 27);
    QTest::newRow("Dno") << "Dno" << "panelDismantle" << "No" << QPoint(3, 74);
    QTest::newRow("Tyes") << "Tyes" << "panelThermal" << "Yes" << QPoint(3, 6);
    QTest::newRow("Tno") << "Tno" << "panelThermal" << "No" << QPoint(3, 29);
    QTest::newRow("Myes") << "Myes" << "panelMechanical" << "Yes" << QPoint(3, 6);
    QTest::newRow("Mno") << "Mno" << "panelMechanical" << "No" << QPoint(3, 29);
    QTest::newRow("Pyes") << "Pyes" << "panelPyro" << "Yes" << QPoint(3, 3);
    QTest::newRow("Pno") << "Pno" << "panelPyro" << "No" << QPoint(3, 26);
    QTest::newRow("Checkboxslag") << "Checkboxslag" << "panelPyro" << "Slag used for hydro?" << QPoint(3, 49);
    QTest::newRow("buttonOk") << "buttonOk" << "process" << "OK" << QPoint(1035, 346);
}

void ProcessTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QPoint, design);
    ProcessWindow window(std::nullopt);
    const LayoutScale scale = LayoutScale::application();
    const auto* button = window.findChild<QAbstractButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), parent);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->pos(), scale.point(design.x(), design.y()));
    QCOMPARE(button->font(), window.font());
    // "OK" has a fixed design size, while the answer buttons take the size their text needs.
    if (name == QStringLiteral("buttonOk")) {
        QCOMPARE(button->size(), scale.size(84, 30));
    } else {
        QCOMPARE(button->size(), button->sizeHint());
    }

    // These rectangles are relative to the parent as well: panellevel at (18, 22) inside
    // panelDismantle begins at (208, 127) in the window. Moving an outer panel moves what it holds
    // without a change to the inner numbers.
    const struct {
        const char* name;
        const char* parent;
        QRect design;
    } panels[] = {
        {"panelDismantle", "process", {190, 105, 135, 96}}, {"panellevel", "panelDismantle", {18, 22, 117, 50}},
        {"panelThermal", "process", {400, 105, 57, 50}},    {"panelMechanical", "process", {580, 105, 56, 50}},
        {"panelPyro", "process", {780, 105, 130, 72}},
    };
    for (const auto& panel : panels) {
        const auto* widget = window.findChild<QWidget*>(panel.name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(panel.parent));
        QCOMPARE(widget->geometry(),
                 scale.rect(panel.design.x(), panel.design.y(), panel.design.width(), panel.design.height()));
        // The panels do not fill their own background, so the window's shows through them.
        QVERIFY(!widget->autoFillBackground());
    }
}

void ProcessTest::tabOrderAndFocus()
{
    ProcessWindow window(std::nullopt);
    const QStringList expected = {"buttonOk", "Tyes", "Tno", "Dyes", "Dno", "dismantmodule", "dismantcell",
                                  "Myes",     "Mno",  "Pyes", "Pno", "Checkboxslag", "linkLabel1"};
    auto* ok = window.findChild<QWidget*>("buttonOk");
    QVERIFY(ok);
    QStringList chain;
    QWidget* widget = ok;
    // Goes round the focus chain once, starting from "OK". The chain is a ring, so coming back to
    // "OK" ends the walk. It also ends as soon as one name more than expected has been collected,
    // which is enough for the comparison to fail.
    do {
        // The chain holds widgets whatever their state, so buttons that are still disabled belong
        // to the list; panels and labels that Tab does not stop at are passed over.
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != ok && chain.size() <= expected.size());
    QCOMPARE(chain, expected);

    // Opening the window puts the focus on "OK" and must not pick an answer by doing so.
    showActive(window);
    QCOMPARE(QApplication::focusWidget(), ok);
    QCOMPARE(checkedAnswers(window), QStringList());
}

void ProcessTest::availableControls_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("level");
    QTest::addColumn<bool>("thermal");
    QTest::addColumn<bool>("mechanical");
    QTest::addColumn<bool>("pyro");
    QTest::addColumn<bool>("slag");
    QTest::addColumn<QStringList>("checked");

    QTest::newRow("fresh") << QStringList{} << false << false << false << false << false << QStringList{};
    // Clicks on questions that are not open yet leave no trace: nothing becomes checked and no
    // further question opens.
    QTest::newRow("later questions wait") << QStringList{"Tyes", "Myes", "Pyes", "dismantcell"} << false << false
                                          << false << false << false << QStringList{};
    // Answering yes also picks the module level, so a level is set without a further click.
    QTest::newRow("dismantling yes") << QStringList{"Dyes"} << true << true << false << false << false
                                     << QStringList{"Dyes", "dismantmodule"};
    QTest::newRow("cell level") << QStringList{"Dyes", "dismantcell"} << true << true << false << false << false
                                << QStringList{"Dyes", "dismantcell"};
    QTest::newRow("dismantling no") << QStringList{"Dno"} << false << true << false << false << false
                                    << QStringList{"Dno"};
    QTest::newRow("no after cell level") << QStringList{"Dyes", "dismantcell", "Dno"} << false << true << false
                                         << false << false << QStringList{"Dno"};
    // The cell level chosen earlier is not remembered: after no and yes again the window is back
    // at the module level.
    QTest::newRow("yes again") << QStringList{"Dyes", "dismantcell", "Dno", "Dyes"} << true << true << false << false
                               << false << QStringList{"Dyes", "dismantmodule"};
    QTest::newRow("thermal yes") << QStringList{"Dno", "Tyes"} << false << true << true << false << false
                                 << QStringList{"Dno", "Tyes"};
    QTest::newRow("thermal no") << QStringList{"Dyes", "Tno"} << true << true << true << false << false
                                << QStringList{"Dyes", "dismantmodule", "Tno"};
    QTest::newRow("mechanical no") << QStringList{"Dno", "Tno", "Mno"} << false << true << true << true << false
                                   << QStringList{"Dno", "Tno", "Mno"};
    // Pno stays closed even while its panel is open, and the slag box waits for Pyes, so the last
    // two clicks change nothing. That is why slag is false here although pyro is true.
    QTest::newRow("mechanical yes, pyrometallurgy no refused")
        << QStringList{"Dno", "Tno", "Myes", "Pno", "Checkboxslag"} << false << true << true << true << false
        << QStringList{"Dno", "Tno", "Myes"};
    QTest::newRow("pyrometallurgy yes") << QStringList{"Dno", "Tno", "Mno", "Pyes"} << false << true << true << true
                                        << true << QStringList{"Dno", "Tno", "Mno", "Pyes"};
    QTest::newRow("slag ticked") << QStringList{"Dno", "Tno", "Mno", "Pyes", "Checkboxslag"} << false << true << true
                                 << true << true << QStringList{"Dno", "Tno", "Mno", "Pyes", "Checkboxslag"};
    // Changing an earlier answer neither closes the later questions nor clears them: Pyes is still
    // checked after new answers to the first three.
    QTest::newRow("earlier answers changed") << QStringList{"Dno", "Tno", "Mno", "Pyes", "Dyes", "Tyes", "Myes"}
                                             << true << true << true << true << true
                                             << QStringList{"Dyes", "dismantmodule", "Tyes", "Myes", "Pyes"};
}

void ProcessTest::availableControls()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, level);
    QFETCH(bool, thermal);
    QFETCH(bool, mechanical);
    QFETCH(bool, pyro);
    QFETCH(bool, slag);
    QFETCH(QStringList, checked);
    ProcessWindow window(std::nullopt);
    window.show();
    // The clicks are meant for a window that is really on screen, so the test waits until it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    QVERIFY(enabled(window, "panelDismantle"));
    QCOMPARE(enabled(window, "panellevel"), level);
    QCOMPARE(enabled(window, "panelThermal"), thermal);
    QCOMPARE(enabled(window, "panelMechanical"), mechanical);
    QCOMPARE(enabled(window, "panelPyro"), pyro);
    QCOMPARE(enabled(window, "Pyes"), pyro);
    QCOMPARE(enabled(window, "linkLabel1"), pyro);
    QCOMPARE(enabled(window, "Checkboxslag"), slag);
    // These two hold in every row. Pno cannot be chosen, as a route without pyrometallurgy is not
    // accepted, and "OK" can be pressed at all times, with an unfinished route turned down by a
    // message.
    QVERIFY(!enabled(window, "Pno"));
    QVERIFY(enabled(window, "buttonOk"));
    QCOMPARE(checkedAnswers(window), checked);
    QVERIFY(messages.isEmpty());
}

void ProcessTest::okBeforeAnyAnswer()
{
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(window, "buttonOk");
    // With no answer at all "OK" gives the same message as a refused route, and the window stays
    // open for the answers.
    QCOMPARE(messages, QStringList{rejected});
    QVERIFY(confirmed.isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(checkedAnswers(window), QStringList());
}

void ProcessTest::dismantlingLevel_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<DismantlingLevel>("level");
    QTest::newRow("no") << QStringList{"Dyes", "dismantcell", "Dno"} << DismantlingLevel::None;
    QTest::newRow("yes goes to module level") << QStringList{"Dno", "Dyes"} << DismantlingLevel::ToModule;
    QTest::newRow("cell level") << QStringList{"Dyes", "dismantcell"} << DismantlingLevel::ToCell;
    // Both level buttons stay exclusive after being cleared together.
    QTest::newRow("cleared, then cell level") << QStringList{"Dyes", "Dno", "Dyes", "dismantcell"}
                                              << DismantlingLevel::ToCell;
}

void ProcessTest::dismantlingLevel()
{
    QFETCH(QStringList, clicks);
    QFETCH(DismantlingLevel, level);
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    // After "no" the level panel is closed and no level is checked, so this look at the buttons
    // applies to the other two levels.
    if (level != DismantlingLevel::None) {
        QVERIFY(enabled(window, "panellevel"));
        // Dno is not checked here, so the first two names are Dyes and the level. If both level
        // buttons were checked together, the second name would be dismantmodule, and the rows for
        // the cell level would fail.
        QCOMPARE(checkedAnswers(window).mid(0, 2),
                 QStringList({"Dyes", level == DismantlingLevel::ToModule ? "dismantmodule" : "dismantcell"}));
    }
    // These answers give code 1, shown as process 3, for all three levels: the level goes into the
    // route beside the code and changes neither code nor name.
    clickAll(window, {"Tno", "Mno", "Pyes", "buttonOk"});
    // The inner parentheses keep the commas of the braces from being read as separators between
    // the macro's arguments.
    QCOMPARE(confirmed, QList<Route>{(Route{1, false, level})});
    QCOMPARE(messages, QStringList{"Recycling process 3"});
}

void ProcessTest::confirmation_data()
{
    QTest::addColumn<QStringList>("clicks");
    // The code is not a bit mask. Without pyrometallurgy it is 0 for neither other treatment, 2
    // for mechanical, 3 for thermal and 6 for both; with it, in the same order, 1, 4, 5 and 7. The
    // number in the message is another one: codes 1, 4, 5 and 7 are processes 3, 1, 2 and 4.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("slag");
    // The level as a number, cast to DismantlingLevel in the test: 0 goes with Dno, 1 with the
    // module level that Dyes picks, 2 with dismantcell.
    QTest::addColumn<int>("dismantling");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");

    QTest::newRow("code 1 with slag") << QStringList{"Dno", "Tno", "Mno", "Pyes", "Checkboxslag"} << 1 << true << 0
                                      << "Recycling process 3" << true;
    QTest::newRow("code 1 without slag") << QStringList{"Dno", "Tno", "Mno", "Pyes"} << 1 << false << 0
                                         << "Recycling process 3" << true;
    // The second click on the slag box takes the tick away again, so the route has to be the same
    // as in the row before.
    QTest::newRow("code 1, slag ticked and cleared")
        << QStringList{"Dno", "Tno", "Mno", "Pyes", "Checkboxslag", "Checkboxslag"} << 1 << false << 0
        << "Recycling process 3" << true;
    QTest::newRow("code 4") << QStringList{"Dyes", "Tno", "Myes", "Pyes"} << 4 << false << 1 << "Recycling process 1"
                            << true;
    QTest::newRow("code 5") << QStringList{"Dyes", "dismantcell", "Tyes", "Mno", "Pyes", "Checkboxslag"} << 5 << true
                            << 2 << "Recycling process 2" << true;
    QTest::newRow("code 7 without slag") << QStringList{"Dyes", "Tyes", "Myes", "Pyes"} << 7 << false << 1
                                         << "Recycling process 4" << true;
    QTest::newRow("code 7 with slag") << QStringList{"Dno", "Tyes", "Myes", "Pyes", "Checkboxslag"} << 7 << true << 0
                                      << "Recycling process 4" << true;
    // A rejected route confirms nothing: the route confirmed before stands.
    QTest::newRow("code 0") << QStringList{"Dno", "Tno", "Mno"} << 0 << false << 0 << rejected << false;
    QTest::newRow("code 2") << QStringList{"Dyes", "Tno", "Myes"} << 2 << false << 1 << rejected << false;
    QTest::newRow("code 3") << QStringList{"Dno", "Tyes", "Mno"} << 3 << false << 0 << rejected << false;
    QTest::newRow("code 6") << QStringList{"Dyes", "dismantcell", "Tyes", "Myes"} << 6 << false << 2 << rejected
                            << false;
}

void ProcessTest::confirmation()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, code);
    QFETCH(bool, slag);
    QFETCH(int, dismantling);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    // Taken before "OK" is pressed, to check at the end that neither accepting nor refusing a
    // route changes the answers.
    const QStringList answered = checkedAnswers(window);
    click(window, "buttonOk");
    QCOMPARE(messages, QStringList{message});
    if (closes) {
        QCOMPARE(confirmed, QList<Route>{(Route{code, slag, static_cast<DismantlingLevel>(dismantling)})});
    } else {
        QVERIFY(confirmed.isEmpty());
    }
    // An accepted route closes the window, and a refused one leaves it open so that the answers
    // can be changed.
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(checkedAnswers(window), answered);
}

// The route is confirmed when "OK" is pressed; its message follows.
void ProcessTest::routeConfirmedBeforeItsMessage()
{
    // Minus one stands for "no message came", which keeps that case apart from a message that came
    // before the route, where the count would be 0.
    qsizetype confirmedAtMessage = -1;
    // Replaces the recorder from init() with one that also notes how many routes had been
    // confirmed when the text arrived. The finished lists could not show that order.
    setMessagePresenter([&](QWidget*, const QString& text) {
        messages << text;
        confirmedAtMessage = confirmed.size();
    });
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, {"Dyes", "dismantcell", "Tyes", "Myes", "Pyes", "Checkboxslag"});
    click(window, "buttonOk");
    QCOMPARE(messages, QStringList{"Recycling process 4"});
    QCOMPARE(confirmedAtMessage, 1);
    QCOMPARE(confirmed, QList<Route>{(Route{7, true, DismantlingLevel::ToCell})});
}

void ProcessTest::messageBoxDefersClose_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("closes");
    QTest::newRow("accepted") << QStringList{"Dyes", "dismantcell", "Tyes", "Myes", "Pyes"}
                              << QStringLiteral("Recycling process 4") << 7 << true;
    // The box shows the text without the blanks around the line break, unlike the constant
    // rejected, which is what the presenter receives.
    QTest::newRow("rejected") << QStringList{"Dyes", "dismantcell", "Tyes", "Myes"}
                              << QStringLiteral("This process is still under development!\nPlease re-select!") << 6
                              << false;
}

// The real box: OK returns at once with the box open over the window; the
// close follows the user's dismissal.
void ProcessTest::messageBoxDefersClose()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, message);
    QFETCH(int, code);
    QFETCH(bool, closes);
    // Takes out the recorder that init() put in, so the click on "OK" opens a real box and
    // messages stays empty in this test.
    setMessagePresenter({});
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    click(window, "buttonOk");

    // The box is found as the active modal widget. That the test gets here with the box still open
    // shows that opening it does not block the click.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), message);
    QCOMPARE(box->parentWidget(), &window);
    // The route is already confirmed while the box is open; what waits for the dismissal is the
    // closing of the window.
    QCOMPARE(confirmed.size(), closes ? 1 : 0);
    if (closes) {
        QCOMPARE(confirmed.first().code, code);
    }
    QVERIFY(window.isVisible());

    // The QPointer turns null when the box is deleted, which a plain pointer could not show.
    QPointer<QMessageBox> dismissed = box;
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QCOMPARE(window.isVisible(), !closes);
    // deleteLater() takes effect through a posted event, which the test does not wait for. Sending
    // the pending deletions by hand shows that the dismissed box deletes itself and does not pile
    // up under the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dismissed.isNull());
}

void ProcessTest::rejectedRouteThenCloseBox()
{
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, {"Dyes", "Tyes", "Myes"});
    click(window, "buttonOk");
    QCOMPARE(messages, QStringList{rejected});
    QVERIFY(window.isVisible());
    // Closing after a refusal simply closes: no second message appears, and the refused route is
    // not confirmed on the way out.
    window.close();
    QVERIFY(!window.isVisible());
    QCOMPARE(messages.size(), 1);
    QVERIFY(confirmed.isEmpty());
}

void ProcessTest::opensOnTheConfirmedAnswers_data()
{
    // The four accepted codes are covered, each with the buttons it has to bring back. Code 5, for
    // example, means thermal yes, mechanical no and pyrometallurgy yes.
    QTest::addColumn<Route>("route");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("process 3, slag") << Route{1, true, DismantlingLevel::None}
                                     << QStringList{"Dno", "Tno", "Mno", "Pyes", "Checkboxslag"};
    QTest::newRow("process 1, module level") << Route{4, false, DismantlingLevel::ToModule}
                                             << QStringList{"Dyes", "dismantmodule", "Tno", "Myes", "Pyes"};
    QTest::newRow("process 2, cell level") << Route{5, true, DismantlingLevel::ToCell}
                                           << QStringList{"Dyes", "dismantcell", "Tyes", "Mno", "Pyes", "Checkboxslag"};
    QTest::newRow("process 4") << Route{7, false, DismantlingLevel::None}
                               << QStringList{"Dno", "Tyes", "Myes", "Pyes"};
}

// A window opened on a confirmed route shows its answers, every question
// open to change, and "OK" confirms the same route again.
void ProcessTest::opensOnTheConfirmedAnswers()
{
    QFETCH(Route, route);
    QFETCH(QStringList, checked);
    ProcessWindow window(route);
    listen(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(checkedAnswers(window), checked);
    // The slag box has to be open even for a route without slag, since Pyes is among the restored
    // answers in all four rows.
    for (const char* panel : {"panelThermal", "panelMechanical", "panelPyro", "Checkboxslag"}) {
        QVERIFY2(enabled(window, panel), panel);
    }
    // The status line names the process from the start, without a click on an answer.
    QCOMPARE(labelText(window, "labelRouteStatus"), toQString(processName(route.code)));
    // Showing a restored route does not confirm it; that takes the click on "OK" below.
    QVERIFY(confirmed.isEmpty());
    click(window, "buttonOk");
    QCOMPARE(confirmed, QList<Route>{route});
    QCOMPARE(messages, QStringList{toQString(processName(route.code))});
}

void ProcessTest::namesTheRouteBeforeOk_data()
{
    QTest::addColumn<QStringList>("clicks");
    // Until the route is complete, the text lists the questions still open in the order of the
    // steps, with "and" before the last. A complete route is replaced by its process name, and
    // slag does not change that name.
    QTest::addColumn<QString>("status");
    QTest::newRow("nothing") << QStringList{}
                             << "Still to answer: dismantling, thermal treatment, mechanical treatment and "
                                "pyrometallurgy.";
    QTest::newRow("dismantling") << QStringList{"Dyes"}
                                 << "Still to answer: thermal treatment, mechanical treatment and pyrometallurgy.";
    // When pyrometallurgy is the last question left, the text adds why it cannot be left out.
    QTest::newRow("all but pyrometallurgy")
        << QStringList{"Dno", "Tyes", "Mno"}
        << "Still to answer: pyrometallurgy. A route without pyrometallurgy is not accepted.";
    QTest::newRow("process 2") << QStringList{"Dno", "Tyes", "Mno", "Pyes"} << "Recycling process 2";
    QTest::newRow("process 1 with slag") << QStringList{"Dno", "Tno", "Myes", "Pyes", "Checkboxslag"}
                                         << "Recycling process 1";
}

// The route is named, or what is missing said, as the answers change.
void ProcessTest::namesTheRouteBeforeOk()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, status);
    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    auto* label = window.findChild<QLabel*>(QStringLiteral("labelRouteStatus"));
    QVERIFY(label);
    QCOMPARE(label->text(), status);
    // The text changes in length with the answers, so the label has to grow with it and still fit
    // inside the window.
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(window.rect().contains(label->geometry()));
    QVERIFY(messages.isEmpty());
}

void ProcessTest::explanationLink()
{
    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* link = window.findChild<QLabel*>("linkLabel1");
    QVERIFY(link);
    QCOMPARE(link->parentWidget()->objectName(), QStringLiteral("panelPyro"));
    QCOMPARE(link->pos(), LayoutScale::application().point(36, 28));
    QCOMPARE(link->size(), link->sizeHint());
    QCOMPARE(link->font(), window.font());
    QVERIFY(link->text().contains(QStringLiteral(">Explanation</a>")));

    // Greyed like the other controls while it cannot be used, in the link
    // colour once it can.
    const auto linkColour = [link] {
        // Reads the colour from the drawn link, and anew at each call, so the same lambda serves
        // before and after the link is enabled.
        return mostDrawnColour(drawnColours(*link, link->rect()),
                                           link->palette().color(QPalette::Window).rgba());
    };
    QVERIFY(!link->isEnabled());
    QCOMPARE(linkColour(), link->palette().color(QPalette::Disabled, QPalette::WindowText));

    // Two answers do not open the last panel yet, so the click on the link must stay without
    // effect.
    clickAll(window, {"Dno", "Tno"});
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QVERIFY(messages.isEmpty());

    // The answer to the mechanical question opens panelPyro, and with it the link inside.
    click(window, "Mno");
    QCOMPARE(linkColour(), link->palette().color(QPalette::Active, QPalette::Link));
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(messages, QStringList{"Currently, Pyrometallurgy is still needed before hydrometallurgy in order to "
                                   "remove undesired impurities. \n Therefore, Pyrometallurgy must be selected!"});
    // The explanation is a message and nothing more: the window stays open and no route is
    // confirmed.
    QVERIFY(window.isVisible());
    QVERIFY(confirmed.isEmpty());
}

void ProcessTest::diagramBase()
{
    // The 21 strokes drawn before any answer, in drawing order. Tracks run at y = 95 through a
    // step and at y = 240 past it, and bars join the two. Bars go 5 beyond the centre line of the
    // track they turn into, to y = 90 or y = 245, so that the corner is filled. Ds7, Th6, Me6 and
    // Sl2 are missing because they appear in green alone.
    const struct {
        const char* name;
        QPoint from;
        QPoint to;
        StrokeEnd end;
        const char* colour;
    } base[] = {
        {"Ds1", {115, 240}, {160, 240}, StrokeEnd::Arrow, "black"},
        {"Ds2", {160, 240}, {160, 90}, StrokeEnd::Plain, "gray"},
        {"Ds3", {160, 95}, {190, 95}, StrokeEnd::Arrow, "gray"},
        {"Ds4", {160, 240}, {370, 240}, StrokeEnd::Arrow, "gray"},
        {"Ds5", {290, 95}, {330, 95}, StrokeEnd::Plain, "gray"},
        {"Ds6", {330, 90}, {330, 245}, StrokeEnd::Plain, "gray"},
        {"Th1", {370, 240}, {370, 90}, StrokeEnd::Plain, "gray"},
        {"Th2", {370, 95}, {400, 95}, StrokeEnd::Arrow, "gray"},
        {"Th3", {370, 240}, {550, 240}, StrokeEnd::Arrow, "gray"},
        {"Th4", {485, 95}, {510, 95}, StrokeEnd::Plain, "gray"},
        {"Th5", {510, 90}, {510, 245}, StrokeEnd::Plain, "gray"},
        {"Me1", {550, 240}, {550, 90}, StrokeEnd::Plain, "gray"},
        {"Me2", {550, 95}, {580, 95}, StrokeEnd::Arrow, "gray"},
        {"Me3", {550, 240}, {750, 240}, StrokeEnd::Arrow, "gray"},
        {"Me4", {680, 95}, {710, 95}, StrokeEnd::Plain, "gray"},
        {"Me5", {710, 90}, {710, 245}, StrokeEnd::Plain, "gray"},
        {"Py1", {750, 240}, {750, 90}, StrokeEnd::Plain, "gray"},
        {"Py2", {750, 95}, {780, 95}, StrokeEnd::Arrow, "gray"},
        {"Py3", {750, 240}, {1005, 240}, StrokeEnd::Arrow, "gray"},
        {"Py4", {910, 95}, {1005, 95}, StrokeEnd::Arrow, "gray"},
        {"Sl1", {950, 95}, {950, 245}, StrokeEnd::Plain, "gray"},
    };
    // Empty answers leave the base alone, so its length can be compared with the table before the
    // strokes are indexed together.
    const std::vector<DiagramLine> lines = diagramLines({});
    QCOMPARE(lines.size(), std::size(base));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(stroke(lines[i]), QString::fromLatin1(base[i].name) + ' ' + base[i].colour);
        QCOMPARE(lines[i].from, base[i].from);
        QCOMPARE(lines[i].to, base[i].to);
        QCOMPARE(lines[i].end, base[i].end);
    }
}

void ProcessTest::diagramHighlights_data()
{
    QTest::addColumn<QString>("dismantling");
    QTest::addColumn<QString>("thermal");
    QTest::addColumn<QString>("mechanical");
    QTest::addColumn<bool>("pyrometallurgy");
    QTest::addColumn<bool>("slag");
    QTest::addColumn<QStringList>("highlights");

    // The order is part of the expectation, as later strokes cover earlier ones. Ds4 is repainted
    // gray along y = 240 from x = 160 to 370, and Ds7 then covers its last part, from 330 on, in
    // green.
    const QStringList dismantlingYes = {"Ds1 green", "Ds2 green", "Ds3 green", "Ds4 gray",
                                        "Ds5 green", "Ds6 green", "Ds7 green"};
    // Here the green Ds4 comes last, so that it runs unbroken over the foot of the gray bar Ds6 at
    // x = 330.
    const QStringList dismantlingNo = {"Ds1 green", "Ds2 gray", "Ds3 gray", "Ds5 gray", "Ds6 gray", "Ds4 green"};
    const QStringList thermalYes = {"Th1 green", "Th2 green", "Th3 gray", "Th4 green", "Th5 green", "Th6 green"};
    const QStringList thermalNo = {"Th1 gray", "Th2 gray", "Th4 gray", "Th5 gray", "Th3 green"};
    const QStringList mechanicalYes = {"Me1 green", "Me2 green", "Me3 gray", "Me4 green", "Me5 green", "Me6 green"};
    const QStringList mechanicalNo = {"Me1 gray", "Me2 gray", "Me4 gray", "Me5 gray", "Me3 green"};
    const QStringList pyroYes = {"Py1 green", "Py2 green", "Py3 gray", "Py4 green"};
    const QStringList slagTicked = {"Sl1 green", "Sl2 green"};

    QTest::newRow("nothing answered") << "" << "" << "" << false << false << QStringList{};
    QTest::newRow("dismantling yes") << "yes" << "" << "" << false << false << dismantlingYes;
    QTest::newRow("dismantling no") << "no" << "" << "" << false << false << dismantlingNo;
    QTest::newRow("thermal yes") << "yes" << "yes" << "" << false << false << dismantlingYes + thermalYes;
    QTest::newRow("thermal no") << "yes" << "no" << "" << false << false << dismantlingYes + thermalNo;
    QTest::newRow("mechanical yes") << "no" << "no" << "yes" << false << false
                                    << dismantlingNo + thermalNo + mechanicalYes;
    QTest::newRow("mechanical no") << "no" << "yes" << "no" << false << false
                                   << dismantlingNo + thermalYes + mechanicalNo;
    // The routes in these names are the process numbers shown to the user and not the codes: no,
    // no and no before pyrometallurgy is code 1, process 3.
    QTest::newRow("route 3 with slag") << "no" << "no" << "no" << true << true
                                       << dismantlingNo + thermalNo + mechanicalNo + pyroYes + slagTicked;
    QTest::newRow("route 4 without slag") << "yes" << "yes" << "yes" << true << false
                                          << dismantlingYes + thermalYes + mechanicalYes + pyroYes;
    QTest::newRow("route 1 with slag") << "yes" << "no" << "yes" << true << true
                                       << dismantlingYes + thermalNo + mechanicalYes + pyroYes + slagTicked;
}

void ProcessTest::diagramHighlights()
{
    QFETCH(QString, dismantling);
    QFETCH(QString, thermal);
    QFETCH(QString, mechanical);
    QFETCH(bool, pyrometallurgy);
    QFETCH(bool, slag);
    QFETCH(QStringList, highlights);
    const DiagramAnswers answers{answer(dismantling), answer(thermal), answer(mechanical), pyrometallurgy, slag};
    const std::vector<DiagramLine> lines = diagramLines(answers);
    const std::vector<DiagramLine> base = diagramLines({});
    QVERIFY(lines.size() >= base.size());
    QStringList drawn;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The strokes up to the length of the base have to be the base unchanged; those after it
        // are the highlights. Answers thus paint over the base and do not replace parts of it.
        if (i < base.size()) {
            QCOMPARE(stroke(lines[i]), stroke(base[i]));
        } else {
            drawn << stroke(lines[i]);
        }
    }
    QCOMPARE(drawn, highlights);
}

void ProcessTest::diagramGeometryOfTheGreenOnlySegments()
{
    // Yes to everything, with slag, is the set of answers that brings out all four of these
    // segments at once.
    const auto lines = diagramLines({true, true, true, true, true});
    const struct {
        Segment segment;
        QPoint from;
        QPoint to;
    } backs[] = {
        {Segment::Ds7, {330, 240}, {370, 240}},
        {Segment::Th6, {510, 240}, {550, 240}},
        {Segment::Me6, {710, 240}, {750, 240}},
        {Segment::Sl2, {950, 240}, {1005, 240}},
    };
    for (const auto& back : backs) {
        // The base does not hold these segments, so the first match is the green stroke. Each
        // leads from a step's outgoing bar along y = 240 to where the path goes on, as Ds7 does
        // from x = 330 to 370.
        const auto line = std::ranges::find(lines, back.segment, &DiagramLine::segment);
        QVERIFY(line != lines.end());
        QCOMPARE(line->from, back.from);
        QCOMPARE(line->to, back.to);
        QCOMPARE(line->end, StrokeEnd::Arrow);
    }
}

void ProcessTest::paintedDiagram()
{
    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Turns design coordinates into window pixels, so the points below can be read off the
    // coordinates in diagramBase().
    const QTransform toPixels = LayoutScale::application().transform();
    const QColor black(0, 0, 0);
    const QColor gray(128, 128, 128);
    const QColor green(0, 128, 0);
    QImage image;
    // Holds image by reference, so it reads from the latest grab; after a click a new one has to
    // be taken before the points are checked.
    const auto at = [&](int x, int y) { return image.pixelColor(toPixels.map(QPointF(x, y)).toPoint()); };

    image = window.grab().toImage();
    // The points lie on Ds1, Ds2, Ds4, Sl1 and Py3 in turn. Ds1 is the one stroke that is black
    // before an answer.
    QCOMPARE(at(135, 240), black);
    QCOMPARE(at(160, 170), gray);
    QCOMPARE(at(350, 240), gray);
    QCOMPARE(at(950, 170), gray);
    QCOMPARE(at(980, 240), gray);

    click(window, "Dyes");
    image = window.grab().toImage();
    QCOMPARE(at(135, 240), green);
    QCOMPARE(at(160, 170), green);
    QCOMPARE(at(330, 170), green);
    // Both points are on the track y = 240, one on each side of the bar at x = 330. Under the step
    // the track stays gray, and behind it Ds7 has painted it green.
    QCOMPARE(at(250, 240), gray);
    QCOMPARE(at(350, 240), green);

    click(window, "Dno");
    image = window.grab().toImage();
    QCOMPARE(at(160, 170), gray);
    QCOMPARE(at(330, 170), gray);
    QCOMPARE(at(250, 240), green);
    // Where the track crosses the foot of the bar Ds6, the green track has to lie on top of the
    // gray bar.
    QCOMPARE(at(330, 240), green);
    QCOMPARE(at(350, 240), green);

    clickAll(window, {"Tno", "Myes", "Pyes", "Checkboxslag"});
    image = window.grab().toImage();
    // Gray shows the parts left out: the way up to the thermal step at x = 370, and the tracks
    // below the mechanical and pyrometallurgy steps at x = 630 and 850.
    QCOMPARE(at(370, 170), gray);
    QCOMPARE(at(450, 240), green);
    QCOMPARE(at(510, 240), green);
    QCOMPARE(at(550, 170), green);
    QCOMPARE(at(630, 240), gray);
    QCOMPARE(at(730, 240), green);
    QCOMPARE(at(750, 170), green);
    QCOMPARE(at(850, 240), gray);
    QCOMPARE(at(950, 170), green);
    // Sl2 covers the end of the gray Py3, which occupies the same track from x = 750 to 1005.
    QCOMPARE(at(980, 240), green);
    QCOMPARE(at(960, 95), green);

    // Uncovering the window repaints the same picture.
    const QImage answered = image;
    // The picture has to come from the answers each time it is painted, and not from what was on
    // the screen before.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.grab().toImage(), answered);

    // Clearing the tick has to take the green away again, which shows that no old stroke is left
    // in the picture.
    click(window, "Checkboxslag");
    image = window.grab().toImage();
    QCOMPARE(at(950, 170), gray);
    QCOMPARE(at(980, 240), gray);
}

void ProcessTest::diagramCornersAreSquare_data()
{
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font one and a half times larger") << 1.5;
}

// Where the path turns between a bar and a track, the outer corner is
// filled: the stroke's edges meet there, with no step of half a pen width.
void ProcessTest::diagramCornersAreSquare()
{
    QFETCH(double, fontFactor);
    // Stands before the window, so it is in place when the window is built and goes after the
    // window is gone.
    const ScaledApplicationFont scaledFont(fontFactor);

    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Together these answers make the path turn at all eleven corners in the table.
    clickAll(window, {"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag"});
    const QImage image = window.grab().toImage();
    // The scale is taken from the window's own font, so the points follow the layout in both rows.
    const QTransform toPixels = LayoutScale::forFont(window.font()).transform();
    const QColor green(0, 128, 0);
    // Each corner's bar in design pixels, and on which side of it and at
    // which track the path turns; the point tested lies inside the corner,
    // a quarter of the pen width from both outer edges.
    const struct {
        const char* corner;
        double barX;
        double side;
        double trackY;
        double outward;
    } corners[] = {
        {"up into dismantling", 160, -1, 95, -1},  {"out of dismantling", 330, 1, 95, -1},
        {"down from dismantling", 330, 1, 240, 1}, {"up into thermal", 370, -1, 95, -1},
        {"out of thermal", 510, 1, 95, -1},        {"down from thermal", 510, 1, 240, 1},
        {"up into mechanical", 550, -1, 95, -1},   {"out of mechanical", 710, 1, 95, -1},
        {"down from mechanical", 710, 1, 240, 1},  {"up into pyrometallurgy", 750, -1, 95, -1},
        {"slag down to mineral", 950, 1, 240, 1},
    };
    // A stroke reaches half a pen width from its centre line. A point a quarter away from it is
    // therefore another quarter inside the edge, which leaves room for rounding to whole pixels.
    // With a pen 8 wide, the point would be 2 left of the bar's centre line and 2 above the
    // track's at an upper left corner.
    const double inside = diagramPenWidth / 2.0 - diagramPenWidth / 4.0;
    for (const auto& corner : corners) {
        const QPointF design(corner.barX + corner.side * inside, corner.trackY + corner.outward * inside);
        // The corner's name is put on both sides, so that a failure tells which corner it was. The
        // QString() around each side gives the macro two values of the same type, even where
        // joining strings yields a builder object.
        QCOMPARE(QString(QString::fromLatin1(corner.corner) + ": " + image.pixelColor(toPixels.map(design).toPoint()).name()),
                 QString(QString::fromLatin1(corner.corner) + ": " + green.name()));
    }
}

void ProcessTest::underlinesEndWithTheWords_data()
{
    QTest::addColumn<double>("fontFactor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    // The three labels whose first line ends in a blank, at both font sizes, make six rows.
    for (const double factor : {1.0, 1.5}) {
        const QByteArray font = factor == 1.0 ? "default font" : "font 1.5 times larger";
        QTest::addRow("%s, pack", font.constData()) << factor << "label1" << "Vantrel";
        QTest::addRow("%s, thermal", font.constData()) << factor << "label9" << "Thermal";
        QTest::addRow("%s, mechanical", font.constData()) << factor << "label10" << "Mechanical";
    }
}

// The step names keep the blank at the end of their first line, but the
// underline runs under the word alone: the longest dark run of pixels in the
// first line, which is its underline, is as long as the word.
void ProcessTest::underlinesEndWithTheWords()
{
    QFETCH(double, fontFactor);
    QFETCH(QString, name);
    QFETCH(QString, word);
    const ScaledApplicationFont scaledFont(fontFactor);

    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    // Without the blank before the line break there would be nothing to tell apart, so the test
    // first makes sure that it is there.
    QVERIFY(label->text().startsWith(word + QStringLiteral(" \n")));
    const QImage image = label->grab().toImage();
    int longest = 0;
    // The label has two lines, so its upper half holds the first one, and the underline of the
    // second cannot be mistaken for it.
    for (int y = 0; y < image.height() / 2; ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A pixel darker than 96 extends the run, and a lighter one starts it again at 0. The
            // strokes of the letters give short runs, the underline one long run.
            run = qGray(image.pixel(x, y)) < 96 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    const QFontMetrics metrics(label->font());
    const int wordWidth = metrics.horizontalAdvance(word);
    const int blank = metrics.horizontalAdvance(u' ');
    // Half a blank either way is allowed for slanted letters and rounding. With a word of 60 px
    // and a blank of 6, lengths from 57 to 63 pass, while an underline that ran on under the blank
    // would be 66 and fail.
    QVERIFY2(longest >= wordWidth - blank / 2 && longest <= wordWidth + blank / 2,
             qPrintable(QStringLiteral("underline %1 px under a word of %2 px, a blank %3 px")
                            .arg(longest)
                            .arg(wordWidth)
                            .arg(blank)));
}

void ProcessTest::messageBoxLook_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("text");
    // Kept as an int, so that the table does not need the icon type registered as a column type.
    QTest::addColumn<int>("icon");
    QTest::newRow("route") << QStringList{"Dno", "Tno", "Myes", "Pyes", "buttonOk"}
                           << QStringLiteral("Recycling process 1") << int(QMessageBox::Information);
    QTest::newRow("rejected route") << QStringList{"Dno", "Tno", "Myes", "buttonOk"}
                                    << QStringLiteral("This process is still under development!\nPlease re-select!")
                                    << int(QMessageBox::Warning);
    // This row has no buttonOk among its clicks, which tells the test to open the box through the
    // link. The answer Myes is enough to enable it.
    QTest::newRow("explanation") << QStringList{"Dno", "Tno", "Myes"}
                                 << QStringLiteral("Currently, Pyrometallurgy is still needed before hydrometallurgy "
                                                   "in order to remove undesired impurities.\nTherefore, "
                                                   "Pyrometallurgy must be selected!")
                                 << int(QMessageBox::Information);
}

// The real box: the window's title, the icon of its kind, no minimise or
// maximise button, no line starting with a blank, and room for its text.
void ProcessTest::messageBoxLook()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, text);
    QFETCH(int, icon);
    // The real box is the subject here, so the recorder from init() has to go before the first
    // click.
    setMessagePresenter({});
    ProcessWindow window(std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickAll(window, clicks);
    if (!clicks.contains(QStringLiteral("buttonOk"))) {
        auto* link = window.findChild<QLabel*>("linkLabel1");
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowTitle(), window.windowTitle());
    QCOMPARE(int(box->icon()), icon);
    QVERIFY(!box->iconPixmap().isNull());
    const Qt::WindowFlags flags = box->windowFlags();
    // CustomizeWindowHint turns off the default title bar buttons, so that the absence of the
    // minimise and maximise hints counts; the close button then has to be asked for by name.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(box->text(), text);
    // The texts handed over can have blanks around their line breaks, which would show as an
    // indented second line.
    for (const QString& line : box->text().split(u'\n')) {
        QCOMPARE(line, line.trimmed());
    }
    // Every line of the text shows whole, beside the icon and above OK.
    QLabel* label = nullptr;
    QLabel* iconLabel = nullptr;
    // The box does not hand out its labels, so they are told apart by content: one has the box's
    // text, the other a pixmap.
    for (QLabel* child : box->findChildren<QLabel*>()) {
        if (child->text() == box->text()) {
            label = child;
        } else if (!child->pixmap().isNull()) {
            iconLabel = child;
        }
    }
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    // One line more than there are line breaks: the refusal has one break and needs the height of
    // two lines.
    QVERIFY(label->height() >= metrics.lineSpacing() * int(box->text().count(u'\n') + 1));
    // Covers lines wrapped at the width the label was given, which counting the line breaks leaves
    // out.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(iconLabel);
    QVERIFY(iconLabel->isVisible());
    QVERIFY(!iconLabel->geometry().intersects(label->geometry()));
    QVERIFY(box->rect().contains(label->geometry()));
    // Dismisses the box while the window it belongs to is still there.
    box->button(QMessageBox::Ok)->click();
}

// After the explanation, the next Enter presses OK.
void ProcessTest::enterAfterTheExplanationPressesOk()
{
    ProcessWindow window(std::nullopt);
    listen(window);
    window.show();
    // The key at the end goes to the focused widget, and there is one only while a window of the
    // application is active, so being exposed is not enough here.
    QVERIFY(madeActive(window));
    clickAll(window, {"Dno", "Tno", "Myes", "Pyes"});
    auto* link = window.findChild<QLabel*>("linkLabel1");
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(QStringLiteral("Currently, Pyrometallurgy")));
    // Sent to whatever has the focus after the click on the link, and not to "OK" directly, since
    // where Enter ends up is what is being tested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The explanation stays first in the list and the process name follows it, so Enter led to one
    // further message and did not open the explanation again.
    QCOMPARE(messages, (QStringList{messages.first(), QStringLiteral("Recycling process 1")}));
    QCOMPARE(confirmed, QList<Route>{(Route{4, false, DismantlingLevel::None})});
}

QTEST_MAIN(ProcessTest)

#include "process_test.moc"
