#include "model/csv.h"
#include "ui/desktop/fileexport.h"
#include "ui/widgets/report.h"
#include "ui/windows/routecomparisonwindow.h"
#include "model/wording.h"

#include "model/routes.h"
#include "model/tables.h"
#include "model/targets.h"
#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/scaling.h"
#include "ui/desktop/tablecopy.h"
#include "ui/look/texts.h"
#include "ui/widgets/grids.h"
#include "ui/widgets/recoverychart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QDate>
#include <QBuffer>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace vantrelrec {

namespace {

constexpr int lithiumElement = 4;
constexpr int cobaltElement = 5;
constexpr int nickelElement = 6;

// A header sized from the few sections that set its size, measured once
// for what the grid shows: the default measures every section again each
// time the grid lays itself out, and measuring shapes a text as painting
// does.
template <class Header>
class MeasuredHeader : public Header {
public:
    using Header::Header;

    // The header's size from `sections` alone.
    void measure(const std::vector<int>& sections)
    {
        QSize size(0, 0);
        for (int section : sections) {
            size = size.expandedTo(this->sectionSizeFromContents(section));
        }
        hint = size;
        this->updateGeometry();
    }

    QSize sizeHint() const override { return hint; }

private:
    // Nothing to show until the grid has its texts.
    QSize hint{0, 0};
};

// Draws a plain cell as the style does, with a single layout of its text:
// the style's own path lays a text out three times, to size it, to elide it
// and to draw it. The columns are as wide as their longest texts, so that
// none is elided. A marked, selected or focused cell takes the style's path.
class FigureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if ((cell.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || !cell.icon.isNull()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
        if (cell.text.isEmpty()) {
            return;
        }
        QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, QPalette::Text));
        // The line's box is placed in whole pixels, as the style places it.
        const QFontMetricsF metrics(cell.font);
        const QRect text = cell.rect.adjusted(margin, 0, -margin, 0);
        const QRect line = QStyle::alignedRect(cell.direction, cell.displayAlignment & Qt::AlignVertical_Mask,
                                               QSize(text.width(), qCeil(metrics.ascent() + metrics.descent())), text);
        painter->drawText(line, static_cast<int>(cell.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                                    Qt::TextSingleLine, cell.text);
        painter->restore();
    }
};

// A one-line plain label sized by a single layout of its text: QLabel's own
// hints lay it out once for its preferred size, once for its lowest and once
// for its narrowest, which for one line are the same.
class OneLineLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        if (!measured.isValid() || measuredText != text()) {
            ensurePolished();
            const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            int flags = (static_cast<int>(QStyle::visualAlignment(direction, alignment())) & ~int(Qt::AlignCenter)) |
                        Qt::TextExpandTabs;
            if (buddy()) {
                flags |= Qt::TextShowMnemonic;
            }
            const QRect box = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
            measured = box.size().grownBy(contentsMargins());
            measuredText = text();
        }
        return measured.expandedTo(minimumSize());
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            measured = QSize();
        }
        QLabel::changeEvent(event);
    }

private:
    mutable QSize measured;
    mutable QString measuredText;
};

// A wrapped text, laid out once for each width it is asked about: the
// window's layouts ask a wrapped label its height for the same few widths
// many times over, and each answer lays the whole text out anew.
class WrappedNote : public QLabel {
public:
    using QLabel::QLabel;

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

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            heights.clear();
        }
        QLabel::changeEvent(event);
    }

private:
    mutable QHash<int, int> heights;
};

using ColumnHeader = MeasuredHeader<WrappingHeader>;
using RowHeader = MeasuredHeader<QHeaderView>;

