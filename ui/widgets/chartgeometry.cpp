/*
 * Turns the chart's figures into positioned shapes and texts without painting any of them. The
 * layout runs from the outside in: the legend is wrapped first because its last line sets the top
 * of the plot, then the widest labels set the left and bottom edges, and ticks, bars and target
 * marks share what is left. Each rate becomes a pixel row through the same conversion, so bars,
 * grid lines and marks of equal rates line up. The result depends only on the figures, the size
 * and the font metrics, so a change in one of them calls for a new layout.
 */
#include "ui/widgets/chartgeometry.h"

#include "model/routes.h"
#include "ui/look/texts.h"

#include <QtMath>

#include <algorithm>

namespace vantrelrec {

namespace {

constexpr int tickLength = 5;

// Process `process` (0..3) by the name the model gives it.
QString chartProcessName(int process) { return toQString(processName(processRouteCode(process + 1))); }

}  // namespace

int rateRow(double percent, int zeroY, int hundredY)
{
    // Rows count downwards, so a higher rate gives a smaller row: with 0 % at row 200 and 100 % at
    // row 100, 25 % stands at row 175. Rates are not clamped; 120 % would stand at row 80, above
    // the plot.
    return zeroY - qRound(percent * (zeroY - hundredY) / 100.0);
}

QColor processColour(int process)
{
    // Okabe–Ito orange, sky blue, bluish green and vermilion: told apart by
    // the common kinds of colour blindness.
    static const std::array<QColor, chartProcessCount> colours = {
        QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9), QColor(0x00, 0x9E, 0x73), QColor(0xD5, 0x5E, 0x00)};
    // The index must be 0 to 3. Because of at(), another value, including the -1 of a target
    // mark's swatch, throws instead of reading past the table.
    return colours.at(static_cast<std::size_t>(process));
}

Qt::BrushStyle processPattern(int process)
{
    // In the same order as the colours, so that a process can be told by its pattern as well; the
    // first one has none.
    static const std::array<Qt::BrushStyle, chartProcessCount> patterns = {Qt::NoBrush, Qt::BDiagPattern,
                                                                           Qt::HorPattern, Qt::DiagCrossPattern};
    return patterns.at(static_cast<std::size_t>(process));
}

