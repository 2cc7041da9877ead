#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

#include <span>

class QMenu;

namespace vantrelrec {

class LayoutScale;

// One text column of an element grid: its name, header text and design width.
struct GridColumn {
    const char* name;
    const char* header;
    int width;
};

// The data role of a header item that holds its column's name.
inline constexpr int gridColumnNameRole = Qt::UserRole;

// The size the style gives a section of `header` that shows `text` alone,
// without an icon or sort mark, in the header's own font; with `wrapWidth`,
// the text wrapped at that width. Qt's own measure is in bold, for a
// highlighted section, and sets up a bold font for that alone.
QSize headerSectionSize(const QHeaderView* header, const QString& text, int wrapWidth = -1);

// A column header whose texts wrap at their column's width and whose height
// fits the wrapped texts, as the headers are wider than their columns. It
// highlights no section.
class WrappingHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit WrappingHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

// A grid in which one whole row stays selected: a click, with or without a
// modifier, selects its row and no other. The right mouse button and the
// Menu key open a menu of the grid's own actions (those added with
// addAction); the menu belongs to the grid and runs no event loop of its
// own, so the window may close and go while it is open.
class ElementGrid : public QTableWidget {
    Q_OBJECT

public:
    ElementGrid(int columns, QWidget* parent);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* menu = nullptr;
};

// A grid of element rows at its design rectangle: read-only, no rows added
// or deleted by the user, a click selects one whole row, row headers shown,
// columns not sortable.
QTableWidget* makeElementGrid(QWidget* parent, const char* name, QRect design, std::span<const GridColumn> columns,
                              const LayoutScale& scale);

// Makes `grid` read-only, one whole row selected at a time by click or
// arrow key, no column sortable or clickable; Tab goes on to the window's
// next control.
void setReadOnlyRowSelection(QTableWidget* grid);

// Appends a read-only row that shows `texts`, one per column.
void appendGridRow(QTableWidget* grid, const QStringList& texts);

}  // namespace vantrelrec