QTableWidget* makeGrid(QWidget* parent, const char* name, int columns)
{
    // The columns come once the headers are in place, so that the default
    // headers measure nothing on the way.
    auto* grid = new ElementGrid(0, parent);
    grid->setObjectName(QString::fromLatin1(name));
    // "Recycling process 1" wraps onto two lines, so that a column is as
    // wide as its figures.
    grid->setHorizontalHeader(new ColumnHeader(grid));
    grid->setVerticalHeader(new RowHeader(Qt::Vertical, grid));
    grid->setItemDelegate(new FigureDelegate(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSortingEnabled(false);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->verticalHeader()->setSectionsClickable(false);
    grid->setColumnCount(columns);
    QStringList headers;
    for (int process = 1; process <= processCount; ++process) {
        headers.append(toQString(processName(processRouteCode(process))));
    }
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    return grid;
}

// Sizes the row headings from their longest few in characters.
void measureRowHeader(QTableWidget* grid)
{
    int longest = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        longest = std::max(longest, static_cast<int>(grid->verticalHeaderItem(row)->text().size()));
    }
    // A proportional font: a heading a few characters shorter may be the
    // wider, so those are measured too.
    auto* rows = static_cast<RowHeader*>(grid->verticalHeader());
    std::vector<int> measured;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->verticalHeaderItem(row)->text().size() + 3 >= longest) {
            measured.push_back(row);
        }
    }
    rows->measure(measured);
}

// Columns as wide as their cells and the header's longest word, and the
// grid as wide as all its columns, so that no process is scrolled out of
// view.
void fitColumns(QTableWidget* grid)
{
    measureRowHeader(grid);
    const int word = grid->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Recycling")) +
                     grid->horizontalHeader()->fontMetrics().height();
    int width = grid->verticalHeader()->sizeHint().width() + 2 * grid->frameWidth() +
                grid->verticalScrollBar()->sizeHint().width();
    const int padding = grid->fontMetrics().height();
    for (int column = 0; column < grid->columnCount(); ++column) {
        // Only the longest text is measured: the figures are digits of one
        // width, and measuring shapes a text as painting does again.
        const QTableWidgetItem* longest = nullptr;
        bool marked = false;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (item && grid->columnSpan(row, column) == 1) {
                marked = marked || !item->icon().isNull();
                if (!longest || item->text().size() > longest->text().size() ||
                    (item->text().size() == longest->text().size() && item->font().bold())) {
                    longest = item;
                }
            }
        }
        int widest = word;
        if (longest) {
            // The bold figure of a best column and its mark, whichever is
            // longest, in the grid's font as the cell is painted: an item's
            // own font holds only what it changes.
            QFont bold = longest->font().resolve(grid->font());
            bold.setBold(marked);
            const int icon = marked ? grid->iconSize().width() + padding / 2 : 0;
            widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(longest->text()) + icon + padding);
        }
        grid->setColumnWidth(column, widest);
        width += widest;
    }
    grid->setMinimumWidth(width);
    // The process names are alike but for their number: the narrowest
    // column wraps its name onto the most lines.
    int narrowest = 0;
    for (int column = 1; column < grid->columnCount(); ++column) {
        if (grid->columnWidth(column) < grid->columnWidth(narrowest)) {
            narrowest = column;
        }
    }
    static_cast<ColumnHeader*>(grid->horizontalHeader())->measure({narrowest});
}

// A heading in the window's own font, bold and underlined, so that it grows
// with the desktop's font as the figures do.
QFont paneHeadingFont(QFont font)
{
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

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
    ChartFigures figures;
    const auto& firstRows = comparison.routes[0].recovered.rows;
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
        if (!comparison.routes[0].targets[target].rate) {
            return -1;
        }
        ChartGroup group;
        group.label = label;
        for (std::size_t process = 0; process < processCount; ++process) {
            const TargetCheck& check = comparison.routes[process].targets[target];
            group.rates[process] = check.rate.value_or(0.0);
            group.rateTexts[process] = toQString(check.rateText);
        }
        figures.groups.push_back(group);
        return static_cast<int>(figures.groups.size()) - 1;
    };
    const int copperGroup = addCheckedGroup(QStringLiteral("Cu (both entries)"), 4);
    const int efficiencyGroup = addCheckedGroup(QStringLiteral("Total (2012/493/EC)"), 0);
    for (std::size_t target = 0; target < targetCount; ++target) {
        const RecoveryTarget& shown = recoveryTargets[target];
        int group = -1;
        switch (shown.figure) {
        case TargetFigure::RecyclingEfficiency:
            group = efficiencyGroup;
            break;
        case TargetFigure::Copper:
            group = copperGroup;
            break;
        case TargetFigure::Cobalt:
            group = groupOf(cobaltElement);
            break;
        case TargetFigure::Nickel:
            group = groupOf(nickelElement);
            break;
        case TargetFigure::Lithium:
            group = groupOf(lithiumElement);
            break;
        }
        if (group >= 0) {
            figures.targets.push_back(
                {group, shown.percent, target % 2 == 1, QStringLiteral("EU target: ") + toQString(targetHeading(shown))});
        }
    }
    return figures;
}

