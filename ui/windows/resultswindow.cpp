/*
 * Shows the recovery results of one scenario in a window of fixed layout and lets the user copy,
 * save, print or export them. The constructor works the recovery out once, builds the controls at
 * scaled coordinates, connects them and then fills them through showRecovery(). Copying reads that
 * stored recovery, while the reports, the CSV file and the flow window start from the scenario.
 * Both are const members, so the figures on the screen stay valid for the window's whole life and
 * a different scenario takes a new window.
 */
#include "ui/windows/resultswindow.h"
#include "model/wording.h"

#include "model/csv.h"
#include "model/recovery.h"
#include "model/tables.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/fileexport.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/grids.h"
#include "ui/widgets/report.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/routecomparisonwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QPrinter>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace vantrelrec {

namespace {

// The order of the columns is the order in which showRecovery() lists the cells of a row, so the
// two change together. The widths add up to 105 + 65 + 60 + 65 = 295 of the grid's 338, which
// leaves 43 for the row numbers and the frame.
constexpr std::array<GridColumn, 4> resultColumns = {{
    {"Element", recoveryHeadings[0].data(), 105},
    {"initial", recoveryHeadings[1].data(), 65},
    {"overallRE", recoveryHeadings[2].data(), 60},
    {"recycle", recoveryHeadings[3].data(), 65},
}};

// A basis heading: bold and underlined.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int x, int y)
{
    return makeLabel(parent, name, text, headingFont(8.25, false, true), scale, x, y);
}

// The two totals of a basis and its rate, as screen readers name them.
void nameBasis(const QString& basis, QLineEdit* initial, QLineEdit* recycled, QLabel* rate)
{
    // Both bases carry the same captions on the screen, so the basis goes in front of each name;
    // without it a screen reader would announce two identical pairs of totals.
    initial->setAccessibleName(basis + QStringLiteral(": initial total weight, g"));
    recycled->setAccessibleName(basis + QStringLiteral(": recycled total weight, g"));
    // The %1 is passed on unfilled, because the rate label gets its figure only later, in
    // showRecovery().
    nameFigure(rate, basis + QStringLiteral(": %1 of the initial total weight"));
}

}  // namespace

