#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace vantrelrec {

inline constexpr int chartProcessCount = 4;

// One group of bars: a material (or a total) and its rate under each
// process, as the model gives them.
struct ChartGroup {
    QString label;
    std::array<double, chartProcessCount> rates{};
    std::array<QString, chartProcessCount> rateTexts;
};

// A target drawn as a mark across one group: its rate and its words.
struct ChartTarget {
    int group = 0;
    double percent = 0.0;
    bool later = false;  // the later of a material's two dates
    QString text;
};

struct ChartFigures {
    std::vector<ChartGroup> groups;
    std::vector<ChartTarget> targets;
};

// What a shape is drawn in; the painter turns it into colours from the
// palette (text, grid) or from the process colours.
enum class ChartInk { Text, Grid, EarlierTarget, LaterTarget };

struct ChartBar {
    QRect rect;  // may be empty for a rate of 0
    int group = 0;
    int process = 0;
    QString tip;
};

struct ChartLine {
    QLine line;
    ChartInk ink = ChartInk::Text;
    QString tip;  // for target marks
};

struct ChartText {
    QRect rect;
    QString text;
    int flags = 0;
    bool vertical = false;  // read bottom to top; rect is the turned box
};

// The legend's samples: a bar of a process, or a target mark.
struct ChartSwatch {
    QRect rect;
    int process = -1;  // -1 for a target mark
    ChartInk ink = ChartInk::Text;
};

// Everything the chart draws, in widget pixels, in drawing order: grid
// lines, target marks, bars, axes and ticks, then texts.
struct ChartGeometry {
    QRect plot;
    int zeroY = 0;     // the row of 0 %
    int hundredY = 0;  // the row of 100 %
    std::vector<ChartLine> gridLines;
    std::vector<ChartLine> targetMarks;
    std::vector<ChartBar> bars;
    std::vector<ChartLine> axes;
    std::vector<ChartSwatch> swatches;
    std::vector<ChartText> texts;
};

// The row a rate stands at, between the rows of 0 % and 100 %.
int rateRow(double percent, int zeroY, int hundredY);

// The chart of `figures` laid out in a widget of `size`, its texts measured
// with `metrics`.
ChartGeometry chartGeometry(const ChartFigures& figures, QSize size, const QFontMetrics& metrics);

// The process colours (Okabe–Ito) and the pattern laid over each.
QColor processColour(int process);
Qt::BrushStyle processPattern(int process);

}  // namespace vantrelrec
