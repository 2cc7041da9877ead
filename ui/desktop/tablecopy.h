#pragma once

#include "model/tables.h"

#include <QKeySequence>
#include <QLocale>
#include <QString>

class QAction;
class QMimeData;
class QWidget;

namespace vantrelrec {

// Tab-separated lines of the shown texts, one line per row: what scripts
// and point-decimal spreadsheets paste as cells.
QString tablePlainText(const FigureTable& table);

// An HTML table for spreadsheets in any locale: each number cell carries its
// value in a locale-independent form (LibreOffice's sdval, Excel's x:num; a
// rate as its fraction with a percent format), and shows its text with the
// decimal separator of `locale` for importers that read the cell text.
QString tableHtml(const FigureTable& table, const QLocale& locale);

// Both forms, the HTML one for `locale`.
QMimeData* tableMimeData(const FigureTable& table, const QLocale& locale);

// A copy action of a grid's context menu, its shortcut active while the
// grid has the focus.
QAction* makeCopyAction(QWidget* grid, const char* name, const QString& text, const QKeySequence& shortcut);

// "Copy table": Ctrl+Shift+C.
QKeySequence copyTableShortcut();

// Puts both forms on the clipboard, the HTML one for the user's own locale.
void copyTable(const FigureTable& table);

}  // namespace vantrelrec
