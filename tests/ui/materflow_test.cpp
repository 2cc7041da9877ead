/*
 * Builds the material flow window from hand-made scenarios and compares its controls, pixels and
 * clipboard contents with tables of expected values. Test methods that have a matching _data
 * method run once for each of its rows, and each run builds its own window, so no state passes
 * between them except through the application font and the clipboard. Expected positions are given
 * in design pixels relative to the parent widget and go through LayoutScale before they are
 * compared. Flow figures are read back as displayed text, found by object name. The window fills
 * its boxes only once it has been shown, so tests of flow values call show first, while tests of
 * fixed layout can leave the window hidden.
 */
#include "model/elements.h"
#include "model/flow.h"
#include "model/scenario.h"
#include "model/wording.h"
#include "payload.h"
#include "ui/desktop/scaling.h"
#include "ui/look/texts.h"
#include "ui/widgets/grids.h"
#include "ui/windows/materialflowwindow.h"
#include "window_helpers.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

using namespace vantrelrec;

namespace {

// The three pen colours of the diagram: green for collected, blue for recycled and red for lost,
// as the legend rows in arrows_data pair them. Pixels are compared for equality, so a change of
// shade in the window has to be repeated here.
const QColor green(0, 128, 0);
const QColor blue(30, 144, 255);
const QColor red(255, 69, 0);

// Route 7 with dismantling to module level and the slag going on: every step
// panel is shown.
Scenario everyStep()
{
    // No mass is set, so the element grid has no rows and the boxes stay empty. That suits tests
    // of layout, where every panel must be visible but no figures are wanted.
    Scenario state;
    state.route.code = 7;
    state.route.dismantling = static_cast<DismantlingLevel>(1);
    state.route.slagToMineralHydro = true;
    return state;
}

// One element of the pack with a mass on a route.
Scenario oneElement(int element, double mass, int code, int dismantling, bool slag)
{
    // Masses not set here keep their default, which gives no grid row, so the window lists exactly
    // this element in row 0. The index is the model's element number: 5 is Co, 6 is Ni and 11 is
    // Si, as the labels in thirteenRows show. It is used unchecked and must lie within the masses
    // array.
    Scenario state;
    state.pack.masses[static_cast<std::size_t>(element)] = mass;
    state.route.code = code;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    state.route.slagToMineralHydro = slag;
    return state;
}

// The step panels of the diagram, by FlowPanel.
const std::array<QString, flowPanelCount> stepPanels = {"panelDismantle", "panelThermal", "panelMechanical",
                                                        "panelPyro",      "panelnmHydro", "panelmHydro"};

// The 16 object names are matched letter for letter, so their uneven capitals have to stay:
// "textBoxthermalcollected" and "textBoxThermallost" belong to the same step.
const QStringList allBoxes = {
    "textBoxinput", "textBoxDismantlelost", "textBoxDismantlerecycled", "textBoxthermalcollected",
    "textBoxThermallost", "textBoxmechanicalcollected", "textBoxMechanicallost", "textBoxMechanicalrecycled",
    "textBoxpyrocollected", "textBoxpyrolost", "textBoxnmHydrocollected", "textBoxnmHydrolost",
    "textBoxnmHydrorecycled", "textBoxmHydrocollected", "textBoxmHydrolost", "textBoxmHydrorecycled",
};

// One label for each box except the input, so 15 against 16 boxes. The spellings "labelDismatlost"
// and "labelDismaltrecycled" are the real object names, and correcting them only here would make
// the lookups fail.
const QStringList allPercentLabels = {
    "labelDismatlost", "labelDismaltrecycled", "labelThermalcollected", "labelThermallost",
    "labelMechanicalcollected", "labelMechanicallost", "labelMechanicalrecycled", "labelPyrocollected",
    "labelPyrolost", "labelnmHydrocollected", "labelnmHydrolost", "labelnmHydrorecycled", "labelmHydrocollected",
    "labelmHydrolost", "labelmHydrorecycled",
};

// The diagram's boxes in the order a copied flow lists them: the step label,
// the quantity, the box and its percentage label (none for the input).
struct CopiedBox {
    // Object name of the label whose visibility decides whether the row is copied and whose text
    // becomes the first cell.
    const char* stepLabel;
    // Literal text expected in the second cell of the copied row; it is not read from the window.
    const char* quantity;
    const char* box;
    // Null means the row ends after the mass, which gives three cells instead of four.
    const char* percent;
};

// The order is part of the expected result, because the copied rows are compared in this sequence.
// It is not the order of allBoxes: mechanical treatment lists recycled before lost here, while
// dismantling lists lost first. Names are kept as plain character pointers so that the table can
// be constexpr, and they become QString at each use.
constexpr std::array<CopiedBox, 16> copiedBoxes = {{
    {"label1", "input", "textBoxinput", nullptr},
    {"labelDismantle", "lost", "textBoxDismantlelost", "labelDismatlost"},
    {"labelDismantle", "recycled", "textBoxDismantlerecycled", "labelDismaltrecycled"},
    {"labelThermal", "collected", "textBoxthermalcollected", "labelThermalcollected"},
    {"labelThermal", "lost", "textBoxThermallost", "labelThermallost"},
    {"labelMechanical", "collected", "textBoxmechanicalcollected", "labelMechanicalcollected"},
    {"labelMechanical", "recycled", "textBoxMechanicalrecycled", "labelMechanicalrecycled"},
    {"labelMechanical", "lost", "textBoxMechanicallost", "labelMechanicallost"},
    {"labelPyro", "collected", "textBoxpyrocollected", "labelPyrocollected"},
    {"labelPyro", "lost", "textBoxpyrolost", "labelPyrolost"},
    {"labelnmHydro", "collected", "textBoxnmHydrocollected", "labelnmHydrocollected"},
    {"labelnmHydro", "recycled", "textBoxnmHydrorecycled", "labelnmHydrorecycled"},
    {"labelnmHydro", "lost", "textBoxnmHydrolost", "labelnmHydrolost"},
    {"labelmHydro", "collected", "textBoxmHydrocollected", "labelmHydrocollected"},
    {"labelmHydro", "recycled", "textBoxmHydrorecycled", "labelmHydrorecycled"},
    {"labelmHydro", "lost", "textBoxmHydrolost", "labelmHydrolost"},
}};

// Every box the diagram shows, as the rows its copy lists: the step label on
// one line, the quantity, the mass and its percentage.
QList<QStringList> shownFlowRows(const MaterialFlowWindow& window)
{
    // Call this only after the window has been shown. isVisible also depends on the ancestors, so
    // in a hidden window every step would be skipped and the list would come back empty.
    QList<QStringList> rows;
    for (const CopiedBox& copied : copiedBoxes) {
        // Boxes of one step share a step label, so hiding a panel drops all of that step's rows
        // together.
        auto* step = window.findChild<QLabel*>(QString::fromLatin1(copied.stepLabel));
        if (!step->isVisible()) {
            continue;
        }
        // The labels break their text over two lines, and simplified turns the break and the
        // spaces around it into one space: "Thermal \ntreatment" becomes "Thermal treatment",
        // which keeps the cell on one line.
        QStringList row = {step->text().simplified(), QString::fromLatin1(copied.quantity),
                           boxText(window, QString::fromLatin1(copied.box))};
        if (copied.percent) {
            row.append(labelText(window, QString::fromLatin1(copied.percent)));
        }
        rows.append(row);
    }
    return rows;
}

QAction* actionOf(const MaterialFlowWindow& window, const char* name)
{
    // The copy actions are children of the grid, not of the window's menu or toolbar, so the
    // search starts at the grid. The result is null when no action has that object name.
    return gridOf(window)->findChild<QAction*>(QString::fromLatin1(name));
}

QRect design(const QRect& rect)
{
    // Converts a rectangle in design pixels to the pixels expected under the current application
    // font. The position stays relative to the same parent; only the scale changes.
    return LayoutScale::application().rect(rect.x(), rect.y(), rect.width(), rect.height());
}

}  // namespace

