/*
 * Turns a recycling scenario or a comparison of routes into numbered pages, painted on a given
 * device or returned as PDF bytes, and builds titles and file names for them. A layout function
 * sends paragraphs, tables and a diagram to a page object that tracks the page and the height
 * used. It runs twice: first without a painter to count the pages, then with one, so that the
 * footers can give the total. Both runs must make the same calls in the same order, or the count
 * and the breaks would differ.
 */
#include "ui/widgets/report.h"

#include "model/cells.h"
#include "model/comparison.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/recovery.h"
#include "model/routes.h"
#include "model/tables.h"
#include "model/wording.h"
#include "ui/look/texts.h"
#include "ui/widgets/routediagram.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

namespace vantrelrec {

namespace {

// The route diagram's part of the process window, in its design pixels:
// the pack arrow on the left to the hydrometallurgy labels on the right.
constexpr QRectF diagramArea(0, 40, 1135, 230);

// The step labels of the diagram, each between the arrow that enters it and
// the line that leaves it, centred on its track.
struct DiagramLabel {
    const char* text;
    // In the same design pixels as the diagram's area, so that one scale and one origin place
    // labels and lines together.
    QRectF box;
};

constexpr std::array<DiagramLabel, 7> diagramLabels = {{
    {"Vantrel battery pack", {0, 210, 112, 60}},
    {"Dismantling", {190, 65, 100, 60}},
    {"Thermal treatment", {400, 65, 85, 60}},
    {"Mechanical treatment", {580, 65, 100, 60}},
    {"Pyrometallurgy", {780, 65, 130, 60}},
    {"Hydrometallurgy (metal)", {1005, 65, 130, 60}},
    {"Hydrometallurgy (mineral)", {1005, 210, 130, 60}},
}};

DiagramAnswers diagramAnswersFor(const Route& route)
{
    const ProcessAnswers answers = answersFor(route);
    DiagramAnswers shown;
    // An unanswered level leaves the field at its default; once answered, dismantling to any depth
    // counts as yes, as the diagram does not tell the levels apart.
    if (answers.dismantling) {
        shown.dismantling = *answers.dismantling != DismantlingLevel::None;
    }
    shown.thermal = answers.thermal;
    shown.mechanical = answers.mechanical;
    shown.pyrometallurgy = answers.pyro;
    shown.slag = answers.slagToMineralHydro;
    return shown;
}

QFont reportFont(double pointSize, bool bold = false)
{
    QFont font = sansSerifFont(pointSize);
    font.setBold(bold);
    return font;
}

// Lays the report out on pages and, given a painter, paints it. Both the
// count of pages and the painting go through the same steps, measured on
// the same device, so they break the pages at the same places.
class ReportPages {
public:
    ReportPages(QPagedPaintDevice& device, QPainter* painter, int pageCount)
        : device(device), painter(painter), pageCount(pageCount), dpi(device.logicalDpiY()),
          width(device.width()), bottom(device.height() - lineHeight(footerFont()) - points(6))
    {
    }

    // Counting starts at 1, so after a layout the current page number is also the number of pages.
    int pages() const { return page; }

    // Points to device units, 72 points to the inch: at 1200 dpi, 6 points are 100 units. Heights
    // and `y` are in device units throughout.
    double points(double value) const { return value * dpi / 72.0; }

    // Text across the page's width, broken into lines; it starts a new page
    // unless `keepWithNext` more points fit beneath it.
    void paragraph(const QFont& font, const QString& text, double spaceAfter = 4, double keepWithNext = 0)
    {
        const double height = textHeight(font, text, width);
        // `spaceAfter` is converted from points, but `keepWithNext` is added as it stands, in
        // device units: callers pass the result of points() or tableHeight().
        need(height + points(spaceAfter) + keepWithNext);
        if (painter) {
            painter->setFont(font);
            painter->setPen(Qt::black);
            painter->drawText(QRectF(0, y, width, height), Qt::AlignLeft | Qt::TextWordWrap, text);
        }
        // The position moves on whether or not anything is painted; the counting run depends on
        // this.
        y += height + points(spaceAfter);
    }

    // No page break is tested here. A gap that runs past the bottom makes the next call of need()
    // start the page.
    void space(double value) { y += points(value); }

    // How much of the page `rows` take as a table.
    double tableHeight(const FigureTable& rows, std::size_t headerRows) const
    {
        const std::vector<double> columns = columnWidths(rows);
        double total = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            total += rowHeight(rows, r, headerRows, columns);
        }
        return total;
    }

