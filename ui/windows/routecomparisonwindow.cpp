/*
 * Works out every recycling process for one pack and shows them side by side, as a chart with the
 * EU targets on one tab and a table of figures on the other. The member `shown` holds the whole
 * comparison, and what is displayed, copied or saved derives from it. A new slag or dismantling
 * choice replaces it in choiceChanged(), and showComparison() then passes it on to the label, the
 * chart, the targets and the figures. The figures grid exists only once its tab has been opened,
 * so code that updates it must first check comparisonGrid. The helpers at the top save repeated
 * text layout and turn a comparison into chart groups, target marks and spoken text.
 */
#include "ui/windows/routecomparisonwindow.h"

#include "model/csv.h"
#include "model/routes.h"
#include "model/tables.h"
#include "model/targets.h"
#include "model/wording.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/fileexport.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/processgrid.h"
#include "ui/widgets/recoverychart.h"
#include "ui/widgets/report.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace vantrelrec {

namespace {

// A one-line plain label whose hints are a single layout of its text, taken
// once for each text and font.
class OneLineLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Measures again only when the text differs from the one last measured or when changeEvent()
    // has dropped the size. Comparing the text here catches every setText(), which is not virtual
    // and so cannot be overridden to clear the cache.
    QSize sizeHint() const override
    {
        if (!measured.isValid() || measuredText != text()) {
            measured = oneLineTextSize(this);
            measuredText = text();
        }
        return measured.expandedTo(minimumSize());
    }

    // The same as the preferred size, so that a layout does not squeeze the label until its single
    // line is cut off.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            // An invalid size is the mark for "not measured yet"; the next sizeHint() then
            // measures with the new font or style.
            measured = QSize();
        }
        QLabel::changeEvent(event);
    }

private:
    // Mutable because the hints are const functions, yet fill this cache when they are asked.
    mutable QSize measured;
    mutable QString measuredText;
};

// A wrapped text, laid out once for each width it is asked about: the
// window's layouts ask a wrapped label its height for the same few widths
// many times over, and each answer lays the whole text out anew.
class WrappedNote : public QLabel {
public:
    using QLabel::QLabel;

    // The cache is keyed by width alone and emptied only by a font or style change. The text and
    // the wrapping therefore have to be settled before the first layout and stay as they are.
    int heightForWidth(int width) const override
    {
        const auto known = heights.constFind(width);
        if (known != heights.constEnd()) {
            return *known;
        }
        const int height = QLabel::heightForWidth(width);
        heights.insert(width, height);
        return height;
    }

    // The note takes the width of what it stands under; QLabel's own hints
    // lay the text out at three widths in search of a pleasing shape.
    QSize sizeHint() const override
    {
        // Forty average characters wide: with a font averaging 7 pixels a character that is 280
        // pixels, and the height follows from the text wrapped into them.
        const int width = fontMetrics().averageCharWidth() * 40;
        return {width, heightForWidth(width)};
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            // Every stored height was measured with the old font or style, so all of them go, not
            // just the last one used.
            heights.clear();
        }
        QLabel::changeEvent(event);
    }

private:
    mutable QHash<int, int> heights;
};

// The flags leave out Qt::ItemIsEditable, so cells can be selected and copied but not typed over.
// The item has no owner until setItem() gives it to a table.
QTableWidgetItem* makeCell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// A mark of the best column: a star, drawn so that no font needs to hold it.
QIcon bestIcon(int size, const QColor& colour)
{
    QPixmap star(size, size);
    star.fill(Qt::transparent);
    QPainter painter(&star);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF points;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The angle
    // starts at minus a quarter turn because y grows downwards, which puts the first tip at the
    // top. For a size of 20 the radii are 9.6 and 4, and the first corner is at (10, 0.4).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? 0.48 : 0.2) * size;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(size / 2.0 + radius * std::cos(angle), size / 2.0 + radius * std::sin(angle));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points);
    return QIcon(star);
}

