#include "ui/result.h"

#include "model/recovery.h"
#include "model/state.h"
#include "ui/controls.h"
#include "ui/grids.h"
#include "ui/materflow.h"
#include "ui/scaling.h"
#include "ui/texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace vantrelrec {

namespace {

constexpr std::array<GridColumn, 4> resultColumns = {{
    {"Element", "Element and/or component", 105},
    {"initial", "Initial weight (g)", 65},
    {"overallRE", "Element recovery rate (%)", 60},
    {"recycle", "Recycled weight (g)", 65},
}};

// A basis heading: bold and underlined.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int x, int y)
{
    auto* label = makeLabel(parent, name, text, scale, x, y);
    label->setFont(headingFont(8.25, false, true));
    label->adjustSize();
    return label;
}

// A totals field, 80 × 20.
QLineEdit* makeOutputBox(QWidget* parent, const char* name, const LayoutScale& scale, int x, int y)
{
    QLineEdit* box = makeOutputField(parent, name);
    scale.place(box, x, y, 80, 20);
    return box;
}

}  // namespace

result::result(QWidget* parent) : QWidget(parent, Qt::Window)
{
    const LayoutScale scale = LayoutScale::application();
    setObjectName(QStringLiteral("result"));
    setWindowTitle(QStringLiteral("Recycling results"));
    resize(scale.size(411, 602));

    dataGridView1 = makeElementGrid(this, "dataGridView1", QRect(35, 12, 338, 364), resultColumns, scale);

    // Users paste the rows into spreadsheets.
    copyToolStripMenuItem = new QAction(QStringLiteral("Copy"), dataGridView1);
    copyToolStripMenuItem->setObjectName(QStringLiteral("copyToolStripMenuItem"));
    copyToolStripMenuItem->setShortcut(QKeySequence::Copy);
    copyToolStripMenuItem->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dataGridView1->addAction(copyToolStripMenuItem);

    label3 = makeHeading(this, "label3", QStringLiteral("Based on whole battery pack:"), scale, 12, 383);
    label17 = makeLabel(this, "label17", QStringLiteral("Initial Total weight:"), scale, 22, 406);
    textBoxIniweight = makeOutputBox(this, "textBoxIniweight", scale, 123, 402);
    label25 = makeLabel(this, "label25", QStringLiteral("Recycled Total weight:"), scale, 1, 433);
    textBoxRecweight = makeOutputBox(this, "textBoxRecweight", scale, 123, 429);
    labelRE = makeLabel(this, "labelRE", QStringLiteral("Total recovery rate:"), scale, 18, 460);

    label1 = makeHeading(this, "label1", QStringLiteral("Acc. to regulation 2012/493/EC:"), scale, 8, 487);
    label4 = makeLabel(this, "label4", QStringLiteral("Initial Total weight:"), scale, 22, 514);
    textBoxIniweightEC = makeOutputBox(this, "textBoxIniweightEC", scale, 122, 510);
    label2 = makeLabel(this, "label2", QStringLiteral("Recycled Total weight:"), scale, 1, 541);
    textBoxrecycledEC = makeOutputBox(this, "textBoxrecycledEC", scale, 122, 537);
    labelREEC = makeLabel(this, "labelREEC", QStringLiteral("Total recovery rate:"), scale, 18, 568);

    btn_materflow = new QPushButton(QStringLiteral("Material flow"), this);
    btn_materflow->setObjectName(QStringLiteral("btn_materflow"));
    scale.place(btn_materflow, 272, 473, 101, 41);

    connect(btn_materflow, &QPushButton::clicked, this, &result::btn_materflow_Click);
    connect(copyToolStripMenuItem, &QAction::triggered, this, &result::copyToolStripMenuItem_Click);

    checkelevalue();
}

void result::checkelevalue()
{
    const Recovery recovered = recovery(calculationState());
    calculationState().iRowRes = recovered.rowCount();

    dataGridView1->setRowCount(0);
    for (const RecoveryRow& row : recovered.rows) {
        appendGridRow(dataGridView1, {toQString(row.label), toQString(row.initialMassText), toQString(row.rateText),
                                      toQString(row.recycledMassText)});
    }

    textBoxIniweight->setText(toQString(recovered.wholePack.initialMassText));
    textBoxRecweight->setText(toQString(recovered.wholePack.recycledMassText));
    setLabelText(labelRE, toQString(recovered.wholePack.rateText));
    textBoxIniweightEC->setText(toQString(recovered.regulation.initialMassText));
    textBoxrecycledEC->setText(toQString(recovered.regulation.recycledMassText));
    setLabelText(labelREEC, toQString(recovered.regulation.rateText));
}

void result::btn_materflow_Click() { showModal(new materflow(this)); }

void result::copyToolStripMenuItem_Click()
{
    QModelIndexList rows = dataGridView1->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // Tab-separated, one line per row: what a spreadsheet pastes as cells.
    QString text;
    for (const QModelIndex& index : rows) {
        QStringList cells;
        for (int column = 0; column < dataGridView1->columnCount(); ++column) {
            cells.append(dataGridView1->item(index.row(), column)->text());
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}

}  // namespace vantrelrec