ChartGeometry chartGeometry(const ChartFigures& figures, QSize size, const QFontMetrics& metrics)
{
    ChartGeometry geometry;
    const int lineHeight = metrics.height();
    // The margin follows the font but never falls below 4 pixels; the gaps in the layout are
    // derived from it.
    const int margin = std::max(4, lineHeight / 2);

    // The legend: one entry per process, then both kinds of target mark,
    // wrapped into as many lines as the width needs.
    std::vector<std::pair<ChartSwatch, QString>> entries;
    for (int process = 0; process < chartProcessCount; ++process) {
        entries.push_back({{QRect(), process, ChartInk::Text}, chartProcessName(process)});
    }
    // Target marks belong to no process, so their -1 tells them from the bar samples and their ink
    // decides how they look.
    entries.push_back({{QRect(), -1, ChartInk::EarlierTarget}, QStringLiteral("EU target, earlier date")});
    entries.push_back({{QRect(), -1, ChartInk::LaterTarget}, QStringLiteral("EU target, later date")});
    const int swatchSize = lineHeight - 2;
    int x = margin;
    int y = margin;
    for (auto& [swatch, text] : entries) {
        const int width = swatchSize + margin / 2 + metrics.horizontalAdvance(text);
        // An entry that would cross the right margin starts a new line, unless it is already the
        // first on its line: in a very narrow widget it then runs over the edge rather than
        // leaving an empty line.
        if (x > margin && x + width > size.width() - margin) {
            x = margin;
            y += lineHeight + margin / 2;
        }
        swatch.rect = QRect(x, y + 1, swatchSize, swatchSize);
        geometry.swatches.push_back(swatch);
        geometry.texts.push_back({QRect(x + swatchSize + margin / 2, y, width - swatchSize - margin / 2, lineHeight),
                                  text, Qt::AlignLeft | Qt::AlignVCenter, false});
        x += width + margin * 2;
    }
    const int legendBottom = y + lineHeight;

    // Room for the percent labels on the left and the group labels, turned
    // to read upwards, below.
    const int axisLabelWidth = metrics.horizontalAdvance(QStringLiteral("100%"));
    // The group labels are turned, so their text width becomes height: the longest one decides how
    // far the plot's bottom moves up. Without groups it stays 0.
    int groupLabelLength = 0;
    for (const ChartGroup& group : figures.groups) {
        groupLabelLength = std::max(groupLabelLength, metrics.horizontalAdvance(group.label));
    }
    const int left = margin + axisLabelWidth + tickLength + margin / 2;
    // The label of 100 % is centred on the plot's top row and reaches half a line above it; the
    // extra half line keeps it a full margin below the legend.
    const int top = legendBottom + margin + lineHeight / 2;
    const int bottom = size.height() - margin - groupLabelLength - tickLength;
    const int right = size.width() - margin;
    // Both corners belong to the rectangle. Where the widget is too small, the maxima keep the
    // plot at least one pixel wide and high instead of letting it turn inside out.
    geometry.plot = QRect(QPoint(left, top), QPoint(std::max(left, right), std::max(top, bottom)));
    geometry.hundredY = geometry.plot.top();
    geometry.zeroY = geometry.plot.bottom();

    // Ticks every 10 % where their labels have room, else every 20 %.
    const int step = (geometry.zeroY - geometry.hundredY) >= 10 * (lineHeight + 2) ? 10 : 20;
    // With a line height of 16, steps of 10 % need 180 pixels between the rows of 0 % and 100 %;
    // with less, the labels go 0, 20, 40 and so on. Both steps end exactly at 100.
    for (int percent = 0; percent <= 100; percent += step) {
        const int row = rateRow(percent, geometry.zeroY, geometry.hundredY);
        // The row of 0 % gets no grid line, as the horizontal axis is drawn there.
        if (percent > 0) {
            geometry.gridLines.push_back({QLine(left + 1, row, geometry.plot.right(), row), ChartInk::Grid, {}});
        }
        geometry.axes.push_back({QLine(left - tickLength, row, left - 1, row), ChartInk::Text, {}});
        geometry.texts.push_back({QRect(margin, row - lineHeight / 2, axisLabelWidth, lineHeight),
                                  QStringLiteral("%1%").arg(percent), Qt::AlignRight | Qt::AlignVCenter, false});
    }

    const int groups = static_cast<int>(figures.groups.size());
    // The plot's first column belongs to the vertical axis, hence the 1 taken off. A plot 401 wide
    // with 4 groups gives groups of 100, a padding of 12 and bars 19 apart; pixels lost to
    // rounding stay empty at the right.
    const int groupWidth = groups > 0 ? (geometry.plot.width() - 1) / groups : 0;
    const int padding = std::max(2, groupWidth / 8);
    const int barWidth = std::max(1, (groupWidth - 2 * padding) / chartProcessCount);
    for (int g = 0; g < groups; ++g) {
        const ChartGroup& group = figures.groups[static_cast<std::size_t>(g)];
        const int groupLeft = left + 1 + g * groupWidth;
        for (int process = 0; process < chartProcessCount; ++process) {
            // The bar reaches from the rate's row to just above the axis row, so its height is the
            // distance between the two and a rate of 0 gives an empty rectangle.
            const int barTop = rateRow(group.rates[static_cast<std::size_t>(process)], geometry.zeroY,
                                       geometry.hundredY);
            const int barLeft = groupLeft + padding + process * barWidth;
            // One pixel between neighbouring bars, so that equal colours
            // never merge.
            geometry.bars.push_back({QRect(barLeft, barTop, std::max(1, barWidth - 1), geometry.zeroY - barTop), g,
                                     process,
                                     QStringLiteral("%1, %2: %3")
                                         .arg(chartProcessName(process), group.label,
                                              group.rateTexts[static_cast<std::size_t>(process)])});
        }
        // Group label, turned, its end at the axis.
        const int centre = groupLeft + groupWidth / 2;
        // The box is already the turned one: one line wide and as tall as the longest label,
        // beginning just below the tick.
        geometry.texts.push_back({QRect(centre - lineHeight / 2, geometry.zeroY + tickLength + 1, lineHeight,
                                        groupLabelLength),
                                  group.label, Qt::AlignRight | Qt::AlignVCenter, true});
        geometry.axes.push_back({QLine(centre, geometry.zeroY + 1, centre, geometry.zeroY + tickLength - 1),
                                 ChartInk::Text, {}});
    }
    for (const ChartTarget& target : figures.targets) {
        // The group is used as a position, so a target naming no existing group is left out.
        if (target.group < 0 || target.group >= groups) {
            continue;
        }
        const int groupLeft = left + 1 + target.group * groupWidth;
        const int row = rateRow(target.percent, geometry.zeroY, geometry.hundredY);
        // The mark stops one pixel short of its group on both sides, so marks of equal rates in
        // neighbouring groups stay apart.
        geometry.targetMarks.push_back({QLine(groupLeft + 1, row, groupLeft + groupWidth - 2, row),
                                        target.later ? ChartInk::LaterTarget : ChartInk::EarlierTarget, target.text});
    }
    // The axes over everything else, so that a bar of 0 % shows as the axis.
    geometry.axes.push_back({QLine(left, geometry.hundredY, left, geometry.zeroY), ChartInk::Text, {}});
    geometry.axes.push_back({QLine(left, geometry.zeroY, geometry.plot.right(), geometry.zeroY), ChartInk::Text, {}});
    return geometry;
}

}  // namespace vantrelrec
