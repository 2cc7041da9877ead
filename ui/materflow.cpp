/*
 * Builds a dialog that shows how the mass of one chosen element splits up over the recycling
 * steps. The constructor makes the widgets from two layout tables and registers them in steps and
 * outputs, which the later methods index by panel and by quantity. The element list and the route
 * come from the shared calculation state, and the grid's rows must stay in the order of that
 * state's selele. Selecting a row computes a MaterialFlow, which then fills the boxes, the
 * percentages and the spoken description. The arrows are drawn through an event filter on the
 * panels.
 */
#include "ui/materflow.h"

#include "model/elements.h"
#include "model/state.h"
#include "ui/accessibility.h"
#include "ui/arrows.h"
#include "ui/controls.h"
#include "ui/grids.h"
#include "ui/keyboard.h"
#include "ui/texts.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStringList>
#include <QTableWidget>

#include <utility>

namespace vantrelrec {

namespace {

constexpr std::array<GridColumn, 1> elementColumns = {{{"Element", "Element", 80}}};

// Every step panel is as high as the top row of the diagram.
constexpr int stepPanelHeight = 229;
// In design pixels, since the painters carry the scale's transform: a vertical line at x 69 covers
// 64 to 74.
constexpr int penWidth = 10;

// A step panel and its step label, in design pixels. The panel's place in
// the diagram depends on the route.
struct StepLayout {
    FlowPanel panel;
    const char* name;
    int width;
    const char* labelName;
    const char* labelText;
    int labelX;
    int labelY;
    int labelWidth;
    int labelHeight;
};

// Row order matters twice: the constructor looks a step up here by panelIndex, so row n must hold
// the panel with index n, and describeFlow speaks the steps in this order.
constexpr std::array<StepLayout, flowPanelCount> stepLayouts = {{
    {FlowPanel::Dismantle, "panelDismantle", 175, "labelDismantle", "dismantling", 67, 104, 102, 25},
    {FlowPanel::Thermal, "panelThermal", 211, "labelThermal", "Thermal \ntreatment", 124, 92, 84, 48},
    {FlowPanel::Mechanical, "panelMechanical", 211, "labelMechanical", "Mechanical \ntreatment", 105, 92, 103, 48},
    {FlowPanel::Pyro, "panelPyro", 247, "labelPyro", "Pyrometallurgy", 112, 104, 129, 25},
    {FlowPanel::MineralHydro, "panelnmHydro", 256, "labelnmHydro", "Hydrometallurgy\n(mineral)", 111, 93, 140, 48},
    {FlowPanel::MetalHydro, "panelmHydro", 331, "labelmHydro", "Hydrometallurgy\n(metal)", 0, 78, 140, 48},
}};

// The box of one step's mass and the percentage label beside it, in design
// pixels inside the step's panel.
struct OutputLayout {
    FlowQuantity quantity;
    FlowPanel panel;
    const char* kind;  // what the step does with this mass, as the legend says
    const char* boxName;
    int boxX;
    int boxY;
    int boxWidth;
    const char* labelName;
    int labelX;
    int labelY;
};

// One row for each quantity except Input, whose box stands in the input panel. The size follows
// flowQuantityCount, so a quantity added without a row here still compiles and leaves a last row
// with null names. Boxes are 20 high: a lost box at y 4 ends at 24, just above the arrow tip at y
// 25.
constexpr std::array<OutputLayout, flowQuantityCount - 1> outputLayouts = {{
    {FlowQuantity::DismantlingLost, FlowPanel::Dismantle, "lost", "textBoxDismantlelost", 83, 4, 50, "labelDismatlost",
     134, 8},
    {FlowQuantity::DismantlingRecycled, FlowPanel::Dismantle, "recycled", "textBoxDismantlerecycled", 83, 203, 50,
     "labelDismaltrecycled", 134, 206},
    {FlowQuantity::ThermalCollected, FlowPanel::Thermal, "collected", "textBoxthermalcollected", 3, 87, 60,
     "labelThermalcollected", 64, 90},
    {FlowQuantity::ThermalLost, FlowPanel::Thermal, "lost", "textBoxThermallost", 118, 4, 60, "labelThermallost", 178,
     7},
    {FlowQuantity::MechanicalCollected, FlowPanel::Mechanical, "collected", "textBoxmechanicalcollected", 3, 87, 60,
     "labelMechanicalcollected", 65, 91},
    {FlowQuantity::MechanicalLost, FlowPanel::Mechanical, "lost", "textBoxMechanicallost", 113, 4, 60,
     "labelMechanicallost", 173, 8},
    {FlowQuantity::MechanicalRecycled, FlowPanel::Mechanical, "recycled", "textBoxMechanicalrecycled", 113, 203, 60,
     "labelMechanicalrecycled", 173, 206},
    {FlowQuantity::PyroCollected, FlowPanel::Pyro, "collected", "textBoxpyrocollected", 3, 87, 60, "labelPyrocollected",
     64, 90},
    {FlowQuantity::PyroLost, FlowPanel::Pyro, "lost", "textBoxpyrolost", 146, 4, 60, "labelPyrolost", 207, 7},
    {FlowQuantity::MineralHydroCollected, FlowPanel::MineralHydro, "collected", "textBoxnmHydrocollected", 3, 87, 60,
     "labelnmHydrocollected", 65, 90},
    {FlowQuantity::MineralHydroLost, FlowPanel::MineralHydro, "lost", "textBoxnmHydrolost", 151, 4, 60,
     "labelnmHydrolost", 212, 7},
    {FlowQuantity::MineralHydroRecycled, FlowPanel::MineralHydro, "recycled", "textBoxnmHydrorecycled", 151, 203, 60,
     "labelnmHydrorecycled", 212, 206},
    {FlowQuantity::MetalHydroCollected, FlowPanel::MetalHydro, "collected", "textBoxmHydrocollected", 75, 0, 60,
     "labelmHydrocollected", 141, 3},
    {FlowQuantity::MetalHydroLost, FlowPanel::MetalHydro, "lost", "textBoxmHydrolost", 234, 92, 60, "labelmHydrolost",
     296, 95},
    {FlowQuantity::MetalHydroRecycled, FlowPanel::MetalHydro, "recycled", "textBoxmHydrorecycled", 40, 206, 60,
     "labelmHydrorecycled", 100, 209},
}};

// The step as a screen reader names it: its label's text on one line.
QString stepName(const StepLayout& layout) { return capitalised(spokenText(QString::fromLatin1(layout.labelText))); }

// A heading or legend text: bold italic, sized to its text.
QLabel* makeEmphasisLabel(QWidget* parent, const char* name, const QString& text, double pointSize,
                          const LayoutScale& scale, int x, int y)
{
    auto* label = makeLabel(parent, name, text, scale, x, y);
    label->setFont(headingFont(pointSize, true, false));
    label->adjustSize();
    return label;
}

// A step heading: centred lines in a sunken frame.
QLabel* makeStepLabel(QWidget* parent, const char* name, const QString& text, bool underlined)
{
    // No size is set here. Callers take it from sizeHint, which counts the font and the frame
    // given below.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(stepLabelFont(underlined));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(2);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A mass of the diagram, empty until an element is selected.
QLineEdit* makeFlowBox(QWidget* parent, const char* name, const LayoutScale& scale, int x, int y, int width)
{
    QLineEdit* box = makeOutputField(parent, name);
    scale.place(box, x, y, width, 20);
    return box;
}

void drawArrow(QPainter& painter, const QPen& pen, QPointF from, QPointF to)
{
    painter.setPen(pen);
    drawArrowLine(painter, from, to);
}

}  // namespace

materflow::materflow(QWidget* parent)
    : QDialog(parent),
      pgreen(QColor(0, 128, 0), penWidth),
      pblue(QColor(30, 144, 255), penWidth),
      pred(QColor(255, 69, 0), penWidth),
      scale(LayoutScale::application())
{
    setObjectName(QStringLiteral("materflow"));
    setWindowTitle(QStringLiteral("Detailed materail flow"));
    resize(scale.size(1384, 556));

    label17 = makeEmphasisLabel(this, "label17",
                                QStringLiteral("Material flow in recycling process for the selected element "), 12,
                                scale, 8, 9);
    dataGridView1 = makeElementGrid(this, "dataGridView1", QRect(12, 32, 125, 355), elementColumns, scale);

    panel1 = makePanel(this, "panel1", scale, 143, 32, 1229, 516);
    label6 = makeEmphasisLabel(panel1, "label6", QStringLiteral("Legend :"), 9.75, scale, 3, 348);
    label3 =
        makeEmphasisLabel(panel1, "label3", QStringLiteral("Collected for further treatment"), 9.75, scale, 55, 384);
    label4 = makeEmphasisLabel(panel1, "label4", QStringLiteral("Recycled in process"), 9.75, scale, 55, 414);
    label5 = makeEmphasisLabel(panel1, "label5", QStringLiteral("Lost in process"), 9.75, scale, 55, 444);

    panel2 = makePanel(panel1, "panel2", scale, 3, 38, 120, 115);
    label2 = makeEmphasisLabel(panel2, "label2", QStringLiteral("Input weight (g)"), 9.75, scale, 3, 13);
    textBoxinput = makeFlowBox(panel2, "textBoxinput", scale, 18, 32, 80);
    // As wide as the input panel, so the first step's arrow starts at its
    // edge the way every step's arrow starts at the step label before it.
    label1 = makeStepLabel(panel2, "label1", QStringLiteral("Vantrel \nbattery pack"), true);
    // The height is the text's own, because expandedTo gets 0 for it; the width is at least 117.
    // Starting at x 3, the label then ends at 120, the right edge of the panel.
    label1->setGeometry(QRect(scale.point(3, 55), label1->sizeHint().expandedTo(QSize(scale.x(117), 0))));
    // Input gets a box but no step and no percentage label; isShownStep takes an output without a
    // step as shown.
    outputs[quantityIndex(FlowQuantity::Input)].box = textBoxinput;

    QPalette stepPalette;
    stepPalette.setColor(QPalette::Window, QColor(192, 255, 192));
    for (const StepLayout& layout : stepLayouts) {
        // The place 0, 0 is provisional: setprocess moves each panel to where the route wants it.
        QWidget* panel = makePanel(panel1, layout.name, scale, 0, 0, layout.width, stepPanelHeight);
        QLabel* label = makeStepLabel(panel, layout.labelName, QString::fromLatin1(layout.labelText), false);
        label->setPalette(stepPalette);
        // A label leaves its background unpainted by default, so the palette's colour would not
        // show without this.
        label->setAutoFillBackground(true);
        // At least the design size, so the arrows end on its edges at any
        // font; larger when the text needs it.
        label->setGeometry(QRect(scale.point(layout.labelX, layout.labelY),
                                 scale.size(layout.labelWidth, layout.labelHeight).expandedTo(label->sizeHint())));
        panel->setAccessibleName(stepName(layout));
        steps[panelIndex(layout.panel)] = panel;
    }
    // Second names for the entries of steps, used by the filter list below and by eventFilter to
    // tell the panels apart. They must be set before either reads them.
    panelDismantle = steps[panelIndex(FlowPanel::Dismantle)];
    panelThermal = steps[panelIndex(FlowPanel::Thermal)];
    panelMechanical = steps[panelIndex(FlowPanel::Mechanical)];
    panelPyro = steps[panelIndex(FlowPanel::Pyro)];
    panelnmHydro = steps[panelIndex(FlowPanel::MineralHydro)];
    panelmHydro = steps[panelIndex(FlowPanel::MetalHydro)];

    for (const OutputLayout& layout : outputLayouts) {
        // The step panels must exist by now, as each box and percentage label becomes a child of
        // its step and is hidden along with it.
        QWidget* step = steps[panelIndex(layout.panel)];
        outputs[quantityIndex(layout.quantity)] = {
            makeFlowBox(step, layout.boxName, scale, layout.boxX, layout.boxY, layout.boxWidth),
            makeLabel(step, layout.labelName, QStringLiteral("0%"), scale, layout.labelX, layout.labelY), step};
        const FlowOutput& output = outputs[quantityIndex(layout.quantity)];
        // The legend's word tells apart boxes that look alike: a step's lost box gets a name
        // ending in ": lost, g".
        const QString quantity = stepName(stepLayouts[panelIndex(layout.panel)]) + QStringLiteral(": ")
                                 + QString::fromLatin1(layout.kind);
        output.box->setAccessibleName(quantity + QStringLiteral(", g"));
        nameFigure(output.percent, quantity + QStringLiteral(", %1 of the input"));
    }
    textBoxinput->setAccessibleName(QStringLiteral("Input weight, g"));
    dataGridView1->setAccessibleName(QStringLiteral("Elements"));
    dataGridView1->setAccessibleDescription(QStringLiteral("The selected element's flow shows in the diagram"));
    panel1->setAccessibleName(QStringLiteral("Material flow diagram"));
    // Stands until the first selection, and for good if the grid stays empty.
    panel1->setAccessibleDescription(QStringLiteral("No element selected."));
    addCloseKeys(this, EscapeCloses::Yes);

    // The same seven panels must appear in eventFilter's table; a panel missing from either list
    // is shown without its arrows.
    for (QWidget* panel :
         {panel1, panelDismantle, panelThermal, panelMechanical, panelPyro, panelnmHydro, panelmHydro}) {
        panel->installEventFilter(this);
    }
    connect(dataGridView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &materflow::dataGridView1_SelectionChanged);

    // Both run before the dialog is shown, so the first selection, made in showEvent, finds the
    // rows filled and the visibility of the steps settled.
    setelement();
    setprocess();
}

void materflow::setelement()
{
    // Writes to the shared state, not to a copy. The grid is appended to and not cleared, so this
    // expects an empty grid.
    CalculationState& state = calculationState();
    state.selele = {};
    state.iRow = 0;
    for (int element : listedElements(state)) {
        // Row n of the grid and selele[n] are written in the same pass, which lets the selection
        // handler turn a row back into an element. If the list held 3, 8 and 11, row 1 would stand
        // for 8 and iRow would end at 3.
        state.selele[static_cast<std::size_t>(state.iRow)] = element;
        appendGridRow(dataGridView1, {toQString(elementLabel(element))});
        ++state.iRow;
    }
}

void materflow::setprocess()
{
    const CalculationState& state = calculationState();
    // The route is read as it stands when the dialog is built. The placements come in panelIndex
    // order, the same order as steps.
    const std::array<PanelPlacement, flowPanelCount> placements =
        panelPlacements(state.dismant, state.cas, state.hydrononmetal);
    for (std::size_t panel = 0; panel < flowPanelCount; ++panel) {
        scale.move(steps[panel], placements[panel].x, placements[panel].y);
        // This also decides which figures are filled in: isShownStep reads the flag set here.
        steps[panel]->setVisible(placements[panel].visible);
    }
}

void materflow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show picks a row; a later one keeps the user's selection.
    if (!firstShown) {
        firstShown = true;
        if (dataGridView1->rowCount() > 0) {
            // Moves the selection, so dataGridView1_SelectionChanged fills the diagram for the
            // first element. An empty grid has no row 0 to select.
            dataGridView1->setCurrentCell(0, 0);
        }
    }
}

void materflow::dataGridView1_SelectionChanged()
{
    const int row = dataGridView1->currentRow();
    // currentRow gives -1 while no cell is current, which would turn into a huge index after the
    // cast below.
    if (row < 0) {
        return;
    }
    const CalculationState& state = calculationState();
    const MaterialFlow flow = materialFlow(state, state.selele[static_cast<std::size_t>(row)]);
    indexchange(flow);
    addlabel(flow);
    describeFlow(state.selele[static_cast<std::size_t>(row)], flow);
}

// Asks isHidden and not isVisible: isHidden reports what setprocess chose for the step itself,
// while isVisible would also be false whenever the dialog is not on screen.
bool materflow::isShownStep(const FlowOutput& output) const { return !output.step || !output.step->isHidden(); }

void materflow::indexchange(const MaterialFlow& flow)
{
    // Goes through all quantities, Input among them. A quantity without a value, or one in a
    // hidden step, is passed over and its box is not touched.
    for (std::size_t quantity = 0; quantity < flowQuantityCount; ++quantity) {
        const FlowOutput& output = outputs[quantity];
        const std::optional<FlowBox>& box = flow.boxes[quantity];
        if (box && isShownStep(output)) {
            output.box->setText(toQString(box->text));
        }
    }
}

void materflow::addlabel(const MaterialFlow& flow)
{
    // percentageOrder must not bring in Input with a value, since Input has no percentage label to
    // write to.
    for (FlowQuantity quantity : percentageOrder) {
        const FlowOutput& output = outputs[quantityIndex(quantity)];
        const std::optional<FlowBox>& box = flow[quantity];
        if (box && isShownStep(output)) {
            output.percent->setText(toQString(box->percentText));
            // The label was sized for "0%", so a longer figure would be cut off without a new
            // size.
            output.percent->adjustSize();
        }
    }
}

void materflow::describeFlow(int element, const MaterialFlow& flow)
{
    // Gathers the text in two levels, masses within a step and steps within the diagram, under the
    // same conditions as the boxes, so that what is spoken matches what is shown. An element
    // labelled Ni with an input of 40 and a single mechanical loss of 2 at 5% reads "Ni: input 40
    // g. Mechanical treatment: lost 2 g (5%)."
    QStringList shownSteps;
    for (const StepLayout& step : stepLayouts) {
        QStringList masses;
        for (const OutputLayout& layout : outputLayouts) {
            const std::optional<FlowBox>& box = flow[layout.quantity];
            if (layout.panel == step.panel && box && isShownStep(outputs[quantityIndex(layout.quantity)])) {
                // All three texts go into one arg call, which fills the markers in a single pass;
                // a percent sign inside an inserted text is then not taken for a marker.
                masses.append(QStringLiteral("%1 %2 g (%3)")
                                  .arg(QString::fromLatin1(layout.kind), toQString(box->text),
                                       toQString(box->percentText)));
            }
        }
        // Steps that are hidden or have no masses are left out altogether.
        if (!masses.isEmpty()) {
            shownSteps.append(stepName(step) + QStringLiteral(": ") + masses.join(QStringLiteral(", ")));
        }
    }
    // Every element has an input, whatever the route.
    QString description = toQString(elementLabel(element)) + QStringLiteral(": input ")
                          + toQString(flow[FlowQuantity::Input]->text) + QStringLiteral(" g");
    for (const QString& step : shownSteps) {
        description += QStringLiteral(". ") + step;
    }
    panel1->setAccessibleDescription(description + u'.');
}

bool materflow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        using PaintHandler = void (materflow::*)(QPainter&);
        // Pairs each panel with the method that draws its arrows.
        const std::array<std::pair<QWidget*, PaintHandler>, 7> handlers = {{
            {panel1, &materflow::panel1_Paint},
            {panelDismantle, &materflow::panelDismantle_Paint},
            {panelThermal, &materflow::panelThermal_Paint},
            {panelMechanical, &materflow::panelMechanical_Paint},
            {panelPyro, &materflow::panelPyro_Paint},
            {panelnmHydro, &materflow::panelnmHydro_Paint},
            {panelmHydro, &materflow::panelmHydro_Paint},
        }};
        for (const auto& [panel, handler] : handlers) {
            if (watched == panel) {
                // A widget can be painted on only while its paint event is being delivered, which
                // is the case inside this filter. The painter ends with this block, before the
                // panel goes on to its own painting, as a widget takes one painter at a time.
                QPainter painter(panel);
                painter.setRenderHint(QPainter::Antialiasing);
                // Lets the paint methods use the same design pixels as the layout tables, so arrow
                // ends and boxes can be compared directly.
                painter.setTransform(scale.transform());
                (this->*handler)(painter);
            }
        }
    }
    // Hands the event on after drawing, so the panel still handles its own paint event.
    return QDialog::eventFilter(watched, event);
}