    // Starts a new page unless `height` still fits on this one.
    void need(double height)
    {
        // At the top of a page nothing is moved, since a block too high for a page would only
        // leave an empty one behind. With the bottom at 1000 and `y` at 900, a height of 100 stays
        // and 101 moves on.
        if (y > 0 && y + height > bottom) {
            newPage();
        }
    }

    // The table as its rows give it: a row of one cell spans the table as a
    // heading, the others fill the columns, figures aligned right. The first
    // `headerRows` rows are repeated at the top of every page it runs on.
    // A table that fits on a page is kept on one where `together` asks so.
    void table(const FigureTable& rows, std::size_t headerRows, bool together = false)
    {
        const std::vector<double> columns = columnWidths(rows);
        const auto rowHeight = [&](const TableRow& row) {
            // The row's index is worked out from its address, so the lambda must be given an
            // element of `rows` itself, never a copy.
            return this->rowHeight(rows, static_cast<std::size_t>(&row - rows.data()), headerRows, columns);
        };
        // The header stays with the first row beneath it.
        double headerHeight = 0;
        for (std::size_t r = 0; r < headerRows && r < rows.size(); ++r) {
            headerHeight += rowHeight(rows[r]);
        }
        double total = 0;
        for (const TableRow& row : rows) {
            total += rowHeight(row);
        }
        // With a bottom of 1000, a header of 50, a first row of 20 and a total of 600, a table
        // kept together asks for 600 and any other for 70. A total of 1200 cannot fit on a page,
        // so it also asks for 70 and breaks between rows.
        need(together && total <= bottom ? total
                                         : headerHeight + (rows.size() > headerRows ? rowHeight(rows[headerRows]) : 0));
        // The page whose header is already taken care of. On the first page the header rows are
        // painted by the loop itself, as its first rows.
        int headerPage = page;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const double height = rowHeight(rows[r]);
            if (r >= headerRows && y + height > bottom) {
                newPage();
            }
            // After a break the header goes in before the row that caused it. The rows are painted
            // through paintRow(), which also moves `y` down past them.
            if (r >= headerRows && headerPage != page) {
                headerPage = page;
                for (std::size_t h = 0; h < headerRows; ++h) {
                    paintRow(rows, h, headerRows, columns, rowHeight(rows[h]));
                }
            }
            paintRow(rows, r, headerRows, columns, height);
        }
    }

    // The route diagram for `answers`, as the process window draws it,
    // scaled to the page's width, with the steps' names.
    void diagram(const DiagramAnswers& answers)
    {
        // A page 2270 units wide gives a scale of 2 and a diagram 460 units high, kept whole on
        // one page.
        const double scale = width / diagramArea.width();
        const double height = diagramArea.height() * scale;
        need(height);
        if (painter) {
            // The origin takes off the empty strip above the area: with a scale of 2 and `y` at
            // 100 it lies at 20, so design row 40 lands at 20 + 80 = 100.
            const QPointF origin(-diagramArea.left() * scale, y - diagramArea.top() * scale);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->translate(origin);
            painter->scale(scale, scale);
            for (const DiagramLine& line : diagramLines(answers)) {
                painter->setPen(QPen(line.colour, diagramPenWidth));
                if (line.end == StrokeEnd::Arrow) {
                    drawArrowLine(*painter, line.from, line.to);
                } else {
                    drawPlainLine(*painter, line.from, line.to);
                }
            }
            // The scaling ends before the labels, which are set in a font of fixed point size;
            // their boxes are therefore scaled by hand.
            painter->restore();
            painter->setFont(diagramFont());
            painter->setPen(Qt::black);
            for (const DiagramLabel& label : diagramLabels) {
                const QRectF box(origin + label.box.topLeft() * scale, label.box.size() * scale);
                painter->drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QString::fromLatin1(label.text));
            }
        }
        y += height + points(4);
    }

    // Ends the last page.
    void finish() { paintFooter(); }