// Qt Test finds the tests through the private slots and pairs each one with the slot of the same
// name plus "_data". A renamed test therefore needs its data slot renamed with it, or QFETCH finds
// no columns.
class MaterialFlowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and for data-driven tests after each row, even
    // when the test failed part way through.
    void cleanup();

    void windowControls_data();
    void windowControls();
    void fonts_data();
    void fonts();
    void elementGrid();
    void stepLabels_data();
    void stepLabels();
    void stepBoxes_data();
    void stepBoxes();
    void arrows_data();
    void arrows();
    void oneArrowIntoMetalHydrometallurgy_data();
    void oneArrowIntoMetalHydrometallurgy();
    void panelPlacements_data();
    void panelPlacements();
    void thirteenRows();
    void tinyMassHasARow();
    void firstRowShownAtOnce();
    void cobaltRecyclingProcess1_data();
    void cobaltRecyclingProcess1();
    void selectedRowUpdatesEveryBox_data();
    void selectedRowUpdatesEveryBox();
    void arrowKeyChangesElement();
    void nothingComputedWithoutRows();
    void copyActionsOfTheGrid();
    void copyShownFlow_data();
    void copyShownFlow();
};


void MaterialFlowTest::cleanup()
{
    // A window left open by one run could keep the focus or the active state that the keyboard and
    // clipboard tests of the next run depend on.
    closeOpenWindows();
}

void MaterialFlowTest::windowControls_data()
{
    QTest::addColumn<QString>("name");
    // Object name of the direct parent; "materflow" is the window itself. Since the geometry is
    // relative to this parent, a control moved to another panel needs both columns changed.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");  // an empty size: sized to the text
    QTest::newRow("heading") << "label17" << "materflow"
                             << "Material flow in recycling process for the selected element " << QRect(8, 9, 0, 0);
    QTest::newRow("grid") << "dataGridView1" << "materflow" << "" << QRect(12, 32, 125, 355);
    // Design coordinates nest: the input box at (18, 32) lies in panel2, which stands at (3, 38)
    // in panel1, which stands at (143, 32) in the window. The box therefore starts at (164, 102)
    // in the window before scaling.
    QTest::newRow("drawing area") << "panel1" << "materflow" << "" << QRect(143, 32, 1229, 516);
    QTest::newRow("legend") << "label6" << "panel1" << "Legend :" << QRect(3, 348, 0, 0);
    QTest::newRow("collected") << "label3" << "panel1" << "Collected for further treatment" << QRect(55, 384, 0, 0);
    QTest::newRow("recycled") << "label4" << "panel1" << "Recycled in process" << QRect(55, 414, 0, 0);
    QTest::newRow("lost") << "label5" << "panel1" << "Lost in process" << QRect(55, 444, 0, 0);
    QTest::newRow("input panel") << "panel2" << "panel1" << "" << QRect(3, 38, 120, 115);
    QTest::newRow("input caption") << "label2" << "panel2" << "Input weight (g)" << QRect(3, 13, 0, 0);
    QTest::newRow("input box") << "textBoxinput" << "panel2" << "" << QRect(18, 32, 80, 20);
}

void MaterialFlowTest::windowControls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    // A default scenario is enough, because these controls are there whatever the route or the
    // masses. The window is never shown, so the sizes checked below are those its constructor set.
    MaterialFlowWindow window(Scenario{});
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(window.windowTitle(), QStringLiteral("Detailed material flow: ") + toQString(scenarioDescription(Scenario{})));
    QCOMPARE(window.size(), scale.size(1384, 556));

    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    // The grid and the panels match neither cast, so for them only parent and geometry are checked
    // and the empty text in their rows is not used.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), text);
        QVERIFY(box->isReadOnly());
        // With click focus a box can be clicked to select and copy its figure, but the Tab key
        // passes over it.
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QVERIFY(box->alignment().testFlag(Qt::AlignRight));
    }
    // A rectangle with zero width or height counts as empty, so QRect(8, 9, 0, 0) checks only the
    // position and expects the size the label asks for. Fixed pixel sizes for such labels would
    // depend on the installed font.
    if (geometry.size().isEmpty()) {
        QCOMPARE(control->pos(), scale.point(geometry.x(), geometry.y()));
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), design(geometry));
    }
}

void MaterialFlowTest::fonts_data()
{
    // The family column chooses which branch of the test runs; it is the designed face, not
    // necessarily the one the machine displays.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("heading") << "label17" << "Microsoft Sans Serif" << 12.0 << false;
    QTest::newRow("legend") << "label6" << "Microsoft Sans Serif" << 9.75 << false;
    QTest::newRow("collected") << "label3" << "Microsoft Sans Serif" << 9.75 << false;
    QTest::newRow("recycled") << "label4" << "Microsoft Sans Serif" << 9.75 << false;
    QTest::newRow("lost") << "label5" << "Microsoft Sans Serif" << 9.75 << false;
    QTest::newRow("input caption") << "label2" << "Microsoft Sans Serif" << 9.75 << false;
    QTest::newRow("battery pack") << "label1" << "Arial Narrow" << 14.25 << true;
    QTest::newRow("dismantling") << "labelDismantle" << "Arial Narrow" << 14.25 << false;
    QTest::newRow("thermal") << "labelThermal" << "Arial Narrow" << 14.25 << false;
    QTest::newRow("mechanical") << "labelMechanical" << "Arial Narrow" << 14.25 << false;
    QTest::newRow("pyrometallurgy") << "labelPyro" << "Arial Narrow" << 14.25 << false;
    QTest::newRow("mineral") << "labelnmHydro" << "Arial Narrow" << 14.25 << false;
    QTest::newRow("metal") << "labelmHydro" << "Arial Narrow" << 14.25 << false;
}

void MaterialFlowTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(bool, underlined);
    MaterialFlowWindow window(Scenario{});
    // A QFont holds what was requested, while QFontInfo reports the face the system matched to it.
    // The checks below need both, since a request for a missing face succeeds without an error.
    const QFont font = window.findChild<QLabel*>(name)->font();
    if (family == QLatin1String("Microsoft Sans Serif")) {
        // The resolved face is compared with the one the helper reports, so this branch also
        // passes on a machine that displays a substitute for the designed sans serif.
        QCOMPARE(QFontInfo(font).family(), shownSansSerifFace());
    } else {
        // The designed narrow face where it is installed, else the first
        // stand-in that is.
        QCOMPARE(family, QStringLiteral("Arial Narrow"));
        // The requested list must hold exactly one face, the one already chosen as available, so
        // that the choice is not left to the system's own font substitution.
        QCOMPARE(font.families(), QStringList{narrowFace()});
        QCOMPARE(QFontInfo(font).family(), narrowFace());
    }
    // The point size is expected unscaled. Layout scaling applies to positions and sizes in
    // pixels, and scaling the points too would enlarge the text twice.
    QCOMPARE(font.pointSizeF(), pointSize);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QCOMPARE(font.underline(), underlined);
}

void MaterialFlowTest::elementGrid()
{
    // One element with a mass gives the grid a row, so that item(0, 0) further down exists.
    MaterialFlowWindow window(oneElement(5, 1000, 4, 0, false));
    QTableWidget* grid = gridOf(window);
    QCOMPARE(grid->columnCount(), 1);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Element"));
    // The column's name is stored under its own role, apart from the visible header text, so the
    // two are checked separately even though they read the same here.
    QCOMPARE(grid->horizontalHeaderItem(0)->data(gridColumnNameRole).toString(), QStringLiteral("Element"));
    QCOMPARE(grid->columnWidth(0), LayoutScale::application().x(80));
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
    // Rows keep the order of the element numbers. Sorting by a click on the header would break
    // that, and other tests rely on it when they address rows by number.
    QVERIFY(!grid->isSortingEnabled());
    // isHidden tells whether the header was hidden on purpose. isVisible would be false here in
    // any case, because the window has not been shown.
    QVERIFY(!grid->verticalHeader()->isHidden());
    QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The header must be at least as tall as one line of its font, or the caption would be cut.
    QVERIFY(grid->horizontalHeader()->sizeHint().height() >= grid->horizontalHeader()->fontMetrics().height());
}

void MaterialFlowTest::stepLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("text");
    // The position is matched exactly but the size is a lower limit, because a label may grow when
    // its text needs more room than the design gave it.
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("dismantling") << "labelDismantle" << "panelDismantle" << "dismantling" << QRect(67, 104, 102, 25);
    QTest::newRow("thermal") << "labelThermal" << "panelThermal" << "Thermal \ntreatment" << QRect(124, 92, 84, 48);
    QTest::newRow("mechanical") << "labelMechanical" << "panelMechanical" << "Mechanical \ntreatment"
                                << QRect(105, 92, 103, 48);
    QTest::newRow("pyrometallurgy") << "labelPyro" << "panelPyro" << "Pyrometallurgy" << QRect(112, 104, 129, 25);
    QTest::newRow("mineral") << "labelnmHydro" << "panelnmHydro" << "Hydrometallurgy\n(mineral)"
                             << QRect(111, 93, 140, 48);
    QTest::newRow("metal") << "labelmHydro" << "panelmHydro" << "Hydrometallurgy\n(metal)" << QRect(0, 78, 140, 48);
}

void MaterialFlowTest::stepLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, panel);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    // Every panel is placed and shown on this route, so each row of the table finds its label
    // whichever step it belongs to.
    MaterialFlowWindow window(everyStep());
    auto* label = window.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), panel);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->frameShape(), QFrame::Panel);
    QCOMPARE(label->frameShadow(), QFrame::Sunken);
    // A child widget does not paint its own background unless this flag is set, so without it the
    // pale green of the palette checked next would not appear.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(192, 255, 192));
    // The arrows end on the design edges, and the text is never cut.
    QCOMPARE(label->pos(), design(geometry).topLeft());
    // The first limit keeps the label reaching the arrows drawn to its design edges, and the
    // second keeps the text whole under wider fonts. For labelPyro that means at least 129 by 25
    // design pixels, and more if its size hint is larger.
    QVERIFY(label->width() >= design(geometry).width() && label->height() >= design(geometry).height());
    QVERIFY(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height());

    // The battery label stands outside the step panels and is not in the table. These checks do
    // not depend on the row, so they repeat with the same result for each step.
    auto* battery = window.findChild<QLabel*>(QStringLiteral("label1"));
    QCOMPARE(battery->text(), QStringLiteral("Vantrel \nbattery pack"));
    QCOMPARE(battery->alignment(), Qt::AlignCenter);
    QCOMPARE(battery->frameShadow(), QFrame::Sunken);
    QCOMPARE(battery->pos(), LayoutScale::application().point(3, 55));
    QVERIFY(battery->width() >= battery->sizeHint().width() && battery->height() >= battery->sizeHint().height());
}