void materflow::panel1_Paint(QPainter& painter)
{
    // The legend gives the colours their meaning in the step panels: green is collected for
    // further treatment, blue is recycled, red is lost. The arrows end at x 50, short of the texts
    // at 55.
    drawArrow(painter, pgreen, {5, 390}, {50, 390});
    drawArrow(painter, pblue, {5, 420}, {50, 420});
    drawArrow(painter, pred, {5, 450}, {50, 450});
}

void materflow::panelDismantle_Paint(QPainter& painter)
{
    // The green arrow ends at 67, the label's left edge. The label spans y 104 to 129, so the
    // other two start just outside it, at 100 going up and at 135 going down to the box at 203.
    drawArrow(painter, pgreen, {0, 115}, {67, 115});
    drawArrow(painter, pred, {115, 100}, {115, 25});
    drawArrow(painter, pblue, {115, 135}, {115, 200});
}

void materflow::panelThermal_Paint(QPainter& painter)
{
    // There is no blue arrow, as this step has no recycled mass in outputLayouts.
    drawArrow(painter, pgreen, {0, 115}, {124, 115});
    drawArrow(painter, pred, {165, 90}, {165, 25});
}

void materflow::panelMechanical_Paint(QPainter& painter)
{
    // The line covers y 110 to 120, which keeps it clear of the collected box above it, ending at
    // y 107.
    drawArrow(painter, pgreen, {0, 115}, {100, 115});
    drawArrow(painter, pred, {155, 90}, {155, 25});
    drawArrow(painter, pblue, {155, 145}, {155, 200});
}