// The chart in words, for screen readers: every group's rates, then the
// targets.
QString chartDescription(const ChartFigures& figures)
{
    QStringList parts;
    parts.append(QStringLiteral("Bars of the recovery rates in percent, grouped by material, one bar per process"));
    for (const ChartGroup& group : figures.groups) {
        QStringList rates;
        for (int process = 0; process < chartProcessCount; ++process) {
            rates.append(QStringLiteral("process %1 %2").arg(process + 1).arg(group.rateTexts[static_cast<std::size_t>(process)]));
        }
        parts.append(group.label + QStringLiteral(": ") + rates.join(QStringLiteral(", ")));
    }
    QStringList targets;
    for (const ChartTarget& target : figures.targets) {
        targets.append(target.text.mid(QStringLiteral("EU target: ").size()));
    }
    parts.append(QStringLiteral("Marked EU targets: ") + targets.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

}  // namespace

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
    packLabel->setAccessibleName(QStringLiteral("Pack"));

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

    comparisonGrid = makeGrid(this, "comparisonGrid", processCount);
    comparisonGrid->setAccessibleName(QStringLiteral("Results of the four recycling processes"));
    copyAction = makeCopyAction(comparisonGrid, "copyAction", QStringLiteral("Copy"), QKeySequence::Copy);
    auto* copyTableAction =
        makeCopyAction(comparisonGrid, "copyTableAction", QStringLiteral("Copy table"), copyTableShortcut());

    auto* chartHeading = new OneLineLabel(QStringLiteral("Recovery rates (%)"), this);
    chartHeading->setObjectName(QStringLiteral("labelChart"));
    chartHeading->setFont(paneHeadingFont(font()));
    recoveryChart = new RecoveryChart(this);
    recoveryChart->setObjectName(QStringLiteral("recoveryChart"));
    recoveryChart->setAccessibleName(QStringLiteral("Chart of the recovery rates"));
    chartHeading->setBuddy(recoveryChart);

    auto* targetsHeading = new OneLineLabel(QStringLiteral("EU Battery Regulation (EU) 2023/1542 targets"), this);
    targetsHeading->setObjectName(QStringLiteral("labelTargets"));
    targetsHeading->setFont(paneHeadingFont(font()));
    targetsGrid = makeGrid(this, "targetsGrid", processCount);
    targetsGrid->setAccessibleName(QStringLiteral("EU targets met by each recycling process"));
    auto* targetsNote = new WrappedNote(
        QStringLiteral("The rates held against the targets are this tool's recovery rates, not figures computed by "
                       "the regulation's own method (Commission Delegated Regulation (EU) 2025/606)."),
        this);
    targetsNote->setObjectName(QStringLiteral("labelTargetsNote"));
    targetsNote->setWordWrap(true);

    auto* choices = new QHBoxLayout;
    choices->addWidget(slagBox);
    choices->addSpacing(scale.x(12));
    choices->addWidget(dismantlingCaption);
    choices->addWidget(dismantlingChoice);
    choices->addStretch(1);
    choices->addWidget(copyTableButton);
    choices->addWidget(saveChartButton);
    choices->addWidget(saveReportButton);
    choices->addWidget(exportCsvButton);

    // The figures and the targets on the left, the chart beside them at the
    // window's full height, where its bars have room.
    auto* left = new QVBoxLayout;
    left->addWidget(comparisonGrid, 1);
    left->addWidget(targetsHeading);
    left->addWidget(targetsGrid);
    left->addWidget(targetsNote);

    auto* right = new QVBoxLayout;
    right->addWidget(chartHeading);
    right->addWidget(recoveryChart, 1);

    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 1);
    panes->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(packLabel);
    layout->addLayout(choices);
    layout->addLayout(panes, 1);

    setTabOrder(slagBox, dismantlingChoice);
    setTabOrder(dismantlingChoice, copyTableButton);
    setTabOrder(copyTableButton, saveChartButton);
    setTabOrder(saveChartButton, saveReportButton);
    setTabOrder(saveReportButton, exportCsvButton);
    setTabOrder(exportCsvButton, comparisonGrid);
    setTabOrder(comparisonGrid, targetsGrid);
    setTabOrder(targetsGrid, recoveryChart);

    addCloseKeys(this, EscapeCloses::Yes);
    bindStandardKey(this, QKeySequence::Save, [this] { openSaveDialog(); });

    connect(slagBox, &QCheckBox::toggled, this, &RouteComparisonWindow::choiceChanged);
    connect(dismantlingChoice, &QComboBox::currentIndexChanged, this, &RouteComparisonWindow::choiceChanged);
    connect(copyTableButton, &QPushButton::clicked, this, &RouteComparisonWindow::copyWholeTable);
    connect(saveChartButton, &QPushButton::clicked, this, &RouteComparisonWindow::openSaveDialog);
    connect(saveReportButton, &QPushButton::clicked, this, &RouteComparisonWindow::saveReport);
    connect(exportCsvButton, &QPushButton::clicked, this, &RouteComparisonWindow::exportCsv);
    connect(copyAction, &QAction::triggered, this, &RouteComparisonWindow::copySelectedRows);
    connect(copyTableAction, &QAction::triggered, this, &RouteComparisonWindow::copyWholeTable);
    connect(comparisonGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { copyAction->setEnabled(comparisonGrid->selectionModel()->hasSelection()); });

    showComparison();
    copyAction->setEnabled(false);
    resize(scale.size(1090, 620));
    slagBox->setFocus();
}