void MaterialFlowTest::stepBoxes_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("boxGeometry");
    QTest::addColumn<QString>("label");
    // Only a position, since a percentage label takes its size from its text. It lies just right
    // of the box: the dismantling box ends at x 83 + 50 = 133 and its label starts at 134.
    QTest::addColumn<QPoint>("labelPosition");
    QTest::newRow("dismantling lost") << "panelDismantle" << "textBoxDismantlelost" << QRect(83, 4, 50, 20)
                                      << "labelDismatlost" << QPoint(134, 8);
    QTest::newRow("dismantling recycled") << "panelDismantle" << "textBoxDismantlerecycled" << QRect(83, 203, 50, 20)
                                          << "labelDismaltrecycled" << QPoint(134, 206);
    QTest::newRow("thermal collected") << "panelThermal" << "textBoxthermalcollected" << QRect(3, 87, 60, 20)
                                       << "labelThermalcollected" << QPoint(64, 90);
    QTest::newRow("thermal lost") << "panelThermal" << "textBoxThermallost" << QRect(118, 4, 60, 20)
                                  << "labelThermallost" << QPoint(178, 7);
    QTest::newRow("mechanical collected") << "panelMechanical" << "textBoxmechanicalcollected"
                                          << QRect(3, 87, 60, 20) << "labelMechanicalcollected" << QPoint(65, 91);
    QTest::newRow("mechanical lost") << "panelMechanical" << "textBoxMechanicallost" << QRect(113, 4, 60, 20)
                                     << "labelMechanicallost" << QPoint(173, 8);
    QTest::newRow("mechanical recycled") << "panelMechanical" << "textBoxMechanicalrecycled"
                                         << QRect(113, 203, 60, 20) << "labelMechanicalrecycled" << QPoint(173, 206);
    QTest::newRow("pyro collected") << "panelPyro" << "textBoxpyrocollected" << QRect(3, 87, 60, 20)
                                    << "labelPyrocollected" << QPoint(64, 90);
    QTest::newRow("pyro lost") << "panelPyro" << "textBoxpyrolost" << QRect(146, 4, 60, 20) << "labelPyrolost"
                               << QPoint(207, 7);
    QTest::newRow("mineral collected") << "panelnmHydro" << "textBoxnmHydrocollected" << QRect(3, 87, 60, 20)
                                       << "labelnmHydrocollected" << QPoint(65, 90);
    QTest::newRow("mineral lost") << "panelnmHydro" << "textBoxnmHydrolost" << QRect(151, 4, 60, 20)
                                  << "labelnmHydrolost" << QPoint(212, 7);
    QTest::newRow("mineral recycled") << "panelnmHydro" << "textBoxnmHydrorecycled" << QRect(151, 203, 60, 20)
                                      << "labelnmHydrorecycled" << QPoint(212, 206);
    QTest::newRow("metal collected") << "panelmHydro" << "textBoxmHydrocollected" << QRect(75, 0, 60, 20)
                                     << "labelmHydrocollected" << QPoint(141, 3);
    QTest::newRow("metal lost") << "panelmHydro" << "textBoxmHydrolost" << QRect(234, 92, 60, 20)
                                << "labelmHydrolost" << QPoint(296, 95);
    QTest::newRow("metal recycled") << "panelmHydro" << "textBoxmHydrorecycled" << QRect(40, 206, 60, 20)
                                    << "labelmHydrorecycled" << QPoint(100, 209);
}

void MaterialFlowTest::stepBoxes()
{
    QFETCH(QString, panel);
    QFETCH(QString, box);
    QFETCH(QRect, boxGeometry);
    QFETCH(QString, label);
    QFETCH(QPoint, labelPosition);
    // No element has a mass, so this shows the state before any flow has been computed: empty
    // boxes beside labels that already read 0%.
    MaterialFlowWindow window(everyStep());
    auto* field = window.findChild<QLineEdit*>(box);
    QVERIFY(field);
    QCOMPARE(field->parentWidget()->objectName(), panel);
    QCOMPARE(field->geometry(), design(boxGeometry));
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    QVERIFY(field->alignment().testFlag(Qt::AlignRight));
    QCOMPARE(field->text(), QString());

    auto* percent = window.findChild<QLabel*>(label);
    QVERIFY(percent);
    QCOMPARE(percent->parentWidget()->objectName(), panel);
    QCOMPARE(percent->text(), QStringLiteral("0%"));
    QCOMPARE(percent->pos(), LayoutScale::application().point(labelPosition.x(), labelPosition.y()));
    // The size has to follow the text, because the same label later holds longer strings such as
    // "84.48%".
    QCOMPARE(percent->size(), percent->sizeHint());
}

void MaterialFlowTest::arrows_data()
{
    QTest::addColumn<QString>("panel");
    // Start and tip are in design pixels of the named panel, and their order gives the arrow's
    // direction. Swapping them would make the test look for the head at the wrong end.
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QColor>("colour");
    // False where another arrow of the same colour carries on from the tip, since the pixel beyond
    // it is then rightly the pen's colour.
    QTest::addColumn<bool>("tipClear");  // nothing of the pen's colour lies just past the tip
    QTest::newRow("legend collected") << "panel1" << QPointF(5, 390) << QPointF(50, 390) << green << true;
    QTest::newRow("legend recycled") << "panel1" << QPointF(5, 420) << QPointF(50, 420) << blue << true;
    QTest::newRow("legend lost") << "panel1" << QPointF(5, 450) << QPointF(50, 450) << red << true;
    QTest::newRow("into dismantling") << "panelDismantle" << QPointF(0, 115) << QPointF(67, 115) << green << true;
    QTest::newRow("dismantling lost") << "panelDismantle" << QPointF(115, 100) << QPointF(115, 25) << red << true;
    QTest::newRow("dismantling recycled") << "panelDismantle" << QPointF(115, 135) << QPointF(115, 200) << blue
                                          << true;
    QTest::newRow("into thermal") << "panelThermal" << QPointF(0, 115) << QPointF(124, 115) << green << true;
    QTest::newRow("thermal lost") << "panelThermal" << QPointF(165, 90) << QPointF(165, 25) << red << true;
    QTest::newRow("into mechanical") << "panelMechanical" << QPointF(0, 115) << QPointF(100, 115) << green << true;
    QTest::newRow("mechanical lost") << "panelMechanical" << QPointF(155, 90) << QPointF(155, 25) << red << true;
    QTest::newRow("mechanical recycled") << "panelMechanical" << QPointF(155, 145) << QPointF(155, 200) << blue
                                         << true;
    QTest::newRow("into pyrometallurgy") << "panelPyro" << QPointF(0, 115) << QPointF(110, 115) << green << true;
    QTest::newRow("pyrometallurgy lost") << "panelPyro" << QPointF(175, 100) << QPointF(175, 25) << red << true;
    // Continued by the arrow into metal hydrometallurgy.
    QTest::newRow("metal phase") << "panelPyro" << QPointF(175, 120) << QPointF(175, 229) << green << false;
    QTest::newRow("into mineral") << "panelnmHydro" << QPointF(0, 115) << QPointF(110, 115) << green << true;
    QTest::newRow("mineral lost") << "panelnmHydro" << QPointF(180, 90) << QPointF(180, 25) << red << true;
    QTest::newRow("mineral recycled") << "panelnmHydro" << QPointF(180, 145) << QPointF(180, 200) << blue << true;
    QTest::newRow("into metal") << "panelmHydro" << QPointF(69, 0) << QPointF(69, 78) << green << true;
    QTest::newRow("metal recycled") << "panelmHydro" << QPointF(70, 130) << QPointF(70, 205) << blue << true;
    QTest::newRow("metal lost") << "panelmHydro" << QPointF(140, 102) << QPointF(234, 102) << red << true;
}