// Qt::Window keeps this a window of its own even with a parent, which still owns it and deletes it
// along with itself.
ResultsWindow::ResultsWindow(const Scenario& shown, QWidget* parent)
    : QWidget(parent, Qt::Window), scenario(shown), shownRecovery(recovery(shown))
{
    // Taken before any control is made: every position and size below is given for a window of 411
    // by 640 and goes through this scale.
    const LayoutScale scale = LayoutScale::forWindow(this, {411, 640});
    const QString description = toQString(scenarioDescription(scenario));
    setObjectName(QStringLiteral("result"));
    setWindowTitle(QStringLiteral("Recycling results: ") + description);
    resize(scale.size(411, 640));

    // The grid's right edge, 35 + 338 = 373, is also that of the button column, 272 + 101, so a
    // change to one calls for the same change to the other.
    grid = makeElementGrid(this, "dataGridView1", QRect(35, 12, 338, 364), resultColumns, scale);

    // Users paste the rows, or the whole table, into spreadsheets.
    copyAction = makeCopyAction(grid, "copyToolStripMenuItem", QStringLiteral("Copy"), QKeySequence::Copy);
    auto* copyTableAction =
        makeCopyAction(grid, "copyTableToolStripMenuItem", QStringLiteral("Copy table"), copyTableShortcut());

    // Both bases line up under their headings, which start with the grid's
    // row numbers' margin; the longest caption starts there too, clear of the
    // window's edge.
    makeHeading(this, "label3", toQString(wholePackHeading), scale, 12, 383);
    makeLabel(this, "label17", toQString(initialTotalCaption), scale, 33, 406);
    wholePackInitialBox = makeOutputField(this, "textBoxIniweight", scale, 134, 402, 80, 20);
    makeLabel(this, "label25", toQString(recycledTotalCaption), scale, 12, 433);
    wholePackRecycledBox = makeOutputField(this, "textBoxRecweight", scale, 134, 429, 80, 20);
    wholePackRateLabel = makeLabel(this, "labelRE", toQString(totalRateCaption), scale, 29, 460);

    makeHeading(this, "label1", toQString(regulationHeading), scale, 12, 487);
    makeLabel(this, "label4", toQString(initialTotalCaption), scale, 33, 514);
    regulationInitialBox = makeOutputField(this, "textBoxIniweightEC", scale, 134, 510, 80, 20);
    makeLabel(this, "label2", toQString(recycledTotalCaption), scale, 12, 541);
    regulationRecycledBox = makeOutputField(this, "textBoxrecycledEC", scale, 134, 537, 80, 20);
    regulationRateLabel = makeLabel(this, "labelREEC", toQString(totalRateCaption), scale, 29, 568);

    // The ways the figures leave the tool, stacked above "Material flow",
    // clear of the totals, and before it in the tab chain as they are on the
    // screen.
    auto* saveReportButton =
        makeButton<QPushButton>(this, "btn_saveReport", QStringLiteral("Save report…"), scale, 272, 385, 101, 23);
    auto* printButton = makeButton<QPushButton>(this, "btn_print", QStringLiteral("Print…"), scale, 272, 411, 101, 23);
    auto* exportCsvButton =
        makeButton<QPushButton>(this, "btn_exportCsv", QStringLiteral("Export CSV…"), scale, 272, 437, 101, 23);
    auto* materialFlowButton =
        makeButton<QPushButton>(this, "btn_materflow", QStringLiteral("Material flow"), scale, 272, 473, 101, 41);
    auto* compareButton =
        makeButton<QPushButton>(this, "btn_compare", QStringLiteral("Compare routes"), scale, 272, 520, 101, 41);

    // Which pack and route these figures are of, below everything the
    // results show.
    QLabel* scenarioLabel = makeLabel(this, "labelScenario", description, scale, 12, 600);
    // Wrapping and width come before the height, which is that of the text as wrapped into this
    // width. The width of 387 is 411 less a margin of 12 on either side. The text never changes
    // afterwards, so the height needs no second calculation.
    scenarioLabel->setWordWrap(true);
    scenarioLabel->setFixedWidth(scale.x(387));
    scenarioLabel->setFixedHeight(scenarioLabel->heightForWidth(scenarioLabel->width()));
    scenarioLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grid->setAccessibleName(QStringLiteral("Recycling results by element"));
    nameBasis(QStringLiteral("Whole pack"), wholePackInitialBox, wholePackRecycledBox, wholePackRateLabel);
    nameBasis(QStringLiteral("Regulation 2012/493/EC"), regulationInitialBox, regulationRecycledBox,
              regulationRateLabel);
    materialFlowButton->setAccessibleDescription(QStringLiteral("Shows how each element flows through the route"));
    compareButton->setAccessibleDescription(
        QStringLiteral("Shows the four recycling processes side by side for this pack, slag choice and level"));
    saveReportButton->setAccessibleDescription(QStringLiteral("Saves these results and every flow as a PDF report"));
    printButton->setAccessibleDescription(QStringLiteral("Prints the report"));
    exportCsvButton->setAccessibleDescription(QStringLiteral("Saves the results table as a CSV file"));
    addCloseKeys(this, EscapeCloses::Yes);

    connect(materialFlowButton, &QPushButton::clicked, this, &ResultsWindow::openMaterialFlow);
    connect(compareButton, &QPushButton::clicked, this, &ResultsWindow::openComparison);
    connect(saveReportButton, &QPushButton::clicked, this, &ResultsWindow::saveReport);
    connect(printButton, &QPushButton::clicked, this, &ResultsWindow::printReport);
    connect(exportCsvButton, &QPushButton::clicked, this, &ResultsWindow::exportCsv);
    connect(copyAction, &QAction::triggered, this, &ResultsWindow::copySelectedRows);
    connect(copyTableAction, &QAction::triggered, this, &ResultsWindow::copyWholeTable);
    // This follows the selection model the grid has now; a grid given another model would need the
    // connection made again, or "Copy" would keep its last state.
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ResultsWindow::enableRowCopy);

    showRecovery();
    // A pack without rows leaves the flow window nothing to draw, so its button is switched off
    // and says why. The other buttons stay usable.
    if (shownRecovery.rows.empty()) {
        materialFlowButton->setEnabled(false);
        materialFlowButton->setToolTip(QStringLiteral("The pack has no element to show"));
    }
    // Sets the starting state by hand, since an empty grid sends no selection change and "Copy"
    // has to begin disabled there. With rows present, making the first cell current can change the
    // selection, and the connection above then updates the action.
    enableRowCopy();
    if (grid->rowCount() > 0) {
        grid->setCurrentCell(0, 0);
    }
}

