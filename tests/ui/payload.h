#pragma once

// Reading back what a copy action put on the clipboard, as a spreadsheet
// would: the plain text lines and the HTML table cells with their values.

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace payload {

struct HtmlCell {
    QString text;    // the visible cell text
    QString sdval;   // LibreOffice's value, empty for a text cell
    QString sdnum;   // LibreOffice's language and format
    QString xnum;    // Excel's value
};

inline QList<QStringList> plainRows(const QMimeData& data)
{
    QList<QStringList> rows;
    const QString text = data.text();
    if (!text.endsWith(QLatin1Char('\n'))) {
        return rows;
    }
    for (const QString& line : text.chopped(1).split(QLatin1Char('\n'))) {
        rows.append(line.split(QLatin1Char('\t')));
    }
    return rows;
}

inline QList<QList<HtmlCell>> htmlRows(const QMimeData& data)
{
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"));
    static const QRegularExpression attribute(QStringLiteral("([\\w:]+)=\"([^\"]*)\""));
    QList<QList<HtmlCell>> rows;
    for (const auto& rowMatch : row.globalMatch(data.html())) {
        QList<HtmlCell> cells;
        for (const auto& cellMatch : cell.globalMatch(rowMatch.captured(1))) {
            HtmlCell parsed;
            parsed.text = cellMatch.captured(2);
            for (const auto& pair : attribute.globalMatch(cellMatch.captured(1))) {
                if (pair.captured(1) == QLatin1String("sdval")) {
                    parsed.sdval = pair.captured(2);
                } else if (pair.captured(1) == QLatin1String("sdnum")) {
                    parsed.sdnum = pair.captured(2);
                } else if (pair.captured(1) == QLatin1String("x:num")) {
                    parsed.xnum = pair.captured(2);
                }
            }
            cells.append(parsed);
        }
        rows.append(cells);
    }
    return rows;
}

// A number text ("0.836", "83.6%") as its significant digits alone,
// without point, percent sign and leading or trailing zeros.
inline QString significantDigits(QString text)
{
    text.remove(QLatin1Char('%')).remove(QLatin1Char('.'));
    while (text.startsWith(QLatin1Char('0'))) {
        text.remove(0, 1);
    }
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    return text;
}

// The clipboard holds `shown` as its plain text, and as an HTML table whose
// number cells carry exactly the shown numbers: masses as the shown text,
// rates as the fraction with the same digits, each visible with the decimal
// separator of `locale`.
inline void checkPayload(const QList<QStringList>& shown, const QLocale& locale)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    QCOMPARE(plainRows(*data), shown);
    const QList<QList<HtmlCell>> html = htmlRows(*data);
    QCOMPARE(html.size(), shown.size());
    static const QRegularExpression massText(QStringLiteral("^\\d+(\\.\\d+)?$"));
    static const QRegularExpression rateText(QStringLiteral("^\\d+(\\.\\d+)?%$"));
    for (qsizetype r = 0; r < shown.size(); ++r) {
        QCOMPARE(html[r].size(), shown[r].size());
        for (qsizetype c = 0; c < shown[r].size(); ++c) {
            const QString& text = shown[r][c];
            const HtmlCell& cell = html[r][c];
            const QString visible = QString(text).replace(QLatin1Char('.'), locale.decimalPoint());
            QCOMPARE(cell.text, massText.match(text).hasMatch() || rateText.match(text).hasMatch() ? visible : text);
            QCOMPARE(cell.xnum, cell.sdval);
            if (massText.match(text).hasMatch()) {
                QCOMPARE(cell.sdval, text);
                QCOMPARE(cell.sdnum, QStringLiteral("1033;0;General"));
            } else if (rateText.match(text).hasMatch()) {
                // The same digits, and a hundredth of the shown number.
                QCOMPARE(significantDigits(cell.sdval), significantDigits(text));
                const double percent = text.chopped(1).toDouble();
                QVERIFY2(qAbs(cell.sdval.toDouble() * 100 - percent) <= 1e-9 * qMax(1.0, percent),
                         qPrintable(cell.sdval + QStringLiteral(" for ") + text));
                QVERIFY(cell.sdnum.startsWith(QStringLiteral("1033;1033;0")));
                QVERIFY(cell.sdnum.endsWith(QLatin1Char('%')));
            } else {
                QCOMPARE(cell.sdval, QString());
            }
        }
    }
}

}  // namespace payload
