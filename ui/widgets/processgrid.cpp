#include "ui/widgets/processgrid.h"

#include "model/routes.h"
#include "ui/look/texts.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace vantrelrec {

namespace {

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

// A header that highlights no section, measured in the font it paints in.
class PlainHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        ensurePolished();
        return headerSectionSize(this, model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    }
};

using ColumnHeader = MeasuredHeader<WrappingHeader>;
using RowHeader = MeasuredHeader<PlainHeader>;

// The row headings that may be the widest: the longest few in characters,
// as in a proportional font a heading a little shorter may be the wider.
std::vector<int> widestCandidates(const QTableWidget& grid)
{
    qsizetype longest = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        longest = std::max(longest, grid.verticalHeaderItem(row)->text().size());
    }
    std::vector<int> candidates;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.verticalHeaderItem(row)->text().size() + 3 >= longest) {
            candidates.push_back(row);
        }
    }
    return candidates;
}

}  // namespace

ProcessGrid::ProcessGrid(QWidget* parent, const char* name) : ElementGrid(0, parent)
{
    setObjectName(QString::fromLatin1(name));
    // The columns come once the headers are in place, so that the default
    // headers measure nothing on the way: they measure in bold, for a
    // highlighted section, and set up a bold font for that alone. "Recycling
    // process 1" wraps onto two lines, so that a column is as wide as its
    // figures.
    setHorizontalHeader(new ColumnHeader(this));
    setVerticalHeader(new RowHeader(Qt::Vertical, this));
    setItemDelegate(new FigureDelegate(this));
    setReadOnlyRowSelection(this);
    setWordWrap(false);
    verticalHeader()->setSectionsClickable(false);
    setColumnCount(processCount);
    QStringList headers;
    for (int process = 1; process <= processCount; ++process) {
        headers.append(toQString(processName(processRouteCode(process))));
    }
    setHorizontalHeaderLabels(headers);
    fitRowsToFont();
}

void ProcessGrid::contentsReplaced()
{
    stale = !isVisibleTo(window());
    if (!stale) {
        fitColumns();
    }
}

void ProcessGrid::showEvent(QShowEvent* event)
{
    if (stale) {
        fitColumns();
        stale = false;
    }
    ElementGrid::showEvent(event);
}

void ProcessGrid::changeEvent(QEvent* event)
{
    ElementGrid::changeEvent(event);
    // A larger font needs wider columns; a grid with no rows yet has nothing
    // to fit.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && rowCount() > 0) {
        fitRowsToFont();
        contentsReplaced();
    }
}

void ProcessGrid::fitRowsToFont() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6); }

// Columns as wide as their cells and the header's longest word.
void ProcessGrid::fitColumns()
{
    static_cast<RowHeader*>(verticalHeader())->measure(widestCandidates(*this));
    const int word = horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Recycling")) +
                     horizontalHeader()->fontMetrics().height();
    int width = verticalHeader()->sizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    const int padding = fontMetrics().height();
    for (int column = 0; column < columnCount(); ++column) {
        // Only the longest text is measured: the figures are digits of one
        // width, and measuring shapes a text as painting does again.
        const QTableWidgetItem* longest = nullptr;
        bool marked = false;
        for (int row = 0; row < rowCount(); ++row) {
            const QTableWidgetItem* cell = item(row, column);
            if (cell && columnSpan(row, column) == 1) {
                marked = marked || !cell->icon().isNull();
                if (!longest || cell->text().size() > longest->text().size() ||
                    (cell->text().size() == longest->text().size() && cell->font().bold())) {
                    longest = cell;
                }
            }
        }
        int widest = word;
        if (longest) {
            // The bold figure of a best column and its mark, whichever is
            // longest, in the grid's font as the cell is painted: an item's
            // own font holds only what it changes.
            QFont bold = longest->font().resolve(font());
            bold.setBold(marked);
            const int icon = marked ? iconSize().width() + padding / 2 : 0;
            widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(longest->text()) + icon + padding);
        }
        setColumnWidth(column, widest);
        width += widest;
    }
    setMinimumWidth(width);
    // The process names are alike but for their number: the narrowest
    // column wraps its name onto the most lines.
    int narrowest = 0;
    for (int column = 1; column < columnCount(); ++column) {
        if (columnWidth(column) < columnWidth(narrowest)) {
            narrowest = column;
        }
    }
    static_cast<ColumnHeader*>(horizontalHeader())->measure({narrowest});
    if (everyRowInView) {
        setFixedHeight(verticalHeader()->length() + horizontalHeader()->sizeHint().height() + 2 * frameWidth());
    }
}

}  // namespace vantrelrec