// The groups of the chart: every listed material, then copper's two
// entries together and the recycling efficiency, which the targets speak of.
ChartFigures chartFigures(const RouteComparison& comparison)
{
    // The first route's rows stand for those of all routes: each other route is read at the same
    // row number, so every process must list the same materials in the same order.
    ChartFigures figures;
    const auto& firstRows = comparison.routes[0].recovered.rows;
    // A material's group has the same number as its row, because the loop below adds one group for
    // each row before any other group. The result is -1 when the pack does not contain the
    // element.
    auto groupOf = [&](int element) {
        for (std::size_t row = 0; row < firstRows.size(); ++row) {
            if (firstRows[row].element == element) {
                return static_cast<int>(row);
            }
        }
        return -1;
    };
    for (std::size_t row = 0; row < firstRows.size(); ++row) {
        ChartGroup group;
        group.label = toQString(firstRows[row].label);
        for (std::size_t process = 0; process < processCount; ++process) {
            const RecoveryRow& shown = comparison.routes[process].recovered.rows[row];
            group.rates[process] = shown.rate;
            group.rateTexts[process] = toQString(shown.rateText);
        }
        figures.groups.push_back(group);
    }
    // The copper target's figure, and the efficiency's, as their checks
    // hold them.
    const auto addCheckedGroup = [&](const QString& label, std::size_t target) {
        // The first route decides whether the group exists at all. Without a rate there, nothing
        // is added and -1 tells the target loop to leave out the marks for it.
        if (!comparison.routes[0].targets[target].rate) {
            return -1;
        }
        ChartGroup group;
        group.label = label;
        for (std::size_t process = 0; process < processCount; ++process) {
            const TargetCheck& check = comparison.routes[process].targets[target];
            // A process without a rate of its own gets a bar of zero height, while its text is
            // still the one from the check.
            group.rates[process] = check.rate.value_or(0.0);
            group.rateTexts[process] = toQString(check.rateText);
        }
        figures.groups.push_back(group);
        // The index of the group just added. With seven materials, copper becomes group 7 and the
        // efficiency group 8; if copper is left out, the efficiency takes 7.
        return static_cast<int>(figures.groups.size()) - 1;
    };
    const int copperGroup =
        addCheckedGroup(QStringLiteral("Cu (both entries)"), firstTargetOf(TargetFigure::Copper));
    const int efficiencyGroup =
        addCheckedGroup(QStringLiteral("Total (2012/493/EC)"), firstTargetOf(TargetFigure::RecyclingEfficiency));
    // Each target is tied to the group whose bars it is measured against: efficiency and copper to
    // their combined groups, any other figure to its material's row.
    for (std::size_t target = 0; target < targetCount; ++target) {
        const RecoveryTarget& shown = recoveryTargets[target];
        const int group = shown.figure == TargetFigure::RecyclingEfficiency ? efficiencyGroup
                          : shown.figure == TargetFigure::Copper            ? copperGroup
                                                                            : groupOf(targetElement(shown.figure));
        // Each figure's later target follows its earlier one.
        const bool later = target != firstTargetOf(shown.figure);
        // A target for a material that is not in the pack has no bars to be marked on and is
        // dropped, from the chart as well as from the spoken description.
        if (group >= 0) {
            figures.targets.push_back(
                {group, shown.percent, later, QStringLiteral("EU target: ") + toQString(targetHeading(shown))});
        }
    }
    return figures;
}