void materflow::panelPyro_Paint(QPainter& painter)
{
    drawArrow(painter, pgreen, {0, 115}, {110, 115});
    drawArrow(painter, pred, {175, 100}, {175, 25});
    // Runs to y 229, the panel's bottom edge, instead of to a box. Its start at 120 lies behind
    // the label, which is painted over the panel.
    drawArrow(painter, pgreen, {175, 120}, {175, 229});
}

void materflow::panelnmHydro_Paint(QPainter& painter)
{
    // Enters from the left edge like the steps before it, unlike the metal route, which is entered
    // from above.
    drawArrow(painter, pgreen, {0, 115}, {110, 115});
    drawArrow(painter, pred, {180, 90}, {180, 25});
    drawArrow(painter, pblue, {180, 145}, {180, 200});
}

void materflow::panelmHydro_Paint(QPainter& painter)
{
    // Enters at the top edge and ends at y 78, where the label begins. The collected box starts at
    // x 75, just right of the line.
    drawArrow(painter, pgreen, {69, 0}, {69, 78});
    drawArrow(painter, pblue, {70, 130}, {70, 205});
    // Runs sideways, from the label's right edge at x 140 to the lost box at x 234, whose middle
    // is at y 102.
    drawArrow(painter, pred, {140, 102}, {234, 102});
}

}  // namespace vantrelrec