private:
    static QFont footerFont() { return reportFont(8); }
    static QFont diagramFont() { return reportFont(6.5); }

    double padding() const { return points(2.5); }

    // The tallest wrapped cell sets the height, measured at the width and in the font that
    // paintRow() uses; if the two differed, text would run out of its row.
    double rowHeight(const FigureTable& rows, std::size_t r, std::size_t headerRows,
                     const std::vector<double>& columns) const
    {
        const TableRow& row = rows[r];
        double height = 0;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const double cellWidth = row.size() == 1 ? width : columns.at(c);
            height = std::max(height, textHeight(cellFont(row, static_cast<std::ptrdiff_t>(r), headerRows),
                                                 QString::fromStdString(row[c].text), cellWidth - 2 * padding()));
        }
        return height + 2 * padding();
    }

    // Metrics made for the device measure in its resolution; without it they would be in screen
    // pixels and far too small for a PDF page.
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, &device).height(); }

    double textHeight(const QFont& font, const QString& text, double available) const
    {
        // The huge height leaves the text free to wrap onto as many lines as it needs. The width
        // is held at 1 or more, as a narrowed column less its padding could fall to zero or below.
        return QFontMetricsF(font, &device)
            .boundingRect(QRectF(0, 0, std::max(available, 1.0), 1e9), Qt::TextWordWrap, text)
            .height();
    }

    static QFont cellFont(const TableRow& row, std::ptrdiff_t index, std::size_t headerRows)
    {
        // One-cell rows and the leading header rows are bold, the rest regular.
        const bool heading = row.size() == 1 || static_cast<std::size_t>(index) < headerRows;
        return reportFont(9, heading);
    }

    // Each column as wide as its widest text, narrowed in proportion where
    // the page is too narrow for them all.
    std::vector<double> columnWidths(const FigureTable& rows) const
    {
        std::vector<double> widths;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TableRow& row = rows[r];
            // One-cell rows span the table and must not widen its first column. A table of such
            // rows alone gets no columns, and none is looked up for it.
            if (row.size() < 2) {
                continue;
            }
            widths.resize(std::max(widths.size(), row.size()), 0.0);
            // Everything is measured in bold, the wider case, so that a column also holds its
            // header.
            const QFontMetricsF metrics(reportFont(9, true), &device);
            for (std::size_t c = 0; c < row.size(); ++c) {
                // The extra is 11 points: 2.5 of padding on both sides and 6 of room between
                // columns.
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(QString::fromStdString(row[c].text)) +
                                                    2 * padding() + points(6));
            }
        }
        double total = 0;
        for (double w : widths) {
            total += w;
        }
        if (total > width) {
            for (double& w : widths) {
                // Widths of 300 and 900 on a page of 600 become 150 and 450. The texts then wrap,
                // which is why row heights are measured after this step.
                w *= width / total;
            }
        }
        return widths;
    }

    void paintRow(const FigureTable& rows, std::size_t r, std::size_t headerRows, const std::vector<double>& columns,
                  double height)
    {
        const TableRow& row = rows[r];
        if (painter) {
            QFont font = cellFont(row, static_cast<std::ptrdiff_t>(r), headerRows);
            // A heading within the table is underlined, as the window shows
            // the headings of its bases.
            font.setUnderline(row.size() == 1);
            painter->setFont(font);
            painter->setPen(Qt::black);
            double x = 0;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const double cellWidth = row.size() == 1 ? width : columns.at(c);
                const QRectF box(x + padding(), y + padding(), cellWidth - 2 * padding(), height - 2 * padding());
                // Text is set left and other kinds right, so that figures line up at their ends.
                const Qt::Alignment alignment = row[c].kind == CellKind::Text ? Qt::AlignLeft : Qt::AlignRight;
                painter->drawText(box, alignment | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(row[c].text));
                x += cellWidth;
            }
            if (row.size() > 1) {
                // The rule is as long as the columns together, which may be less than the page; a
                // heading row gets none.
                double tableWidth = 0;
                for (double w : columns) {
                    tableWidth += w;
                }
                painter->setPen(QPen(QColor(0xb0, 0xb0, 0xb0), points(0.5)));
                painter->drawLine(QPointF(0, y + height), QPointF(tableWidth, y + height));
            }
        }
        // Outside the painter's branch, so that the counting run moves down by the same amount.
        y += height;
    }

    void paintFooter()
    {
        if (!painter) {
            return;
        }
        painter->setFont(footerFont());
        painter->setPen(Qt::black);
        const QString number = QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
        // This is the strip the constructor kept free below `bottom`: 6 points of gap and one
        // footer line, ending at the device's lower edge.
        painter->drawText(QRectF(0, bottom + points(6), width, lineHeight(footerFont())), Qt::AlignHCenter, number);
    }

    void newPage()
    {
        // The footer comes first, while the device and `page` are still on the page being left.
        // The last page is never left this way, so finish() must be called to give it its footer.
        paintFooter();
        // In the counting run the device is not being painted on, so just the number and the
        // position change.
        if (painter) {
            device.newPage();
        }
        ++page;
        y = 0;
    }

    // Members are set in this order: `bottom` is worked out from the device and `dpi`, so both
    // must stay above it.
    QPagedPaintDevice& device;
    QPainter* const painter;
    const int pageCount;
    const double dpi;
    const double width;
    const double bottom;
    int page = 1;
    double y = 0;
};

