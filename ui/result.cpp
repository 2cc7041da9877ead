/*
 * Builds the results window and fills it during construction from a single recovery computation
 * over the shared calculation state. The layout entries near the top tie each basis's controls to
 * the member that supplies their texts, so one loop builds both bases and another fills them.
 * checkelevalue writes the formatted texts and keeps the computed Recovery, which both copy
 * actions use instead of reading the grid back. Grid row n must therefore stay row n of that
 * Recovery. The grid, the totals and the copy action have to exist before the filling and the
 * selection handler touch them.
 */
#include "ui/result.h"

#include "model/recovery.h"
#include "model/state.h"
#include "model/tables.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/grids.h"
#include "ui/keyboard.h"
#include "ui/materflow.h"
#include "ui/scaling.h"
#include "ui/tablecopy.h"
#include "ui/texts.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vantrelrec {

namespace {

// The order is the order of the cells that checkelevalue appends: label, initial mass, rate,
// recycled mass. data() passes a pointer without a length, so the headings have to be
// null-terminated.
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

// The totals of one basis: its heading, the two totals with their captions,
// and its rate, in design pixels. Screen readers name each figure by the
// basis and by the total as the caption says it.
struct BasisLayout {
    // A pointer to member, so the same constant entry can pick its basis out of whichever Recovery
    // has just been computed.
    RecoveryBasis Recovery::*basis;
    std::string_view heading;
    const char* spokenBasis;
    const char* headingName;
    int headingX;
    int headingY;
    const char* initialCaptionName;
    int initialCaptionY;
    const char* initialName;
    const char* recycledCaptionName;
    int recycledCaptionY;
    const char* recycledName;
    int boxX;
    int initialY;
    int recycledY;
    const char* rateName;
    int rateY;
};

// The index here is also the index into totals, so both loops must run over this array. In both
// entries a field sits 4 design pixels above its caption, for example 402 against 406 and 510
// against 514; move the two together.
constexpr std::array<BasisLayout, 2> basisLayouts = {{
    {&Recovery::wholePack, wholePackHeading, "Whole pack", "label3", 12, 383, "label17", 406, "textBoxIniweight",
     "label25", 433, "textBoxRecweight", 123, 402, 429, "labelRE", 460},
    {&Recovery::regulation, regulationHeading, "Regulation 2012/493/EC", "label1", 8, 487, "label4", 514,
     "textBoxIniweightEC", "label2", 541, "textBoxrecycledEC", 122, 510, 537, "labelREEC", 568},
}};

// Both bases' captions at the same x; the fields follow them.
constexpr int initialCaptionX = 22;
constexpr int recycledCaptionX = 1;
constexpr int rateX = 18;
constexpr int totalWidth = 80;
constexpr int totalHeight = 20;

// The controls of one basis and the names screen readers give them.
result::BasisTotals makeBasisTotals(QWidget* parent, const BasisLayout& layout, const LayoutScale& scale)
{
    makeHeading(parent, layout.headingName, toQString(layout.heading), scale, layout.headingX, layout.headingY);
    makeLabel(parent, layout.initialCaptionName, toQString(initialTotalCaption), scale, initialCaptionX,
              layout.initialCaptionY);
    QLineEdit* initial =
        makeOutputField(parent, layout.initialName, scale, layout.boxX, layout.initialY, totalWidth, totalHeight);
    makeLabel(parent, layout.recycledCaptionName, toQString(recycledTotalCaption), scale, recycledCaptionX,
              layout.recycledCaptionY);
    QLineEdit* recycled =
        makeOutputField(parent, layout.recycledName, scale, layout.boxX, layout.recycledY, totalWidth, totalHeight);
    QLabel* rate = makeLabel(parent, layout.rateName, toQString(totalRateCaption), scale, rateX, layout.rateY);

    // The visible captions are the same for both bases, so the spoken name starts with the basis:
    // "Whole pack: initial total weight, g".
    const QString basis = QString::fromLatin1(layout.spokenBasis);
    initial->setAccessibleName(basis + QStringLiteral(": initial total weight, g"));
    recycled->setAccessibleName(basis + QStringLiteral(": recycled total weight, g"));
    // The %1 stays open here because the rate is not known until checkelevalue sets the label's
    // text.
    nameFigure(rate, basis + QStringLiteral(": %1 of the initial total weight"));
    return {initial, recycled, rate};
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it and deletes it
// with its other children.
result::result(QWidget* parent) : QWidget(parent, Qt::Window)
{
    const LayoutScale scale = LayoutScale::application();
    setObjectName(QStringLiteral("result"));
    setWindowTitle(QStringLiteral("Recycling results"));
    resize(scale.size(411, 602));

    dataGridView1 = makeElementGrid(this, "dataGridView1", QRect(35, 12, 338, 364), resultColumns, scale);

    // Users paste the rows, or the whole table, into spreadsheets.
    copyToolStripMenuItem = makeCopyAction(dataGridView1, "copyToolStripMenuItem", QStringLiteral("Copy"),
                                           QKeySequence::Copy);
    copyTableToolStripMenuItem = makeCopyAction(dataGridView1, "copyTableToolStripMenuItem",
                                                QStringLiteral("Copy table"), copyTableShortcut());

    for (std::size_t basis = 0; basis < basisLayouts.size(); ++basis) {
        totals[basis] = makeBasisTotals(this, basisLayouts[basis], scale);
    }

    btn_materflow =
        makeButton<QPushButton>(this, "btn_materflow", QStringLiteral("Material flow"), scale, 272, 473, 101, 41);

    dataGridView1->setAccessibleName(QStringLiteral("Recycling results by element"));
    btn_materflow->setAccessibleDescription(QStringLiteral("Shows how each element flows through the route"));
    addCloseKeys(this, EscapeCloses::Yes);

    connect(btn_materflow, &QPushButton::clicked, this, &result::btn_materflow_Click);
    connect(copyToolStripMenuItem, &QAction::triggered, this, &result::copyToolStripMenuItem_Click);
    connect(copyTableToolStripMenuItem, &QAction::triggered, this, &result::copyTableToolStripMenuItem_Click);
    connect(dataGridView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &result::dataGridView1_SelectionChanged);

    checkelevalue();
    // An empty selection sends no change signal, so the handler is called once by hand to give the
    // row copy action its starting state.
    dataGridView1_SelectionChanged();
    if (dataGridView1->rowCount() > 0) {
        // Gives the keyboard a cell to start from. Where the selection mode also selects that
        // cell, the connection above updates the copy action.
        dataGridView1->setCurrentCell(0, 0);
    }
}

void result::checkelevalue()
{
    const Recovery recovered = recovery(calculationState());
    // The shared state is written here as well as read: the row count goes back into it after the
    // computation has finished.
    calculationState().iRowRes = recovered.rowCount();

    // Rows are appended below, so without this a second call would add its rows after the old
    // ones.
    dataGridView1->setRowCount(0);
    for (const RecoveryRow& row : recovered.rows) {
        appendGridRow(dataGridView1, {toQString(row.label), toQString(row.initialMassText), toQString(row.rateText),
                                      toQString(row.recycledMassText)});
    }

    for (std::size_t basis = 0; basis < basisLayouts.size(); ++basis) {
        // The member access binds tighter than .*, so this reads the pointer from the layout entry
        // first and then applies it to recovered.
        const RecoveryBasis& shown = recovered.*basisLayouts[basis].basis;
        totals[basis].initial->setText(toQString(shown.initialMassText));
        totals[basis].recycled->setText(toQString(shown.recycledMassText));
        setLabelText(totals[basis].rate, toQString(shown.rateText));
    }
    // Must be replaced whenever the grid is refilled, since the copy handler uses grid row numbers
    // as indexes into it.
    shownRecovery = recovered;
}

void result::btn_materflow_Click() { showModal(new materflow(this)); }

void result::copyToolStripMenuItem_Click()
{
    // Gives one index for each row that is selected in full; with none, the clipboard keeps what
    // it holds.
    QModelIndexList rows = dataGridView1->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // The selection model promises no row order, so rows picked as 5, 2, 3 are put back to 2, 3, 5
    // as the grid shows them.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    FigureTable table;
    for (const QModelIndex& index : rows) {
        table.push_back(recoveryRowCells(shownRecovery.rows[static_cast<std::size_t>(index.row())]));
    }
    copyTable(table);
}

void result::copyTableToolStripMenuItem_Click() { copyTable(recoveryTable(shownRecovery)); }

void result::dataGridView1_SelectionChanged()
{
    // Only the row copy depends on the selection; the table copy takes everything and is left
    // alone.
    copyToolStripMenuItem->setEnabled(dataGridView1->selectionModel()->hasSelection());
}

}  // namespace vantrelrec
