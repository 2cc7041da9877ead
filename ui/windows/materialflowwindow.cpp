#include "ui/windows/materialflowwindow.h"
#include "model/wording.h"

#include "model/csv.h"
#include "model/elements.h"
#include "model/tables.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/fileexport.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/readability.h"
#include "ui/look/texts.h"
#include "ui/widgets/arrows.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/grids.h"
#include "ui/widgets/report.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <string_view>
#include <utility>
#include <vector>

namespace vantrelrec {

namespace {

constexpr std::array<GridColumn, 1> elementColumns = {{{"Element", "Element", 80}}};

// Every step panel is as high as the top row of the diagram.
constexpr int stepPanelHeight = 229;
constexpr int penWidth = 10;
// Every mass box of the diagram is one text line high; an empty box waits
// for an element to be selected.
constexpr int flowBoxHeight = 20;

// A step panel and its step label, in design pixels. The panel's place in
// the diagram depends on the route.
struct StepLayout {
    FlowPanel panel;
    const char* name;
    const char* labelName;
    const char* labelText;
    int labelX;
    int labelY;
    int labelWidth;
    int labelHeight;
};

constexpr std::array<StepLayout, flowPanelCount> stepLayouts = {{
    {FlowPanel::Dismantle, "panelDismantle", "labelDismantle", "dismantling", 67, 104, 102, 25},
    {FlowPanel::Thermal, "panelThermal", "labelThermal", "Thermal \ntreatment", 124, 92, 84, 48},
    {FlowPanel::Mechanical, "panelMechanical", "labelMechanical", "Mechanical \ntreatment", 105, 92, 103, 48},
    {FlowPanel::Pyro, "panelPyro", "labelPyro", "Pyrometallurgy", 112, 104, 129, 25},
    {FlowPanel::MineralHydro, "panelnmHydro", "labelnmHydro", "Hydrometallurgy\n(mineral)", 111, 93, 140, 48},
    {FlowPanel::MetalHydro, "panelmHydro", "labelmHydro", "Hydrometallurgy\n(metal)", 0, 78, 140, 48},
}};

// The box of one step's mass and the percentage label beside it, in design
// pixels inside the step's panel.
struct OutputLayout {
    FlowQuantity quantity;
    FlowPanel panel;
    const char* boxName;
    int boxX;
    int boxY;
    int boxWidth;
    const char* labelName;
    int labelX;
    int labelY;
};

constexpr std::array<OutputLayout, flowQuantityCount - 1> outputLayouts = {{
    {FlowQuantity::DismantlingLost, FlowPanel::Dismantle, "textBoxDismantlelost", 83, 4, 50, "labelDismatlost",
     134, 8},
    {FlowQuantity::DismantlingRecycled, FlowPanel::Dismantle, "textBoxDismantlerecycled", 83, 203, 50,
     "labelDismaltrecycled", 134, 206},
    {FlowQuantity::ThermalCollected, FlowPanel::Thermal, "textBoxthermalcollected", 3, 87, 60,
     "labelThermalcollected", 64, 90},
    {FlowQuantity::ThermalLost, FlowPanel::Thermal, "textBoxThermallost", 118, 4, 60, "labelThermallost", 178,
     7},
    {FlowQuantity::MechanicalCollected, FlowPanel::Mechanical, "textBoxmechanicalcollected", 3, 87, 60,
     "labelMechanicalcollected", 65, 91},
    {FlowQuantity::MechanicalLost, FlowPanel::Mechanical, "textBoxMechanicallost", 113, 4, 60,
     "labelMechanicallost", 173, 8},
    {FlowQuantity::MechanicalRecycled, FlowPanel::Mechanical, "textBoxMechanicalrecycled", 113, 203, 60,
     "labelMechanicalrecycled", 173, 206},
    {FlowQuantity::PyroCollected, FlowPanel::Pyro, "textBoxpyrocollected", 3, 87, 60, "labelPyrocollected",
     64, 90},
    {FlowQuantity::PyroLost, FlowPanel::Pyro, "textBoxpyrolost", 146, 4, 60, "labelPyrolost", 207, 7},
    {FlowQuantity::MineralHydroCollected, FlowPanel::MineralHydro, "textBoxnmHydrocollected", 3, 87, 60,
     "labelnmHydrocollected", 65, 90},
    {FlowQuantity::MineralHydroLost, FlowPanel::MineralHydro, "textBoxnmHydrolost", 151, 4, 60,
     "labelnmHydrolost", 212, 7},
    {FlowQuantity::MineralHydroRecycled, FlowPanel::MineralHydro, "textBoxnmHydrorecycled", 151, 203, 60,
     "labelnmHydrorecycled", 212, 206},
    {FlowQuantity::MetalHydroCollected, FlowPanel::MetalHydro, "textBoxmHydrocollected", 75, 0, 60,
     "labelmHydrocollected", 141, 3},
    {FlowQuantity::MetalHydroLost, FlowPanel::MetalHydro, "textBoxmHydrolost", 234, 92, 60, "labelmHydrolost",
     296, 95},
    {FlowQuantity::MetalHydroRecycled, FlowPanel::MetalHydro, "textBoxmHydrorecycled", 40, 206, 60,
     "labelmHydrorecycled", 100, 209},
}};

// The pens of the diagram: what goes on to the next step, what a step
// recycles, what it loses.
constexpr QColor collected(0, 128, 0);
constexpr QColor recycled(30, 144, 255);
constexpr QColor lost(255, 69, 0);

// The legend's three pens on the drawing area.
std::vector<Stroke> legendArrows()
{
    return {
        {collected, {5, 390}, {50, 390}, StrokeEnd::Arrow},
        {recycled, {5, 420}, {50, 420}, StrokeEnd::Arrow},
        {lost, {5, 450}, {50, 450}, StrokeEnd::Arrow},
    };
}

// One arrow of a step, in design pixels inside the step's panel.
struct FlowArrow {
    FlowPanel panel;
    QColor colour;
    QPointF from;
    QPointF to;
    StrokeEnd end = StrokeEnd::Arrow;
};

// Each step's arrows: in from the panel's left edge, out to the step's boxes.
// The metal phase leaves pyrometallurgy as a plain line that the arrow into
// metal hydrometallurgy carries on, so the two make one arrow.
constexpr std::array<FlowArrow, 17> flowArrows = {{
    {FlowPanel::Dismantle, collected, {0, 115}, {67, 115}},
    {FlowPanel::Dismantle, lost, {115, 100}, {115, 25}},
    {FlowPanel::Dismantle, recycled, {115, 135}, {115, 200}},
    {FlowPanel::Thermal, collected, {0, 115}, {124, 115}},
    {FlowPanel::Thermal, lost, {165, 90}, {165, 25}},
    {FlowPanel::Mechanical, collected, {0, 115}, {100, 115}},
    {FlowPanel::Mechanical, lost, {155, 90}, {155, 25}},
    {FlowPanel::Mechanical, recycled, {155, 145}, {155, 200}},
    {FlowPanel::Pyro, collected, {0, 115}, {110, 115}},
    {FlowPanel::Pyro, lost, {175, 100}, {175, 25}},
    {FlowPanel::Pyro, collected, {175, 120}, {175, 229}, StrokeEnd::Plain},
    {FlowPanel::MineralHydro, collected, {0, 115}, {110, 115}},
    {FlowPanel::MineralHydro, lost, {180, 90}, {180, 25}},
    {FlowPanel::MineralHydro, recycled, {180, 145}, {180, 200}},
    {FlowPanel::MetalHydro, collected, {69, 0}, {69, 78}},
    {FlowPanel::MetalHydro, recycled, {70, 130}, {70, 205}},
    {FlowPanel::MetalHydro, lost, {140, 102}, {234, 102}},
}};

// The arrows drawn on the panel of `step`, in the order of the table.
std::vector<Stroke> arrowsOn(FlowPanel step)
{
    std::vector<Stroke> arrows;
    for (const FlowArrow& arrow : flowArrows) {
        if (arrow.panel == step) {
            arrows.push_back({arrow.colour, arrow.from, arrow.to, arrow.end});
        }
    }
    return arrows;
}

// A panel of the diagram at its design rectangle, painting `arrows`.
StrokePanel* makeDiagramPanel(QWidget* parent, const char* name, std::vector<Stroke> arrows, const LayoutScale& scale,
                              int x, int y, int width, int height)
{
    auto* panel = new StrokePanel(parent, scale, penWidth, std::move(arrows));
    placeControl(panel, name, scale, x, y, width, height);
    return panel;
}

// The step as a screen reader names it.
QString stepName(FlowPanel step) { return capitalised(toQString(flowStepNames[panelIndex(step)])); }

// A heading or legend text: bold italic, sized to its text.
QLabel* makeEmphasisLabel(QWidget* parent, const char* name, const QString& text, double pointSize,
                          const LayoutScale& scale, int x, int y)
{
    return makeLabel(parent, name, text, headingFont(pointSize, true, false), scale, x, y);
}

// A step of the diagram: its name in centred lines in a sunken frame, sized
// by the caller.
QLabel* makeFramedStepLabel(QWidget* parent, const char* name, const QString& text, bool underlined,
                             const LayoutScale& scale)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(scale.font(stepLabelFont(underlined)));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(2);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

MaterialFlowWindow::MaterialFlowWindow(const Scenario& shown, QWidget* parent)
    : QDialog(parent), scale(LayoutScale::forWindow(this, {1384, 556})), scenario(shown),
      listed(listedElements(shown.pack))
{
    const QString description = toQString(scenarioDescription(scenario));
    setObjectName(QStringLiteral("materflow"));
    setWindowTitle(QStringLiteral("Detailed material flow: ") + description);
    resize(scale.size(1384, 556));

    makeEmphasisLabel(this, "label17", QStringLiteral("Material flow in recycling process for the selected element "),
                      12, scale, 8, 9);
    // Which pack and route the diagram is of, beside its heading.
    QLabel* scenarioLabel = makeLabel(this, "labelScenario", description, scale, 600, 13);
    scenarioLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    elementGrid = makeElementGrid(this, "dataGridView1", QRect(12, 32, 125, 355), elementColumns, scale);
    // The selected element's flow goes to spreadsheets; nothing to copy
    // until an element is shown.
    copyAction = makeCopyAction(elementGrid, "copyToolStripMenuItem", QStringLiteral("Copy"), QKeySequence::Copy);
    copyTableAction =
        makeCopyAction(elementGrid, "copyTableToolStripMenuItem", QStringLiteral("Copy table"), copyTableShortcut());
    copyAction->setEnabled(false);
    copyTableAction->setEnabled(false);
    // Every element's flow at once, for spreadsheets and scripts.
    auto* exportCsvButton =
        makeButton<QPushButton>(this, "btn_exportCsv", QStringLiteral("Export CSV…"), scale, 12, 395, 125, 23);
    exportCsvButton->setAccessibleDescription(QStringLiteral("Saves the flow of every element as a CSV file"));

    diagram = makeDiagramPanel(this, "panel1", legendArrows(), scale, 143, 32, 1229, 516);
    // The legend.
    makeEmphasisLabel(diagram, "label6", QStringLiteral("Legend :"), 9.75, scale, 3, 348);
    makeEmphasisLabel(diagram, "label3", QStringLiteral("Collected for further treatment"), 9.75, scale, 55, 384);
    makeEmphasisLabel(diagram, "label4", QStringLiteral("Recycled in process"), 9.75, scale, 55, 414);
    makeEmphasisLabel(diagram, "label5", QStringLiteral("Lost in process"), 9.75, scale, 55, 444);

    QWidget* inputPanel = makePanel(diagram, "panel2", scale, 3, 38, 120, 115);
    makeEmphasisLabel(inputPanel, "label2", QStringLiteral("Input weight (g)"), 9.75, scale, 3, 13);
    QLineEdit* inputBox = makeOutputField(inputPanel, "textBoxinput", scale, 18, 32, 80, flowBoxHeight);
    // As wide as the input panel, so the first step's arrow starts at its
    // edge the way every step's arrow starts at the step label before it.
    QLabel* packLabel =
        makeFramedStepLabel(inputPanel, "label1", QStringLiteral("Vantrel \nbattery pack"), true, scale);
    underlineWordsOnly(packLabel);
    packLabel->setGeometry(QRect(scale.point(3, 55), packLabel->sizeHint().expandedTo(QSize(scale.x(117), 0))));
    outputs[quantityIndex(FlowQuantity::Input)].box = inputBox;

    for (const StepLayout& layout : stepLayouts) {
        QWidget* panel = makeDiagramPanel(diagram, layout.name, arrowsOn(layout.panel), scale, 0, 0,
                                          panelWidths[panelIndex(layout.panel)], stepPanelHeight);
        QLabel* label = makeFramedStepLabel(panel, layout.labelName, QString::fromLatin1(layout.labelText), false, scale);
        setFixedBackground(label, QColor(192, 255, 192));
        // At least the design size, so the arrows end on its edges at any
        // font; larger when the text needs it.
        label->setGeometry(QRect(scale.point(layout.labelX, layout.labelY),
                                 scale.size(layout.labelWidth, layout.labelHeight).expandedTo(label->sizeHint())));
        panel->setAccessibleName(stepName(layout.panel));
        steps[panelIndex(layout.panel)] = panel;
    }

    for (const OutputLayout& layout : outputLayouts) {
        QWidget* step = steps[panelIndex(layout.panel)];
        outputs[quantityIndex(layout.quantity)] = {
            makeOutputField(step, layout.boxName, scale, layout.boxX, layout.boxY, layout.boxWidth, flowBoxHeight),
            makeLabel(step, layout.labelName, QStringLiteral("0%"), scale, layout.labelX, layout.labelY)};
        const FlowOutput& output = outputs[quantityIndex(layout.quantity)];
        const FlowBoxName name = flowBoxName(layout.quantity);
        const QString quantity = capitalised(toQString(name.step)) + QStringLiteral(": ") + toQString(name.quantity);
        output.box->setAccessibleName(quantity + QStringLiteral(", g"));
        nameFigure(output.percent, quantity + QStringLiteral(", %1 of the input"));
    }
    inputBox->setAccessibleName(QStringLiteral("Input weight, g"));
    elementGrid->setAccessibleName(QStringLiteral("Elements"));
    elementGrid->setAccessibleDescription(QStringLiteral("The selected element's flow shows in the diagram"));
    diagram->setAccessibleName(QStringLiteral("Material flow diagram"));
    diagram->setAccessibleDescription(QStringLiteral("No element selected."));
    addCloseKeys(this, EscapeCloses::Yes);

    connect(elementGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialFlowWindow::showSelectedElement);
    connect(copyAction, &QAction::triggered, this, &MaterialFlowWindow::copyShownFlow);
    connect(copyTableAction, &QAction::triggered, this, &MaterialFlowWindow::copyShownFlowTable);
    connect(exportCsvButton, &QPushButton::clicked, this, &MaterialFlowWindow::exportCsv);

    listElements();
    placeSteps();
}

void MaterialFlowWindow::listElements()
{
    for (int element : listed) {
        const QString label = toQString(elementLabel(element));
        appendGridRow(elementGrid, {label});
        // The column is narrower than the module and pack labels.
        elementGrid->item(elementGrid->rowCount() - 1, 0)->setToolTip(label);
    }
}

void MaterialFlowWindow::placeSteps()
{
    const std::array<PanelPlacement, flowPanelCount> placements = panelPlacements(scenario.route);
    for (std::size_t panel = 0; panel < flowPanelCount; ++panel) {
        scale.move(steps[panel], placements[panel].x, placements[panel].y);
        steps[panel]->setVisible(placements[panel].visible);
    }
}

void MaterialFlowWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShown) {
        firstShown = true;
        if (elementGrid->rowCount() > 0) {
            elementGrid->setCurrentCell(0, 0);
        }
    }
}