void RouteComparisonWindow::choiceChanged()
{
    shown = compareRoutes(shown.pack, slagBox->isChecked(),
                          dismantlingLevels.at(static_cast<std::size_t>(std::max(0, dismantlingChoice->currentIndex()))));
    showComparison();
}

void RouteComparisonWindow::showComparison()
{
    packLabel->setText(QStringLiteral("Pack: ") + toQString(comparisonDescription(shown)));

    const std::vector<std::string> headings = comparisonRowHeadings(shown);
    const int rows = static_cast<int>(headings.size());
    comparisonGrid->clearContents();
    comparisonGrid->setRowCount(rows);
    QStringList rowLabels;
    for (const std::string& heading : headings) {
        rowLabels.append(toQString(heading));
    }
    comparisonGrid->setVerticalHeaderLabels(rowLabels);
    const int iconSize = fontMetrics().height() - 2;
    const QIcon best = bestIcon(iconSize, palette().color(QPalette::Text));
    const int wholeRateRow = rows - 5;
    const int regulationRateRow = rows - 1;
    for (std::size_t process = 0; process < processCount; ++process) {
        const ComparedRoute& compared = shown.routes[process];
        const std::vector<TableCell> column = comparisonColumn(shown, process);
        const QString processText = toQString(processName(compared.scenario.route.code));
        for (int row = 0; row < rows; ++row) {
            const TableCell& cell = column[static_cast<std::size_t>(row)];
            QTableWidgetItem* item = makeCell(toQString(cell.text), Qt::AlignRight);
            const bool isBest = (row == wholeRateRow && compared.bestWholePack) ||
                                (row == regulationRateRow && compared.bestRegulation);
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
            item->setData(Qt::AccessibleTextRole, spoken);
            comparisonGrid->setItem(row, static_cast<int>(process), item);
        }
    }
    // A basis heading spans the row, as its caption does in a results window.
    for (int row : {rows - 8, rows - 4}) {
        comparisonGrid->setSpan(row, 0, 1, processCount);
    }
    fitColumns(comparisonGrid);

    const FigureTable targets = targetsTable(shown);
    targetsGrid->clearContents();
    targetsGrid->setRowCount(static_cast<int>(targets.size()) - 1);
    QStringList targetLabels;
    for (std::size_t row = 1; row < targets.size(); ++row) {
        targetLabels.append(toQString(targets[row][0].text));
        for (std::size_t process = 0; process < processCount; ++process) {
            const TargetCheck& check = shown.routes[process].targets[row - 1];
            QTableWidgetItem* item = makeCell(toQString(targets[row][process + 1].text), Qt::AlignLeft);
            if (check.rate && !check.met) {
                // Not met also reads as a word; the italic is a second cue.
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
            }
            item->setData(Qt::AccessibleTextRole, toQString(targets[0][process + 1].text) + QStringLiteral(", ") +
                                                      targetLabels.back() + QStringLiteral(": ") + item->text());
            targetsGrid->setItem(static_cast<int>(row) - 1, static_cast<int>(process), item);
        }
    }
    targetsGrid->setVerticalHeaderLabels(targetLabels);
    fitColumns(targetsGrid);
    // Every target in view, without a scroll bar of its own.
    targetsGrid->setFixedHeight(targetsGrid->verticalHeader()->length() +
                                targetsGrid->horizontalHeader()->sizeHint().height() + 2 * targetsGrid->frameWidth());

    recoveryChart->setFigures(chartFigures(shown));
    recoveryChart->setAccessibleDescription(chartDescription(recoveryChart->figures()));
}