// The report's content, laid out on `pages`.
void layOut(ReportPages& pages, const Scenario& scenario, const QDate& date)
{
    const ConfirmedPack& pack = scenario.pack;
    // The indexes of the pack are looked up with at(), which throws when one is out of range.
    const Cell& cell = cellCatalogue().at(pack.cell);
    const PackConfiguration& configuration = packConfigurations().at(pack.configuration);
    const BatteryFields fields = batteryFields(cell, configuration);

    pages.paragraph(reportFont(16, true), QStringLiteral("Vantrel battery pack: recycling results"), 2);
    pages.paragraph(reportFont(10), QStringLiteral("Date: ") + date.toString(Qt::ISODate), 10);

    pages.paragraph(reportFont(12, true), QStringLiteral("Pack"));
    // No header rows here: the names on the left are ordinary cells, and nothing is repeated after
    // a break.
    pages.table({{{"Cell", CellKind::Text}, {std::string(cell.name), CellKind::Text}},
                 {{"Configuration", CellKind::Text}, {std::string(configuration.name), CellKind::Text}},
                 {{"Total weight (g)", CellKind::Text}, {fields.pack.total, CellKind::Mass}}},
                0);
    pages.space(10);

    const DiagramAnswers answers = diagramAnswersFor(scenario.route);
    // The 60 points keep the heading from standing alone at the foot of a page.
    pages.paragraph(reportFont(12, true), QStringLiteral("Route"), 4, pages.points(60));
    pages.paragraph(reportFont(10), toQString(scenarioDescription(scenario)));
    pages.paragraph(reportFont(10), diagramDescription(answers), 6);
    pages.diagram(answers);
    pages.paragraph(reportFont(8), QStringLiteral("Green: the route taken. Gray: the steps it passes by."), 10);

    const Recovery recovered = recovery(scenario);
    FigureTable results = recoveryTable(scenario, recovered);
    results.erase(results.begin());  // the scenario in words, given above
    // The header row's height times four stands in for the start of the table, so the heading
    // moves on unless the header and a few rows can follow it.
    pages.paragraph(reportFont(12, true), QStringLiteral("Results"), 4, pages.tableHeight({results.at(0)}, 1) * 4);
    pages.table(results, 1);
    pages.space(10);

    std::vector<FigureTable> flows;
    // The flow tables are built before their heading is placed, as the heading needs the height of
    // the first one to stay with it.
    for (int element : listedElements(pack)) {
        flows.push_back(flowTable(scenario, elementLabel(element), materialFlow(scenario, element)));
        flows.back().erase(flows.back().begin());  // the scenario in words
    }
    pages.paragraph(reportFont(12, true), QStringLiteral("Material flow"), 4,
                    flows.empty() ? 0 : pages.tableHeight(flows.front(), 2));
    for (const FigureTable& flow : flows) {
        // Each element's flow on one page.
        pages.table(flow, 2, true);
        pages.space(8);
    }
    pages.finish();
}

QString safeFileName(QString name)
{
    // The name is a copy, changed in place and kept at its length: "a/b:c" becomes "a_b_c".
    // Control characters and the nine listed ones are refused in Windows file names.
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = u'_';
        }
    }
    return name;
}

}  // namespace

QPageLayout reportPageLayout()
{
    // Margins run left, top, right, bottom; on A4 they leave 170 by 264 millimetres for the text
    // and footer.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 15),
                       QPageLayout::Millimeter);
}

QString reportTitle(const Scenario& scenario)
{
    return QStringLiteral("Recycling results: ") + toQString(scenarioDescription(scenario));
}