void MaterialFlowWindow::showSelectedElement()
{
    const int row = elementGrid->currentRow();
    if (row < 0) {
        return;
    }
    shownElement = listed[static_cast<std::size_t>(row)];
    shownFlow = materialFlow(scenario, shownElement);
    showBoxes(*shownFlow);
    showPercentages(*shownFlow);
    describeFlow(shownElement, *shownFlow);
    copyAction->setEnabled(true);
    copyTableAction->setEnabled(true);
}

void MaterialFlowWindow::copyShownFlow()
{
    if (shownFlow) {
        copyTable(flowRows(*shownFlow));
    }
}

void MaterialFlowWindow::copyShownFlowTable()
{
    if (shownFlow) {
        copyTable(flowTable(scenario, elementLabel(shownElement), *shownFlow));
    }
}

void MaterialFlowWindow::exportCsv()
{
    saveThroughChooser(this, QStringLiteral("The flows of every element"),
                       suggestedFileName(scenario, QStringLiteral(" - flows.csv")), QStringLiteral("CSV (*.csv)"),
                       [this] { return QByteArray::fromStdString(flowsCsv(scenario)); });
}

void MaterialFlowWindow::showBoxes(const MaterialFlow& flow)
{
    for (std::size_t quantity = 0; quantity < flowQuantityCount; ++quantity) {
        const FlowOutput& output = outputs[quantity];
        const std::optional<FlowBox>& box = flow.boxes[quantity];
        if (box) {
            output.box->setText(toQString(box->text));
        }
    }
}