// The chart in words, for screen readers: every group's rates, then the
// targets.
QString chartDescription(const ChartFigures& figures)
{
    // The parts are joined with full stops at the end, so none of them may bring its own.
    QStringList parts;
    parts.append(QStringLiteral("Bars of the recovery rates in percent, grouped by material, one bar per process"));
    for (const ChartGroup& group : figures.groups) {
        QStringList rates;
        for (int process = 0; process < chartProcessCount; ++process) {
            // Processes count from 0 in the code and from 1 in the spoken text.
            rates.append(QStringLiteral("process %1 %2").arg(process + 1).arg(group.rateTexts[static_cast<std::size_t>(process)]));
        }
        parts.append(group.label + QStringLiteral(": ") + rates.join(QStringLiteral(", ")));
    }
    QStringList targets;
    for (const ChartTarget& target : figures.targets) {
        // Cuts off the prefix that chartFigures() put in front of every target, as the closing
        // sentence says it once for all. The two literals must stay identical, or the names would
        // lose the wrong number of characters.
        targets.append(target.text.mid(QStringLiteral("EU target: ").size()));
    }
    parts.append(QStringLiteral("Marked EU targets: ") + targets.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

}  // namespace

// The comparison is worked out before any control exists, so that showComparison() at the end has
// figures to show.
RouteComparisonWindow::RouteComparisonWindow(const ConfirmedPack& pack, bool slagToMineralHydro,
                                             DismantlingLevel dismantling, QWidget* parent)
    : QWidget(parent, Qt::Window), shown(compareRoutes(pack, slagToMineralHydro, dismantling))
{
    // As large as the screen leaves room for, the font shrunk with it as in
    // every window.
    const LayoutScale scale = LayoutScale::forWindow(this, {1090, 620});
    setObjectName(QStringLiteral("routeComparison"));
    setWindowTitle(QStringLiteral("Compare routes"));

    packLabel = new OneLineLabel(this);
    packLabel->setObjectName(QStringLiteral("labelPack"));
    packLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    slagBox = new QCheckBox(QStringLiteral("&Slag to hydrometallurgy"), this);
    slagBox->setObjectName(QStringLiteral("checkSlag"));
    slagBox->setChecked(slagToMineralHydro);

    auto* dismantlingCaption = new OneLineLabel(QStringLiteral("&Dismantling:"), this);
    dismantlingCaption->setObjectName(QStringLiteral("labelDismantling"));
    dismantlingChoice = new QComboBox(this);
    dismantlingChoice->setObjectName(QStringLiteral("comboDismantling"));
    for (DismantlingLevel level : dismantlingLevels) {
        dismantlingChoice->addItem(capitalised(toQString(dismantlingDescription(level))));
    }
    // Uses the level's numeric value as the position in the list, which holds as long as the
    // enumerators count from 0 in the order of dismantlingLevels. choiceChanged() goes back from
    // the position to the level through that same array.
    dismantlingChoice->setCurrentIndex(static_cast<int>(dismantling));
    dismantlingCaption->setBuddy(dismantlingChoice);
    dismantlingChoice->setAccessibleName(QStringLiteral("Dismantling level"));

    auto* copyTableButton = new QPushButton(QStringLiteral("Copy &table"), this);
    copyTableButton->setObjectName(QStringLiteral("buttonCopyTable"));
    auto* saveChartButton = new QPushButton(QStringLiteral("Save &chart…"), this);
    saveChartButton->setObjectName(QStringLiteral("buttonSaveChart"));
    saveChartButton->setToolTip(QStringLiteral("Saves the chart as a PNG picture or an SVG drawing (Ctrl+S)"));
    auto* saveReportButton = new QPushButton(QStringLiteral("Save &report…"), this);
    saveReportButton->setObjectName(QStringLiteral("buttonSaveReport"));
    saveReportButton->setToolTip(QStringLiteral("Saves the table and the EU targets as a PDF report"));
    auto* exportCsvButton = new QPushButton(QStringLiteral("&Export CSV…"), this);
    exportCsvButton->setObjectName(QStringLiteral("buttonExportCsv"));
    exportCsvButton->setToolTip(QStringLiteral("Saves the table as a CSV file"));

    // The chart and the targets it marks open first; the figures behind them
    // are a tab away, their grid built when its page is first opened. The
    // pages go into the tabs before their controls go onto them, so that
    // the first page's controls are set up once, when the window shows; made
    // after the choices, the tabs and their controls follow them in the
    // order Tab takes.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("tabsComparison"));
    pages->setDocumentMode(true);
    pages->tabBar()->setObjectName(QStringLiteral("tabBarComparison"));
    // Made without a parent, since addTab() hands the page over to the tab widget, which then owns
    // it.
    auto* chartPage = new QWidget;
    chartPage->setObjectName(QStringLiteral("pageChart"));
    pages->addTab(chartPage, QStringLiteral("C&hart and EU targets"));
    figuresPage = new QWidget;
    figuresPage->setObjectName(QStringLiteral("pageFigures"));
    pages->addTab(figuresPage, QStringLiteral("&Figures"));

    auto* chartHeading = new OneLineLabel(QStringLiteral("Recovery rates (%)"), chartPage);
    chartHeading->setObjectName(QStringLiteral("labelChart"));
    recoveryChart = new RecoveryChart(chartPage);
    recoveryChart->setObjectName(QStringLiteral("recoveryChart"));
    recoveryChart->setAccessibleName(QStringLiteral("Chart of the recovery rates"));
    chartHeading->setBuddy(recoveryChart);

    auto* targetsHeading = new OneLineLabel(QStringLiteral("EU Battery Regulation (EU) 2023/1542 targets"), chartPage);
    targetsHeading->setObjectName(QStringLiteral("labelTargets"));
    targetsGrid = new ProcessGrid(chartPage, "targetsGrid");
    targetsGrid->keepEveryRowInView();
    targetsGrid->setAccessibleName(QStringLiteral("EU targets met by each recycling process"));
    auto* targetsNote = new WrappedNote(
        QStringLiteral("The rates held against the targets are this tool's recovery rates, not figures computed by "
                       "the regulation's own method (Commission Delegated Regulation (EU) 2025/606)."),
        chartPage);
    targetsNote->setObjectName(QStringLiteral("labelTargetsNote"));
    // Set before the layouts first ask for a height, because WrappedNote would keep a height
    // measured without wrapping.
    targetsNote->setWordWrap(true);

    auto* choices = new QHBoxLayout;
    choices->addWidget(slagBox);
    choices->addSpacing(scale.x(12));
    choices->addWidget(dismantlingCaption);
    choices->addWidget(dismantlingChoice);
    // The stretch takes up the spare width, keeping the choices on the left and the copy and save
    // buttons on the right.
    choices->addStretch(1);
    choices->addWidget(copyTableButton);
    choices->addWidget(saveChartButton);
    choices->addWidget(saveReportButton);
    choices->addWidget(exportCsvButton);

    // The chart at the page's full height, where its bars have room.
    auto* chartPane = new QVBoxLayout;
    chartPane->addWidget(chartHeading);
    chartPane->addWidget(recoveryChart, 1);
    auto* targetsPane = new QVBoxLayout;
    targetsPane->addWidget(targetsHeading);
    targetsPane->addWidget(targetsGrid);
    targetsPane->addWidget(targetsNote);
    targetsPane->addStretch(1);
    auto* panes = new QHBoxLayout(chartPage);
    // All spare width goes to the chart; the targets keep the width that their contents ask for.
    panes->addLayout(chartPane, 1);
    panes->addLayout(targetsPane, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(packLabel);
    layout->addLayout(choices);
    layout->addWidget(pages, 1);

    addCloseKeys(this, EscapeCloses::Yes);
    // The key saves the chart whichever tab is open. The report and the CSV file are reached
    // through their buttons.
    bindStandardKey(this, QKeySequence::Save, [this] { openSaveDialog(); });

    // Connected after the starting values are set. A signal from setChecked() or setCurrentIndex()
    // would otherwise run choiceChanged() while the chart and the targets grid do not exist yet.
    connect(slagBox, &QCheckBox::toggled, this, &RouteComparisonWindow::choiceChanged);
    connect(dismantlingChoice, &QComboBox::currentIndexChanged, this, &RouteComparisonWindow::choiceChanged);
    connect(copyTableButton, &QPushButton::clicked, this, &RouteComparisonWindow::copyWholeTable);
    connect(saveChartButton, &QPushButton::clicked, this, &RouteComparisonWindow::openSaveDialog);
    connect(saveReportButton, &QPushButton::clicked, this, &RouteComparisonWindow::saveReport);
    connect(exportCsvButton, &QPushButton::clicked, this, &RouteComparisonWindow::exportCsv);
    // Builds the grid on the first visit only; on later visits comparisonGrid is set and
    // showComparison() has kept it up to date.
    connect(pages, &QTabWidget::currentChanged, this, [this, pages] {
        if (pages->currentWidget() == figuresPage && !comparisonGrid) {
            buildFiguresGrid();
        }
    });

    // Fills the controls before the window gets its size, so that the layouts already know the
    // texts and rows they have to fit.
    showComparison();
    resize(scale.size(1090, 620));
    slagBox->setFocus();
}

// May run only once, as a second call would put another grid on the page. The caller ensures this
// by testing comparisonGrid.
void RouteComparisonWindow::buildFiguresGrid()
{
    comparisonGrid = new ProcessGrid(figuresPage, "comparisonGrid");
    comparisonGrid->setAccessibleName(QStringLiteral("Results of the four recycling processes"));
    // "Copy" acts on a selection only.
    auto* copyAction = makeCopyAction(comparisonGrid, "copyAction", QStringLiteral("Copy"), QKeySequence::Copy);
    // Nothing is selected in a new grid, and no signal would come to say so.
    copyAction->setEnabled(false);
    auto* copyTableAction =
        makeCopyAction(comparisonGrid, "copyTableAction", QStringLiteral("Copy table"), copyTableShortcut());
    connect(copyAction, &QAction::triggered, this, &RouteComparisonWindow::copySelectedRows);
    connect(copyTableAction, &QAction::triggered, this, &RouteComparisonWindow::copyWholeTable);
    connect(comparisonGrid->selectionModel(), &QItemSelectionModel::selectionChanged, copyAction,
            [this, copyAction] { copyAction->setEnabled(comparisonGrid->selectionModel()->hasSelection()); });
    // As wide as its columns, not the page.
    auto* layout = new QVBoxLayout(figuresPage);
    layout->addWidget(comparisonGrid, 0, Qt::AlignLeft);
    // A child added to a page that is already visible stays hidden until it is shown explicitly.
    comparisonGrid->show();
    // The page took the focus as it opened, having no control yet to pass it
    // to; when it opens again, the tabs pass it to the grid themselves.
    if (figuresPage->hasFocus()) {
        comparisonGrid->setFocus();
    }
    // Catches up on what showComparison() had to skip while there was no grid. Choices made before
    // the tab was opened are already part of `shown`.
    showFigures();
}

void RouteComparisonWindow::choiceChanged()
{
    // The new comparison is complete before it replaces the old one, so reading the pack from
    // `shown` on the right is in order. An index of -1, a box with no current item, is taken as 0,
    // the first level.
    shown = compareRoutes(shown.pack, slagBox->isChecked(),
                          dismantlingLevels.at(static_cast<std::size_t>(std::max(0, dismantlingChoice->currentIndex()))));
    showComparison();
}

void RouteComparisonWindow::showComparison()
{
    packLabel->setText(QStringLiteral("Pack: ") + toQString(comparisonDescription(shown)));
    if (comparisonGrid) {
        showFigures();
    }
    showTargets();
    // The chart gets its figures first, because the description on the next line is read back from
    // the chart and would otherwise speak of the previous choice.
    recoveryChart->setFigures(chartFigures(shown));
    recoveryChart->setAccessibleDescription(chartDescription(recoveryChart->figures()));
}

void RouteComparisonWindow::showFigures()
{
    const std::vector<std::string> headings = comparisonRowHeadings(shown);
    const int rows = static_cast<int>(headings.size());
    // Deletes the old items but keeps the columns and their headings; the rows are then set to the
    // new number of headings.
    comparisonGrid->clearContents();
    comparisonGrid->setRowCount(rows);
    QStringList rowLabels;
    for (const std::string& heading : headings) {
        rowLabels.append(toQString(heading));
    }
    comparisonGrid->setVerticalHeaderLabels(rowLabels);
    const int iconSize = fontMetrics().height() - 2;
    const QIcon best = bestIcon(iconSize, palette().color(QPalette::Text));
    const BasisRows wholePack = wholePackRows(shown);
    const BasisRows regulation = regulationRows(shown);
    for (std::size_t process = 0; process < processCount; ++process) {
        const ComparedRoute& compared = shown.routes[process];
        // The cells of one process from top to bottom, one for each row heading, so the same row
        // number serves both lists.
        const std::vector<TableCell> column = comparisonColumn(shown, process);
        const QString processText = toQString(processName(compared.scenario.route.code));
        for (int row = 0; row < rows; ++row) {
            const TableCell& cell = column[static_cast<std::size_t>(row)];
            QTableWidgetItem* item = makeCell(toQString(cell.text), Qt::AlignRight);
            const auto at = static_cast<std::size_t>(row);
            // Two conditions meet here: the row must be the total rate of a basis, and this
            // process must be marked best on that same basis. A process best on one basis only is
            // thus starred in one row, not in both.
            const bool isBest = (at == wholePack.totalRate && compared.bestWholePack) ||
                                (at == regulation.totalRate && compared.bestRegulation);
            // On its own a cell would be read out as a bare number, so the spoken text puts the
            // process and the row heading in front. An empty cell adds nothing after them.
            QString spoken = processText + QStringLiteral(", ") + rowLabels[row];
            if (!cell.text.empty()) {
                spoken += QStringLiteral(" ") + toQString(cell.text);
            }
            if (isBest) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setIcon(best);
                item->setToolTip(QStringLiteral("Best total recovery rate on this basis"));
                spoken += QStringLiteral(", best on this basis");
            }
            // Replaces only what assistive tools read; the visible text stays the plain figure.
            item->setData(Qt::AccessibleTextRole, spoken);
            comparisonGrid->setItem(row, static_cast<int>(process), item);
        }
    }
    // A basis heading spans the row, as its caption does in a results window.
    for (std::size_t row : {wholePack.heading, regulation.heading}) {
        // One row high and as wide as all the processes. The cells to the right of the first are
        // covered by it.
        comparisonGrid->setSpan(static_cast<int>(row), 0, 1, processCount);
    }
    comparisonGrid->contentsReplaced();
}

void RouteComparisonWindow::showTargets()
{
    const FigureTable targets = targetsTable(shown);
    targetsGrid->clearContents();
    // The table's first row holds the process names and its first column the target names, which
    // the grid shows as headings or not at all. Table row 1, column 1 is therefore grid cell (0,
    // 0), hence one row less here and the shifts by one below.
    targetsGrid->setRowCount(static_cast<int>(targets.size()) - 1);
    QStringList targetLabels;
    for (std::size_t row = 1; row < targets.size(); ++row) {
        targetLabels.append(toQString(targets[row][0].text));
        for (std::size_t process = 0; process < processCount; ++process) {
            // Met or not met reads as a word, in the grid's own font.
            QTableWidgetItem* item = makeCell(toQString(targets[row][process + 1].text), Qt::AlignLeft);
            // Speaks the process, the target and the result in that order, with the process name
            // taken from the table's heading row.
            item->setData(Qt::AccessibleTextRole, toQString(targets[0][process + 1].text) + QStringLiteral(", ") +
                                                      targetLabels.back() + QStringLiteral(": ") + item->text());
            targetsGrid->setItem(static_cast<int>(row) - 1, static_cast<int>(process), item);
        }
    }
    targetsGrid->setVerticalHeaderLabels(targetLabels);
    targetsGrid->contentsReplaced();
}

void RouteComparisonWindow::copySelectedRows()
{
    const FigureTable whole = comparisonTable(shown);
    // Any selected cell stands for its whole row. The set drops repeats and sorts: cells in rows
    // 4, 4 and 1 give rows 1 and 4, copied from top to bottom.
    std::set<int> rows;
    for (const QModelIndex& index : comparisonGrid->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
    }
    if (rows.empty()) {
        return;
    }
    // The table's first two rows are the description and the process names.
    FigureTable table;
    for (int row : rows) {
        // Grid row 3 is entry 5 of the table. A mismatch between the two would throw here and not
        // copy a wrong row.
        table.push_back(whole.at(static_cast<std::size_t>(row) + 2));
    }
    copyTable(table);
}

void RouteComparisonWindow::copyWholeTable() { copyTable(comparisonTable(shown)); }

void RouteComparisonWindow::openSaveDialog()
{
    auto* dialog = new QFileDialog(this, QStringLiteral("Save chart"));
    dialog->setObjectName(QStringLiteral("saveChartDialog"));
    // The dialog outlives this function, since open() returns at once; it deletes itself when it
    // closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)")});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QStringLiteral("recovery-rates.png"));
    // Keeps the default suffix in step with the chosen type, so that a name typed without one gets
    // the right ending. That matters because saveChart() goes by the ending alone and never sees
    // the filter.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(QStringLiteral("svg")) ? QStringLiteral("svg")
                                                                        : QStringLiteral("png"));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { saveChart(path); });
    dialog->open();
}