void MaterialFlowTest::arrows()
{
    QFETCH(QString, panel);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QColor, colour);
    QFETCH(bool, tipClear);
    MaterialFlowWindow window(everyStep());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The pixels are read from the rendered window, after it has been exposed and its panels are
    // laid out. The lookups below use widget coordinates as image coordinates, which agree at a
    // device pixel ratio of 1.
    const QImage image = window.grab().toImage();
    auto* area = window.findChild<QWidget*>(panel);
    const QTransform transform = LayoutScale::application().transform();
    const auto pixel = [&](QPointF at) {
        // A point takes two steps: the transform scales it from design pixels to pixels inside the
        // panel, then mapTo adds the panel's offset in the window. Comparing rgb values leaves out
        // differences in how two QColor objects store the same colour.
        return image.pixelColor(area->mapTo(&window, transform.map(at).toPoint())).rgb();
    };
    const QLineF line(from, to);
    // A vector of length one along the arrow, so that the offsets below count design pixels. For
    // the first legend arrow, from (5, 390) to (50, 390), the length is 45 and the direction (1,
    // 0), which puts the head sample at (45, 390) and the sample past the tip at (53, 390).
    const QPointF direction = (to - from) / line.length();
    QCOMPARE(pixel(line.center()), colour.rgb());
    // The head reaches the box or label the arrow points at.
    QCOMPARE(pixel(to - 5 * direction), colour.rgb());
    if (tipClear) {
        QVERIFY(pixel(to + 3 * direction) != colour.rgb());
    }
    // The pen is ten design pixels wide.
    const QPointF across(-direction.y(), direction.x());
    // Half of ten is five, so 3.5 to the side still falls inside the line and 8 falls outside. The
    // gaps of 1.5 and 3 leave room for rounding and soft edges. On the same legend arrow these are
    // y 393.5 and y 398.
    QCOMPARE(pixel(line.center() + 3.5 * across), colour.rgb());
    QVERIFY(pixel(line.center() + 8 * across) != colour.rgb());
}

void MaterialFlowTest::panelPlacements_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dismantling");
    QTest::addColumn<bool>("slag");
    // Covers each combination of 8 route codes, 3 dismantling levels and 2 slag settings, 48 rows
    // in all. A new code or level needs these limits raised.
    for (int code = 0; code <= 7; ++code) {
        for (int dismantling = 0; dismantling <= 2; ++dismantling) {
            for (const bool slag : {false, true}) {
                // The inputs are spelled out in the row name, for example "code 7 level 1 slag
                // on", so that a failure shows its route.
                QTest::addRow("code %d level %d slag %s", code, dismantling, slag ? "on" : "off") << code << dismantling << slag;
            }
        }
    }
}

// The panels stand where the model places them, and show when it shows them.
void MaterialFlowTest::panelPlacements()
{
    QFETCH(int, code);
    QFETCH(int, dismantling);
    QFETCH(bool, slag);
    Scenario state;
    state.route.code = code;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    state.route.slagToMineralHydro = slag;
    MaterialFlowWindow window(state);
    // isVisible is false for every child of a hidden window, so the comparison with the model
    // means nothing until the window is shown. The flags are set within show itself, which is why
    // no wait for exposure follows.
    window.show();
    const LayoutScale scale = LayoutScale::application();
    // The namespace has to be written out: inside this method the bare name would find the test
    // method itself, which hides the model's function.
    const std::array<PanelPlacement, flowPanelCount> placements = vantrelrec::panelPlacements(state.route);
    // Both arrays are read with the same index, so stepPanels must keep the order in which the
    // model lists its panels. Swapping two names would compare one step's panel with another's
    // place.
    for (std::size_t i = 0; i < flowPanelCount; ++i) {
        auto* panel = window.findChild<QWidget*>(stepPanels[i]);
        QVERIFY2(panel, qPrintable(stepPanels[i]));
        QCOMPARE(panel->parentWidget()->objectName(), QStringLiteral("panel1"));
        QCOMPARE(panel->isVisible(), placements[i].visible);
        // Position is checked for hidden panels too, so the window has to place them all as the
        // model says, whether or not they can be seen.
        QCOMPARE(panel->pos(), scale.point(placements[i].x, placements[i].y));
    }
    // The input panel is not among the model's placements and is expected on every route.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("panel2"))->isVisible());
}

void MaterialFlowTest::thirteenRows()
{
    Scenario state;
    // Only these elements get a mass, so the grid must leave out the numbers between them, such as
    // 1. Each mass is positive, which is all that matters for having a row.
    for (int element : {0, 2, 3, 4, 5, 6, 7, 8, carbonElement, 11, modulePackAluminumElement, modulePackSteelElement,
                        modulePackCopperElement}) {
        state.pack.masses[static_cast<std::size_t>(element)] = 100.0 + element;
    }
    MaterialFlowWindow window(state);
    // The window is not shown here, so this also proves that the rows are filled by the
    // constructor and not on showing.
    QTableWidget* grid = gridOf(window);
    QStringList labels;
    for (int row = 0; row < grid->rowCount(); ++row) {
        labels.append(grid->item(row, 0)->text());
        // The narrow column cuts the module and pack labels; the whole label
        // is the row's tooltip.
        QCOMPARE(grid->item(row, 0)->toolTip(), grid->item(row, 0)->text());
    }
    // The order follows the element numbers, with the module and pack materials last. Several rows
    // can stand for one metal: aluminium appears as foil, as a part of NCA and as module or pack
    // material, and the label is what tells them apart.
    QCOMPARE(labels, QStringList({"steel housing", "Cu foil", "Al foil", "Li", "Co", "Ni", "Mn", "Al (NCA)", "C", "Si",
                                  "Al (module/pack)", "Steel (module/pack)", "Cu (module/pack)"}));
}

void MaterialFlowTest::tinyMassHasARow()
{
    // A billionth of a gram would read as 0 when cut to two decimals, so the decision to list an
    // element has to use the stored mass and not its displayed text.
    MaterialFlowWindow window(oneElement(11, 1e-9, 4, 0, false));
    QCOMPARE(gridOf(window)->rowCount(), 1);
    QCOMPARE(gridOf(window)->item(0, 0)->text(), QStringLiteral("Si"));
}