void MaterialFlowWindow::showPercentages(const MaterialFlow& flow)
{
    for (FlowQuantity quantity : percentageOrder) {
        const FlowOutput& output = outputs[quantityIndex(quantity)];
        const std::optional<FlowBox>& box = flow[quantity];
        if (box) {
            setLabelText(output.percent, toQString(box->percentText));
        }
    }
}

void MaterialFlowWindow::describeFlow(int element, const MaterialFlow& flow)
{
    const FigureTable rows = flowRows(flow);
    // Every element has an input, whatever the route; its row comes first,
    // then the shown steps' rows, step by step.
    const TableRow& input = rows.front();
    QString description = toQString(elementLabel(element)) + QStringLiteral(": ") + toQString(input[1].text)
                          + u' ' + toQString(input[2].text) + QStringLiteral(" g");
    std::string_view step;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const QString mass = QStringLiteral("%1 %2 g (%3)")
                                 .arg(toQString((*row)[1].text), toQString((*row)[2].text), toQString((*row)[3].text));
        if ((*row)[0].text == step) {
            description += QStringLiteral(", ") + mass;
        } else {
            step = (*row)[0].text;
            description += QStringLiteral(". ") + capitalised(toQString(step)) + QStringLiteral(": ") + mass;
        }
    }
    diagram->setAccessibleDescription(description + u'.');
}

}  // namespace vantrelrec