void RouteComparisonWindow::saveReport()
{
    // The callback reads `shown` when the contents are wanted, so the report has the comparison as
    // it stands at that moment.
    saveThroughChooser(this, QStringLiteral("The report"), comparisonFileName(shown, QStringLiteral(".pdf")),
                       QStringLiteral("PDF (*.pdf)"), [this] { return comparisonReportPdf(shown, QDate::currentDate()); });
}

void RouteComparisonWindow::exportCsv()
{
    saveThroughChooser(this, QStringLiteral("The comparison table"), comparisonFileName(shown, QStringLiteral(".csv")),
                       QStringLiteral("CSV (*.csv)"), [this] {
                           // A table made for this export alone, so taking a row out changes
                           // neither the window nor what is copied.
                           FigureTable table = comparisonTable(shown);
                           table.erase(table.begin());  // the description: the header row comes first
                           return QByteArray::fromStdString(tableCsv(table));
                       });
}

// Returns true only when the file has been written. An ending of svg in upper or lower case gives
// a drawing, any other name a PNG picture.
bool RouteComparisonWindow::saveChart(const QString& path)
{
    // Drawn whole into memory first, then written by the one rule every
    // saved file follows.
    const QSize size = recoveryChart->size();
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QStringLiteral("Recovery rates: ") + toQString(comparisonDescription(shown)));
        generator.setDescription(recoveryChart->accessibleDescription());
        QPainter painter;
        drawn = painter.begin(&generator);
        if (drawn) {
            // A drawing has no background of its own, so the chart's base colour is laid down
            // before anything else.
            painter.fillRect(QRect(QPoint(0, 0), size), recoveryChart->palette().color(QPalette::Base));
            recoveryChart->paintOn(painter, size);
            // The generator writes the drawing to the buffer when the painter ends, so this has to
            // happen before the contents are saved.
            drawn = painter.end();
        }
    } else {
        drawn = recoveryChart->image(size).save(&buffer, "PNG");
    }
    // A chart that could not be drawn never reaches saveWholeFile(), so no file is written for it.
    // An empty text means success; any other is the reason shown to the user.
    const QString failure = drawn ? saveWholeFile(path, contents) : QStringLiteral("the chart could not be drawn");
    if (!failure.isEmpty()) {
        showSaveFailure(this, QStringLiteral("The chart"), path, failure);
    }
    return failure.isEmpty();
}

}  // namespace vantrelrec