void RouteComparisonWindow::copySelectedRows()
{
    const FigureTable whole = comparisonTable(shown);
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
        table.push_back(whole.at(static_cast<std::size_t>(row) + 2));
    }
    copyTable(table);
}

void RouteComparisonWindow::copyWholeTable() { copyTable(comparisonTable(shown)); }

void RouteComparisonWindow::openSaveDialog()
{
    auto* dialog = new QFileDialog(this, QStringLiteral("Save chart"));
    dialog->setObjectName(QStringLiteral("saveChartDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)")});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QStringLiteral("recovery-rates.png"));
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(QStringLiteral("svg")) ? QStringLiteral("svg")
                                                                        : QStringLiteral("png"));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { saveChart(path); });
    dialog->open();
}

void RouteComparisonWindow::saveReport()
{
    saveThroughChooser(this, QStringLiteral("The report"), comparisonFileName(shown, QStringLiteral(".pdf")),
                       QStringLiteral("PDF (*.pdf)"), [this] { return comparisonReportPdf(shown, QDate::currentDate()); });
}

void RouteComparisonWindow::exportCsv()
{
    saveThroughChooser(this, QStringLiteral("The comparison table"), comparisonFileName(shown, QStringLiteral(".csv")),
                       QStringLiteral("CSV (*.csv)"), [this] {
                           FigureTable table = comparisonTable(shown);
                           table.erase(table.begin());  // the description: the header row comes first
                           return QByteArray::fromStdString(tableCsv(table));
                       });
}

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
            painter.fillRect(QRect(QPoint(0, 0), size), recoveryChart->palette().color(QPalette::Base));
            recoveryChart->paintOn(painter, size);
            drawn = painter.end();
        }
    } else {
        drawn = recoveryChart->image(size).save(&buffer, "PNG");
    }
    const QString failure = drawn ? saveWholeFile(path, contents) : QStringLiteral("the chart could not be drawn");
    if (!failure.isEmpty()) {
        showSaveFailure(this, QStringLiteral("The chart"), path, failure);
    }
    return failure.isEmpty();
}

}  // namespace vantrelrec
