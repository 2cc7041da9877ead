/*
 * Builds read-only tables in which whole rows are selected one at a time, with column headers that
 * wrap their texts. The maker puts in the wrapping header, applies the selection rules, then fills
 * in headings and widths from the column definitions; rows are appended afterwards as texts. The
 * grid adjusts Qt's selection so that a click does not clear it, and offers its own actions as a
 * context menu.
 */
#include "ui/widgets/grids.h"

#include "ui/desktop/scaling.h"
#include "ui/widgets/frames.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QStyleOptionHeader>
#include <QTableWidget>

#include <limits>

namespace vantrelrec {

namespace {

// Row header width and row height of the design grid.
constexpr int rowHeaderWidth = 41;
constexpr int rowHeight = 22;

}  // namespace

// The style gives the size of the text unwrapped; a wrap width of 0 or more can then only raise
// the height, while the width stays as it was. With a wrap width of 100 and a margin of 4 the text
// wraps at 92, and three lines of 16 ask for a height of 56.
QSize headerSectionSize(const QHeaderView* header, const QString& text, int wrapWidth)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = header->orientation();
    option.text = text;
    QSize size = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    if (wrapWidth >= 0) {
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
        const QRect wrapped = header->fontMetrics().boundingRect(
            QRect(0, 0, wrapWidth - 2 * margin, std::numeric_limits<int>::max() / 2),
            int(Qt::AlignCenter) | Qt::TextWordWrap, text);
        size.setHeight(qMax(size.height(), wrapped.height() + 2 * margin));
    }
    return size;
}

WrappingHeader::WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The wrap flag travels with the alignment to the style's text drawing, so headers are painted
    // wrapped in the way they were measured.
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

// Measures at the section's present width, so a narrower column asks for a taller header.
QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    ensurePolished();
    return headerSectionSize(this, model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                             sectionSize(logicalIndex));
}

ElementGrid::ElementGrid(int columns, QWidget* parent) : QTableWidget(0, columns, parent) {}

QItemSelectionModel::SelectionFlags ElementGrid::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    // Qt would let a Ctrl+click take the selection off the selected row. Such commands become a
    // plain selection of the row; others pass unchanged.
    const QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

void ElementGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // Without actions there is nothing to show, and the ignored event can go on to the parent.
    if (actions().isEmpty()) {
        event->ignore();
        return;
    }
    // Created at the first request and reused; the grid owns it. popup() returns at once, so the
    // menu has to outlive this call.
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("gridMenu"));
    }
    // Filled anew each time, so that actions added to or removed from the grid since the last
    // request are taken into account.
    menu->clear();
    menu->addActions(actions());
    menu->popup(event->globalPos());
}

QTableWidget* makeElementGrid(QWidget* parent, const char* name, QRect design, std::span<const GridColumn> columns,
                              const LayoutScale& scale)
{
    auto* grid = new ElementGrid(static_cast<int>(columns.size()), parent);
    grid->setObjectName(QString::fromLatin1(name));
    // The header has to be replaced before the steps below, since the selection rules also set a
    // property of the horizontal header, which would be lost with the old one.
    grid->setHorizontalHeader(new WrappingHeader(grid));
    setReadOnlyRowSelection(grid);
    grid->verticalHeader()->setFixedWidth(scale.x(rowHeaderWidth));
    grid->verticalHeader()->setDefaultSectionSize(scale.y(rowHeight));
    for (int column = 0; column < grid->columnCount(); ++column) {
        const GridColumn& definition = columns[static_cast<std::size_t>(column)];
        auto* header = new QTableWidgetItem(QString::fromLatin1(definition.header));
        // The column's name is kept beside its visible heading, so code can identify a column
        // without relying on the displayed text.
        header->setData(gridColumnNameRole, QString::fromLatin1(definition.name));
        grid->setHorizontalHeaderItem(column, header);
        grid->setColumnWidth(column, scale.x(definition.width));
    }
    scale.place(grid, design.x(), design.y(), design.width(), design.height());
    keepFrameEdgesWhole(grid);
    return grid;
}

void setReadOnlyRowSelection(QTableWidget* grid)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With sorting on, setting a cell could move its row at once, and the remaining cells of an
    // appended row would land in another one.
    grid->setSortingEnabled(false);
    // Tab leaves the grid for the next control instead of walking through its cells.
    grid->setTabKeyNavigation(false);
    // A click on a heading would otherwise act on the column, while only rows are meant to be
    // selected.
    grid->horizontalHeader()->setSectionsClickable(false);
}

void appendGridRow(QTableWidget* grid, const QStringList& texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        // Leaves out the editable flag that a new item has by default, so the cell stays read-only
        // whatever the grid's edit triggers are.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        grid->setItem(row, column, item);
    }
}

}  // namespace vantrelrec