namespace {

// Lays the pages out once to count them, then paints them numbered.
template <typename LayOut>
bool paintPages(QPagedPaintDevice& device, const LayOut& layOut)
{
    // The total of 0 is never seen, as footers are skipped without a painter. `layOut` is called
    // twice and must not use up what it captures.
    ReportPages counting(device, nullptr, 0);
    layOut(counting);

    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    ReportPages pages(device, &painter, counting.pages());
    layOut(pages);
    // Ending the painter finishes the document, and its result tells the caller whether that
    // worked.
    return painter.end();
}

// The pages as the bytes of a PDF file; empty when they could not be
// painted.
template <typename Paint>
QByteArray pdfOf(const QString& title, const Paint& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        // The layout must be set before painting, since the page's width and height are read once,
        // when the page object is made.
        writer.setPageLayout(reportPageLayout());
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName().isEmpty() ? QStringLiteral("vantrelrec")
                                                                          : QCoreApplication::applicationName());
        painted = paint(writer);
    }
    return painted ? bytes : QByteArray();
}

void layOutComparison(ReportPages& pages, const RouteComparison& comparison, const QDate& date)
{
    pages.paragraph(reportFont(16, true), QStringLiteral("Vantrel battery pack: the four recycling processes"), 2);
    pages.paragraph(reportFont(10), QStringLiteral("Date: ") + date.toString(Qt::ISODate), 10);
    pages.paragraph(reportFont(10), toQString(comparisonDescription(comparison)), 10);
    FigureTable figures = comparisonTable(comparison);
    // The table's first row is the description, so after this the header is row 0, as the calls
    // below expect.
    figures.erase(figures.begin());  // the description, given above
    pages.paragraph(reportFont(12, true), QStringLiteral("Results"), 4, pages.tableHeight({figures.at(0)}, 1) * 4);
    pages.table(figures, 1);
    pages.space(10);
    const FigureTable targets = targetsTable(comparison);
    pages.paragraph(reportFont(12, true), QStringLiteral("EU targets"), 4, pages.tableHeight(targets, 1));
    // The targets are kept on one page, and the heading above asked for their full height so as to
    // go with them.
    pages.table(targets, 1, true);
    pages.finish();
}

}  // namespace

bool paintReport(QPagedPaintDevice& device, const Scenario& scenario, const QDate& date)
{
    // Sets no page layout: the device is used as the caller prepared it. The captured references
    // are used within this call alone.
    return paintPages(device, [&](ReportPages& pages) { layOut(pages, scenario, date); });
}

QByteArray reportPdf(const Scenario& scenario, const QDate& date)
{
    return pdfOf(reportTitle(scenario),
                 [&](QPagedPaintDevice& device) { return paintReport(device, scenario, date); });
}

QString comparisonReportTitle(const RouteComparison& comparison)
{
    return QStringLiteral("Compare routes: ") + toQString(comparisonDescription(comparison));
}

bool paintComparisonReport(QPagedPaintDevice& device, const RouteComparison& comparison, const QDate& date)
{
    return paintPages(device, [&](ReportPages& pages) { layOutComparison(pages, comparison, date); });
}

QByteArray comparisonReportPdf(const RouteComparison& comparison, const QDate& date)
{
    return pdfOf(comparisonReportTitle(comparison),
                 [&](QPagedPaintDevice& device) { return paintComparisonReport(device, comparison, date); });
}

QString comparisonFileName(const RouteComparison& comparison, const QString& ending)
{
    // "A, B" becomes "A - B - the four processes". The ending is added after the cleaning and is
    // used unchanged.
    return safeFileName(toQString(comparisonDescription(comparison)).replace(QStringLiteral(", "), QStringLiteral(" - ")) +
                        QStringLiteral(" - the four processes")) +
           ending;
}

QString suggestedFileName(const Scenario& scenario, const QString& ending)
{
    const Route& route = scenario.route;
    // Indexed by the level's numeric value, so the order must follow the enumeration; a value
    // above 2 makes at() throw.
    constexpr std::array<const char*, 3> levels = {"no dismantling", "dismantled to module", "dismantled to cell"};
    // Cell, configuration, process and dismantling level are joined by " - ", with the slag step
    // named just when it is taken, so that files of different routes get different names.
    QString name = toQString(cellCatalogue().at(scenario.pack.cell).name) + QStringLiteral(" - ") +
                   toQString(packConfigurations().at(scenario.pack.configuration).name) + QStringLiteral(" - ") +
                   toQString(processName(route.code)) +
                   (route.slagToMineralHydro ? QStringLiteral(" - slag to hydrometallurgy") : QString()) +
                   QStringLiteral(" - ") +
                   QString::fromLatin1(levels.at(static_cast<std::size_t>(route.dismantling)));
    return safeFileName(name) + ending;
}

}  // namespace vantrelrec