void MaterialFlowTest::firstRowShownAtOnce()
{
    // Co comes first because rows follow the element numbers and the module and pack materials
    // come after the cell materials. Row 0 is therefore the 1000 g and row 1 the 988 g of steel.
    Scenario state = oneElement(5, 1000, 4, 0, false);
    state.pack.masses[modulePackSteelElement] = 988;
    MaterialFlowWindow window(state);
    QTableWidget* grid = gridOf(window);
    // The constructor fills the grid but selects nothing, and the boxes stay empty with it.
    QVERIFY(grid->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(boxText(window, "textBoxinput"), QString());

    window.show();
    // Current row and selected row are separate states in Qt, so both are checked: the keyboard
    // moves from the current one, while the highlight follows the selection.
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 0);
    QCOMPARE(boxText(window, "textBoxinput"), QStringLiteral("1000"));

    // Showing the window again keeps the user's row.
    grid->selectRow(1);
    // Moves to the second row from code, without a mouse or key event, so the boxes have to react
    // to the change of selection itself.
    QCOMPARE(boxText(window, "textBoxinput"), QStringLiteral("988"));
    window.hide();
    window.show();
    // A second show must not select the first row again. If it did, the current row would be 0 and
    // the input box would read 1000.
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(boxText(window, "textBoxinput"), QStringLiteral("988"));
}

void MaterialFlowTest::cobaltRecyclingProcess1_data()
{
    // Mechanical treatment loses 12 %, pyrometallurgy loses 1 % and its 3 %
    // slag, metal hydrometallurgy recycles 99 % of the 96 % metal phase; each
    // step is truncated to two decimals.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("percent");
    // The empty label name marks a row without a percentage, and the test then skips that half of
    // its checks.
    QTest::newRow("input") << "textBoxinput" << "1000" << "" << "";
    QTest::newRow("mechanical collected") << "textBoxmechanicalcollected" << "1000" << "labelMechanicalcollected"
                                          << "100%";
    QTest::newRow("mechanical recycled") << "textBoxMechanicalrecycled" << "0" << "labelMechanicalrecycled" << "0%";
    QTest::newRow("mechanical lost") << "textBoxMechanicallost" << "120" << "labelMechanicallost" << "12%";
    // What reaches a step is what the step before passed on: 1000 - 120 = 880.
    QTest::newRow("pyro collected") << "textBoxpyrocollected" << "880" << "labelPyrocollected" << "88%";
    // The loss is 1 % plus 3 % of the 880 that arrive, which is 35.2. Percentages refer to the
    // 1000 put in and not to what the step received, so this reads 3.52% and not 4%.
    QTest::newRow("pyro lost") << "textBoxpyrolost" << "35.2" << "labelPyrolost" << "3.52%";
    QTest::newRow("metal collected") << "textBoxmHydrocollected" << "844.8" << "labelmHydrocollected" << "84.48%";
    // 99 % of 844.8 is 836.352, cut to 836.35, and its share of the input is 83.6352 %, cut to
    // 83.63%.
    QTest::newRow("metal recycled") << "textBoxmHydrorecycled" << "836.35" << "labelmHydrorecycled" << "83.63%";
    // The remaining 1 % is 8.448 and shows as 8.44, where rounding would give 8.45. Because both
    // parts are cut, 836.35 and 8.44 add up to 844.79 and not to the 844.8 collected.
    QTest::newRow("metal lost") << "textBoxmHydrolost" << "8.44" << "labelmHydrolost" << "0.84%";
    // Steps the route lacks stay as they were built.
    QTest::newRow("dismantling lost") << "textBoxDismantlelost" << "" << "labelDismatlost" << "0%";
    QTest::newRow("dismantling recycled") << "textBoxDismantlerecycled" << "" << "labelDismaltrecycled" << "0%";
    QTest::newRow("thermal collected") << "textBoxthermalcollected" << "" << "labelThermalcollected" << "0%";
    QTest::newRow("thermal lost") << "textBoxThermallost" << "" << "labelThermallost" << "0%";
    QTest::newRow("mineral collected") << "textBoxnmHydrocollected" << "" << "labelnmHydrocollected" << "0%";
    QTest::newRow("mineral recycled") << "textBoxnmHydrorecycled" << "" << "labelnmHydrorecycled" << "0%";
    QTest::newRow("mineral lost") << "textBoxnmHydrolost" << "" << "labelnmHydrolost" << "0%";
}

void MaterialFlowTest::cobaltRecyclingProcess1()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, percent);
    // The arguments are Co, 1000 g, route 4, no dismantling and slag not passed on. Row 0 is
    // selected on showing, so no click is needed before the boxes are read.
    MaterialFlowWindow window(oneElement(5, 1000, 4, 0, false));
    window.show();
    QCOMPARE(boxText(window, box), text);
    if (!label.isEmpty()) {
        QCOMPARE(labelText(window, label), percent);
        auto* shown = window.findChild<QLabel*>(label);
        // The label was built for "0%" and now holds a longer text such as "83.63%". Unless it is
        // resized after each change, the end of the text is cut.
        QCOMPARE(shown->size(), shown->sizeHint());
    }
}

