/*
 * Turns a table of figures into clipboard data in two forms, tab-separated text and HTML, and
 * builds the actions that trigger such copies. Both forms walk the same rows and cells. The plain
 * one takes the cell texts unchanged, while the HTML one sends number cells through a helper that
 * pairs a machine-readable value with a localized text. The locale is handed down from the
 * clipboard call to the single cell, so the process default plays no part in it.
 */
#include "ui/desktop/tablecopy.h"

#include "ui/look/texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace vantrelrec {

namespace {

// LibreOffice reads sdval with a point only under the language 1033
// (en-US); it takes a percent format only when the format's own language is
// 1033 too, and then only its built-in "0%" and "0.00%".
const QString massFormat = QStringLiteral("1033;0;General");

// Gives an empty string when there is no point, which the caller reads as a whole percentage.
QString decimalsOf(const QString& number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    return point < 0 ? QString() : number.mid(point + 1);
}

QString numberCell(const TableCell& cell, const QLocale& locale)
{
    const QString shown = toQString(cell.text);
    // Only the visible text gets the locale's separator; the value attributes keep the point.
    const QString visible = shown.toHtmlEscaped().replace(QLatin1Char('.'), locale.decimalPoint());
    if (cell.kind == CellKind::Mass) {
        return QStringLiteral("<td sdval=\"%1\" sdnum=\"%2\" x:num=\"%1\">%3</td>").arg(shown, massFormat, visible);
    }
    const QString fraction = toQString(percentFraction(cell.text));
    // The percent sign is cut off first, or it would count as a decimal: "12.5%" leaves "5", which
    // gives "0.00%" for sdnum and "0.0%" for Excel.
    const QString decimals = decimalsOf(shown.left(shown.indexOf(QLatin1Char('%'))));
    const QString calcFormat = decimals.isEmpty() ? QStringLiteral("0%") : QStringLiteral("0.00%");
    const QString excelFormat =
        decimals.isEmpty() ? QStringLiteral("0%") : QStringLiteral("0.%1%").arg(QString(decimals.size(), u'0'));
    // One arg call fills all four places in a single pass, so percent signs in the inserted
    // formats and text are not taken for placeholders.
    return QStringLiteral(
               "<td sdval=\"%1\" sdnum=\"1033;1033;%2\" x:num=\"%1\" style=\"mso-number-format:'%3'\">%4</td>")
        .arg(fraction, calcFormat, excelFormat, visible);
}

QString htmlCell(const TableCell& cell, const QLocale& locale)
{
    // Text keeps its points and carries no value attribute.
    if (cell.kind == CellKind::Text) {
        return QStringLiteral("<td>%1</td>").arg(toQString(cell.text).toHtmlEscaped());
    }
    return numberCell(cell, locale);
}

}  // namespace

QString tablePlainText(const FigureTable& table)
{
    QString text;
    for (const TableRow& row : table) {
        QStringList cells;
        for (const TableCell& cell : row) {
            cells.append(toQString(cell.text));
        }
        // The last row ends with a line break too; an empty table gives an empty string.
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString tableHtml(const FigureTable& table, const QLocale& locale)
{
    // The x prefix declared here is the one the number cells use in x:num.
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body><table>\n");
    for (const TableRow& row : table) {
        html += QStringLiteral("<tr>");
        for (const TableCell& cell : row) {
            html += htmlCell(cell, locale);
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

// The result has no parent, so the caller owns it until it passes it on.
QMimeData* tableMimeData(const FigureTable& table, const QLocale& locale)
{
    auto* data = new QMimeData;
    data->setText(tablePlainText(table));
    data->setHtml(tableHtml(table, locale));
    return data;
}

QAction* makeCopyAction(QWidget* grid, const char* name, const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, grid);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut works only once the action is added to the widget; being its child is not
    // enough.
    grid->addAction(action);
    return action;
}

QKeySequence copyTableShortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

// The clipboard takes ownership of the data.
void copyTable(const FigureTable& table)
{
    // The tool fixes its default locale to en-US; the spreadsheet runs in
    // the user's own.
    QGuiApplication::clipboard()->setMimeData(tableMimeData(table, QLocale::system()));
}

}  // namespace vantrelrec