// Appends without clearing first, so it may run only once for a window. Grid row n is row n of
// shownRecovery.rows, which copySelectedRows() relies on; sorting the grid or adding other rows to
// it would break that match.
void ResultsWindow::showRecovery()
{
    const Recovery& recovered = shownRecovery;
    for (const RecoveryRow& row : recovered.rows) {
        appendGridRow(grid, {toQString(row.label), toQString(row.initialMassText), toQString(row.rateText),
                             toQString(row.recycledMassText)});
    }

    wholePackInitialBox->setText(toQString(recovered.wholePack.initialMassText));
    wholePackRecycledBox->setText(toQString(recovered.wholePack.recycledMassText));
    setLabelText(wholePackRateLabel, toQString(recovered.wholePack.rateText));
    regulationInitialBox->setText(toQString(recovered.regulation.initialMassText));
    regulationRecycledBox->setText(toQString(recovered.regulation.recycledMassText));
    setLabelText(regulationRateLabel, toQString(recovered.regulation.rateText));
}

void ResultsWindow::openMaterialFlow() { showModal(new MaterialFlowWindow(scenario, this)); }

// Beside this window, on its pack, slag choice and level; it goes when this
// window goes.
void ResultsWindow::openComparison()
{
    // The route's own process is not handed over, because the comparison works out every process
    // for the same pack, slag choice and level.
    showWindow(new RouteComparisonWindow(scenario.pack, scenario.route.slagToMineralHydro, scenario.route.dismantling,
                                         this),
               Modality::Modeless);
}

void ResultsWindow::saveReport()
{
    // The PDF is made inside the callback, so it is dated when its contents are asked for and not
    // when the button was pressed.
    saveThroughChooser(this, QStringLiteral("The report"), suggestedFileName(scenario, QStringLiteral(".pdf")),
                       QStringLiteral("PDF (*.pdf)"), [this] { return reportPdf(scenario, QDate::currentDate()); });
}

void ResultsWindow::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    // The name, creator and page layout are set before the printer is chosen, so that the choice
    // starts from the report's own layout. A false result from choosePrinter() ends the job
    // without a message.
    printer.setDocName(reportTitle(scenario));
    printer.setCreator(QCoreApplication::applicationName());
    printer.setPageLayout(reportPageLayout());
    if (!choosePrinter(this, printer)) {
        return;
    }
    if (!paintReport(printer, scenario, QDate::currentDate())) {
        // An output file name means that the job went to a file, and then the file tells the user
        // more than the printer's name does.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        showMessage(this, QStringLiteral("The report could not be printed on\n%1.").arg(where), MessageKind::Warning);
    }
}

void ResultsWindow::exportCsv()
{
    // The bytes of the CSV text are taken over unchanged, so its encoding is settled by
    // resultsCsv() alone.
    saveThroughChooser(this, QStringLiteral("The results table"),
                       suggestedFileName(scenario, QStringLiteral(" - results.csv")), QStringLiteral("CSV (*.csv)"),
                       [this] { return QByteArray::fromStdString(resultsCsv(scenario)); });
}

void ResultsWindow::copySelectedRows()
{
    // Qt lists selected rows in no promised order, so they are sorted to come out as on the
    // screen: rows picked as 5 and then 2 are copied as 2, 5. Only rows selected across all
    // columns count, and with none the clipboard is left as it was.
    QModelIndexList rows = grid->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    FigureTable table;
    for (const QModelIndex& index : rows) {
        // The cells come from the stored recovery and not from the grid's text; the grid row
        // serves directly as the index.
        table.push_back(recoveryRowCells(shownRecovery.rows[static_cast<std::size_t>(index.row())]));
    }
    copyTable(table);
}

// Works without a selection, which is why its action, unlike "Copy", is never disabled here.
void ResultsWindow::copyWholeTable() { copyTable(recoveryTable(scenario, shownRecovery)); }

void ResultsWindow::enableRowCopy()
{
    // Asks the model afresh instead of using the signal's arguments, so the constructor can call
    // it too.
    copyAction->setEnabled(grid->selectionModel()->hasSelection());
}

}  // namespace vantrelrec