void MaterialFlowTest::selectedRowUpdatesEveryBox_data()
{
    // Co 1000 g and Steel (module/pack) 988 g, of which 52 g belong to the
    // pack itself, on route 4 with dismantling to module level, slag lost.
    QTest::addColumn<QString>("box");
    // An empty name again stands for the input row, which has no percentage.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("cobalt");
    QTest::addColumn<QString>("cobaltPercent");
    QTest::addColumn<QString>("steel");
    QTest::addColumn<QString>("steelPercent");
    QTest::newRow("input") << "textBoxinput" << "" << "1000" << "" << "988" << "";
    // The displayed 0.05 g is about 0.005 % of 988 g, which is cut to 0%. A box can therefore show
    // a mass while its label still reads 0%.
    QTest::newRow("dismantling lost") << "textBoxDismantlelost" << "labelDismatlost" << "0" << "0%" << "0.05" << "0%";
    QTest::newRow("dismantling recycled") << "textBoxDismantlerecycled" << "labelDismaltrecycled" << "0" << "0%"
                                          << "51.94" << "5.25%";
    // The steel figure is 988 - 0.05 - 51.94 = 936.01, not 988 - 52 = 936: the next step starts
    // from the amounts already cut to two decimals, so the cut-off remainders stay in the flow.
    QTest::newRow("mechanical collected") << "textBoxmechanicalcollected" << "labelMechanicalcollected" << "1000"
                                          << "100%" << "936.01" << "94.73%";
    QTest::newRow("mechanical recycled") << "textBoxMechanicalrecycled" << "labelMechanicalrecycled" << "0" << "0%"
                                         << "851.76" << "86.21%";
    QTest::newRow("mechanical lost") << "textBoxMechanicallost" << "labelMechanicallost" << "120" << "12%" << "56.16"
                                     << "5.68%";
    // The same rule carries on for steel: 936.01 - 851.76 - 56.16 = 28.09.
    QTest::newRow("pyro collected") << "textBoxpyrocollected" << "labelPyrocollected" << "880" << "88%" << "28.09"
                                    << "2.84%";
    QTest::newRow("pyro lost") << "textBoxpyrolost" << "labelPyrolost" << "35.2" << "3.52%" << "26.68" << "2.7%";
    QTest::newRow("metal collected") << "textBoxmHydrocollected" << "labelmHydrocollected" << "844.8" << "84.48%"
                                     << "1.4" << "0.14%";
    QTest::newRow("metal recycled") << "textBoxmHydrorecycled" << "labelmHydrorecycled" << "836.35" << "83.63%" << "0"
                                    << "0%";
    QTest::newRow("metal lost") << "textBoxmHydrolost" << "labelmHydrolost" << "8.44" << "0.84%" << "1.4" << "0.14%";
    // These steps are not on the route, so changing the row must leave their boxes empty for both
    // elements; a 0 would claim that a flow had been computed.
    QTest::newRow("thermal collected") << "textBoxthermalcollected" << "labelThermalcollected" << "" << "0%" << ""
                                       << "0%";
    QTest::newRow("thermal lost") << "textBoxThermallost" << "labelThermallost" << "" << "0%" << "" << "0%";
    QTest::newRow("mineral collected") << "textBoxnmHydrocollected" << "labelnmHydrocollected" << "" << "0%" << ""
                                       << "0%";
    QTest::newRow("mineral recycled") << "textBoxnmHydrorecycled" << "labelnmHydrorecycled" << "" << "0%" << ""
                                      << "0%";
    QTest::newRow("mineral lost") << "textBoxnmHydrolost" << "labelnmHydrolost" << "" << "0%" << "" << "0%";
}

void MaterialFlowTest::selectedRowUpdatesEveryBox()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, cobalt);
    QFETCH(QString, cobaltPercent);
    QFETCH(QString, steel);
    QFETCH(QString, steelPercent);
    Scenario state = oneElement(5, 1000, 4, 1, false);
    state.pack.masses[modulePackSteelElement] = 988;
    // This is a part of the 988 g set above and does not add to it, so the input box still reads
    // 988. With dismantling to module level it is this part that is taken off before mechanical
    // treatment: 0.05 + 51.94 is 52 within the cut decimals.
    state.pack.modulePackMasses[packLevelSteelSlot] = 52;
    MaterialFlowWindow window(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget* grid = gridOf(window);
    // QCOMPARE returns from the function it stands in, which is the lambda here. A mismatch is
    // recorded as a failure, but the test goes on to the next click.
    const auto check = [&](const QString& text, const QString& percent) {
        QCOMPARE(boxText(window, box), text);
        if (!label.isEmpty()) {
            QCOMPARE(labelText(window, label), percent);
        }
    };
    check(cobalt, cobaltPercent);
    // The click goes to the viewport, because that is the widget which receives mouse events in an
    // item view, and row positions are given in its coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 1));
    QCOMPARE(grid->currentRow(), 1);
    check(steel, steelPercent);
    // Going back shows that nothing of the steel flow is left behind: the mechanical recycled box,
    // for instance, has to return from 851.76 to 0.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(grid, 0));
    check(cobalt, cobaltPercent);
}

void MaterialFlowTest::arrowKeyChangesElement()
{
    Scenario state = oneElement(5, 1000, 4, 0, false);
    // Ni takes row 1, directly below Co, so one press of the Down key reaches it.
    state.pack.masses[6] = 500;
    MaterialFlowWindow window(state);
    // Key handling depends on an active window and on the grid having the focus, so both come
    // before the first key. Showing also makes row 0 current, and the arrow keys start from there.
    showActive(window);
    QTableWidget* grid = gridOf(window);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 1);
    QCOMPARE(boxText(window, "textBoxinput"), QStringLiteral("500"));
    // Mechanical treatment loses 12 % of this element as well, and 12 % of 500 is 60. A box beyond
    // the input is checked to show that the whole flow was computed again.
    QCOMPARE(boxText(window, "textBoxMechanicallost"), QStringLiteral("60"));
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(boxText(window, "textBoxinput"), QStringLiteral("1000"));
}

void MaterialFlowTest::nothingComputedWithoutRows()
{
    MaterialFlowWindow window(everyStep());
    window.show();
    // Showing selects the first row only where there is one, so this is the case in which show
    // must do without a selection.
    QCOMPARE(gridOf(window)->rowCount(), 0);
    for (const QString& name : allBoxes) {
        // An empty box means that nothing was computed. A 0 would look like a result, which is why
        // the two are kept apart.
        QCOMPARE(boxText(window, name), QString());
    }
    for (const QString& name : allPercentLabels) {
        QCOMPARE(labelText(window, name), QStringLiteral("0%"));
    }
    for (const QString& name : stepPanels) {
        // Which panels show depends on the route alone, so they stay visible although there is no
        // element to follow through them.
        QVERIFY(window.findChild<QWidget*>(name)->isVisible());
    }
}

void MaterialFlowTest::copyActionsOfTheGrid()
{
    MaterialFlowWindow empty(everyStep());
    empty.show();
    QStringList texts;
    for (QAction* action : gridOf(empty)->actions()) {
        texts.append(action->text());
        // Without a row there is no flow to copy, so both actions stay disabled even once the
        // window is shown.
        QVERIFY(!action->isEnabled());
    }
    QCOMPARE(texts, QStringList({"Copy", "Copy table"}));
    // Compared with the platform's standard copy key and not with a fixed one, so the test holds
    // wherever that key differs.
    QCOMPARE(actionOf(empty, "copyToolStripMenuItem")->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(actionOf(empty, "copyTableToolStripMenuItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    Scenario state = lgZoe();
    state.route.code = 7;
    MaterialFlowWindow window(state);
    // The grid already has rows at this point but none is selected yet. The actions therefore
    // depend on a flow being displayed and not on the grid having contents.
    QVERIFY(!actionOf(window, "copyToolStripMenuItem")->isEnabled());
    window.show();
    QVERIFY(actionOf(window, "copyToolStripMenuItem")->isEnabled());
    QVERIFY(actionOf(window, "copyTableToolStripMenuItem")->isEnabled());
}

void MaterialFlowTest::copyShownFlow_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dismantling");
    QTest::addColumn<bool>("slag");
    QTest::addColumn<QString>("element");
    // Number of rows the copy must have, written out by hand so that a mistake shared by the
    // window and shownFlowRows still shows. Dismantling, thermal treatment and pyrometallurgy have
    // 2 boxes each, the other steps 3, and the input 1.
    QTest::addColumn<int>("boxes");
    // All steps together: 1 for the input, 2 + 2 + 2 for the two-box steps and 3 + 3 + 3 for the
    // others make 16.
    QTest::newRow("every step, module material") << 7 << 1 << true << "Al (module/pack)" << 16;
    QTest::newRow("every step, cell material") << 7 << 2 << true << "Co" << 16;
    // Six boxes are the input, one step with 2 boxes and one with 3.
    QTest::newRow("recycling process 1, slag lost") << 1 << 0 << false << "Ni" << 6;
    // Nine boxes are the input, thermal treatment with 2, mechanical treatment with 3 and one
    // hydrometallurgy step with 3.
    QTest::newRow("thermal and mechanical, no pyrometallurgy") << 6 << 0 << false << "Cu foil" << 9;
}

void MaterialFlowTest::copyShownFlow()
{
    QFETCH(int, code);
    QFETCH(int, dismantling);
    QFETCH(bool, slag);
    QFETCH(QString, element);
    QFETCH(int, boxes);
    Scenario state = lgZoe();
    state.route.code = code;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    state.route.slagToMineralHydro = slag;
    MaterialFlowWindow window(state);
    showActive(window);
    QTableWidget* grid = gridOf(window);
    // The row is looked up by its label, because its number depends on which elements of the pack
    // have a mass. The exact match keeps a short name such as "Co" from also finding longer
    // labels, and the count below ensures that first has an item to return.
    const QList<QTableWidgetItem*> found = grid->findItems(element, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(found.first()).center());
    QCOMPARE(grid->currentRow(), found.first()->row());

    // The expected rows come from what the window displays after the click, so this test checks
    // that the copy agrees with the screen. Whether the figures themselves are right is left to
    // the tests with fixed values.
    const QList<QStringList> rows = shownFlowRows(window);
    QCOMPARE(rows.size(), boxes);
    QTest::keySequence(grid, QKeySequence(QKeySequence::Copy));
    payload::checkPayload(rows, QLocale::system());
    // A failure inside the helper returns only from the helper, so it has to be asked for here.
    // Stopping keeps the second copy from adding failures with the same cause.
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::keySequence(grid, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The table copy puts three rows before the flow: the scenario's description, the element and
    // the column headings. The first two have one cell each and the headings four, so the rows
    // differ in length on purpose.
    QList<QStringList> table = {{toQString(scenarioDescription(state))},
                                {element},
                                {"Step", "Quantity", "Mass (g)", "Percentage of input"}};
    table.append(rows);
    payload::checkPayload(table, QLocale::system());
}

void MaterialFlowTest::oneArrowIntoMetalHydrometallurgy_data()
{
    // Multiplies the application font, and the layout scale with it. A larger scale changes how
    // the panels' positions round, and that is where the two parts of the arrow could come apart.
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font one and a half times larger") << 1.5;
}

// From pyrometallurgy down to metal hydrometallurgy the metal phase is one
// arrow across the two steps' panels: one head, where it meets its step.
void MaterialFlowTest::oneArrowIntoMetalHydrometallurgy()
{
    QFETCH(double, fontFactor);
    // Has to be created before the window, which takes its font and layout from the application,
    // and has to stay alive until the checks are done. That is why it is a named object and not a
    // temporary.
    const ScaledApplicationFont scaledFont(fontFactor);

    MaterialFlowWindow window(everyStep());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // The scale is taken from the window's own font, so the sampled points follow the size the
    // window was laid out for.
    const QTransform transform = LayoutScale::forFont(window.font()).transform();
    const auto inWindow = [&](const char* panel, QPointF at) {
        return window.findChild<QWidget*>(panel)->mapTo(&window, transform.map(at).toPoint());
    };
    // Start of the line in the pyrometallurgy panel; the tip below lies in the metal panel. The
    // two points are from the "metal phase" and "into metal" rows of arrows_data, and a change
    // there belongs here as well.
    const QPoint top = inWindow("panelPyro", {175, 120});
    const QPoint tip = inWindow("panelmHydro", {69, 78});
    // Each panel's part of the line stands where that panel puts it; the
    // two may part by a pixel or two of rounding.
    const int metalTop = window.findChild<QWidget*>("panelmHydro")->mapTo(&window, QPoint()).y();
    const QRgb pen = green.rgb();
    // Measures the arrow on one pixel row by walking left and right from its middle while the
    // colour is the pen's. With the middle at x 200 and green from 195 to 204 it returns 204 - 195
    // + 1 = 10. It returns 0 when the middle itself is not green. The image edges stop the walk.
    const auto widthAt = [&](int y) {
        const int middle = y < metalTop ? top.x() : tip.x();
        int left = middle;
        while (left > 0 && image.pixel(left - 1, y) == pen) {
            --left;
        }
        int right = middle;
        while (right + 1 < image.width() && image.pixel(right + 1, y) == pen) {
            ++right;
        }
        return image.pixel(middle, y) == pen ? right - left + 1 : 0;
    };
    // This is the row 20 pixels below the start, on the plain shaft and far from the tip, so its
    // width can serve as the measure for the rest.
    const int shaft = widthAt((top.y() + top.y() + 40) / 2);
    // A shaft of width 0 would make the limit below 0 too, and then every green row would count as
    // part of a head.
    QVERIFY(shaft > 0);
    int heads = 0;
    bool inHead = false;
    for (int y = top.y(); y <= tip.y(); ++y) {
        // A row belongs to a head when it is more than one and a half times as wide as the shaft.
        // For a shaft of 10 the limit is 15, so a pixel or two of uneven edge does not count.
        const bool wide = widthAt(y) > shaft * 3 / 2;
        // Counts only the change from narrow to wide, so the many rows of one head add 1 in total.
        // A second head at the lower edge of the pyrometallurgy panel would be a separate wide
        // stretch and make it 2.
        heads += wide && !inHead ? 1 : 0;
        inHead = wide;
    }
    QCOMPARE(heads, 1);
}

// Supplies the main function, with the QApplication that widgets need before they can be built.
// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(MaterialFlowTest)

#include "materflow_test.moc"
