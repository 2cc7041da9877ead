/*
 * Turns the answers into coloured strokes by painting recoloured segments over a fixed base.
 * diagramLines adds the base strokes from the shapes table, then addAnswer adds an answered
 * question's segments again in the ink its table gives for Yes or No. Nothing is ever taken out of
 * the list, so the order of painting decides what is seen. RouteDiagram hands the list to
 * StrokePanel through strokesOf, while diagramDescription words the same answers on its own; a
 * change to the route has to be made in both.
 */
#include "ui/widgets/routediagram.h"

#include <QStringList>

#include <array>
#include <span>

namespace vantrelrec {

namespace {

// None adds no stroke at all; it does not erase, so whatever was painted there before stays
// visible.
enum class Ink { None, Black, Gray, Green };

// The geometry of one segment and its ink before any answer. A base of None marks a segment that
// lies on a longer one: Ds7 runs from x = 330 to 370, inside Ds4, which runs from 160 to 370.
struct SegmentShape {
    Segment segment;
    QPoint from;
    QPoint to;
    StrokeEnd end;
    Ink base;
};

// The upper track runs at y = 95, the lower track at y = 240. A bar that
// turns a corner onto a track reaches the track's far edge, half a pen width
// past its middle, so that the corner is square and not a step.
constexpr std::array<SegmentShape, 25> shapes = {{
    {Segment::Ds1, {115, 240}, {160, 240}, StrokeEnd::Arrow, Ink::Black},
    {Segment::Ds2, {160, 240}, {160, 90}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Ds3, {160, 95}, {190, 95}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Ds4, {160, 240}, {370, 240}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Ds5, {290, 95}, {330, 95}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Ds6, {330, 90}, {330, 245}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Ds7, {330, 240}, {370, 240}, StrokeEnd::Arrow, Ink::None},
    {Segment::Th1, {370, 240}, {370, 90}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Th2, {370, 95}, {400, 95}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Th3, {370, 240}, {550, 240}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Th4, {485, 95}, {510, 95}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Th5, {510, 90}, {510, 245}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Th6, {510, 240}, {550, 240}, StrokeEnd::Arrow, Ink::None},
    {Segment::Me1, {550, 240}, {550, 90}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Me2, {550, 95}, {580, 95}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Me3, {550, 240}, {750, 240}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Me4, {680, 95}, {710, 95}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Me5, {710, 90}, {710, 245}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Me6, {710, 240}, {750, 240}, StrokeEnd::Arrow, Ink::None},
    {Segment::Py1, {750, 240}, {750, 90}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Py2, {750, 95}, {780, 95}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Py3, {750, 240}, {1005, 240}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Py4, {910, 95}, {1005, 95}, StrokeEnd::Arrow, Ink::Gray},
    {Segment::Sl1, {950, 95}, {950, 245}, StrokeEnd::Plain, Ink::Gray},
    {Segment::Sl2, {950, 240}, {1005, 240}, StrokeEnd::Arrow, Ink::None},
}};

// Runs at compile time: row i has to hold the segment whose enum value is i, so Ds1 sits at 0 and
// Sl2 at 24.
constexpr bool inSegmentOrder()
{
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (static_cast<std::size_t>(shapes[i].segment) != i) {
            return false;
        }
    }
    return true;
}
// Swapped rows stop the build here, and so does a missing one: the array would fill its last entry
// with zeros, which reads as Ds1 at index 24.
static_assert(inSegmentOrder(), "shapes are looked up by segment");

// How one segment of a question shows each answer.
struct Highlight {
    Segment segment;
    Ink yes;
    Ink no;
};

// A question's segments and its bypass, which a No answer draws last so that
// the whole lower track shows green.
struct Question {
    // Only a view, so the rows have to outlive the question; the tables below are constants and
    // do.
    std::span<const Highlight> highlights;
    // Empty for a question without a No path.
    std::optional<Segment> bypass;
};

// Ds1 is green for both answers because both paths leave the pack through it. On No, Ds7 adds
// nothing, as the green Ds4 already covers its stretch.
constexpr std::array<Highlight, 7> dismantling = {{
    {Segment::Ds1, Ink::Green, Ink::Green},
    {Segment::Ds2, Ink::Green, Ink::Gray},
    {Segment::Ds3, Ink::Green, Ink::Gray},
    {Segment::Ds4, Ink::Gray, Ink::Green},
    {Segment::Ds5, Ink::Green, Ink::Gray},
    {Segment::Ds6, Ink::Green, Ink::Gray},
    {Segment::Ds7, Ink::Green, Ink::None},
}};

constexpr std::array<Highlight, 6> thermal = {{
    {Segment::Th1, Ink::Green, Ink::Gray},
    {Segment::Th2, Ink::Green, Ink::Gray},
    {Segment::Th3, Ink::Gray, Ink::Green},
    {Segment::Th4, Ink::Green, Ink::Gray},
    {Segment::Th5, Ink::Green, Ink::Gray},
    {Segment::Th6, Ink::Green, Ink::None},
}};

constexpr std::array<Highlight, 6> mechanical = {{
    {Segment::Me1, Ink::Green, Ink::Gray},
    {Segment::Me2, Ink::Green, Ink::Gray},
    {Segment::Me3, Ink::Gray, Ink::Green},
    {Segment::Me4, Ink::Green, Ink::Gray},
    {Segment::Me5, Ink::Green, Ink::Gray},
    {Segment::Me6, Ink::Green, Ink::None},
}};

// Py3 is painted gray again on Yes, since the green path leaves the lower track here and follows
// Py4 along the upper one.
constexpr std::array<Highlight, 4> pyrometallurgy = {{
    {Segment::Py1, Ink::Green, Ink::None},
    {Segment::Py2, Ink::Green, Ink::None},
    {Segment::Py3, Ink::Gray, Ink::None},
    {Segment::Py4, Ink::Green, Ink::None},
}};

// Sl1 leaves Py4 at x = 950 and Sl2 covers the end of Py3, so these strokes have to come after
// those of pyrometallurgy.
constexpr std::array<Highlight, 2> slag = {{
    {Segment::Sl1, Ink::Green, Ink::None},
    {Segment::Sl2, Ink::Green, Ink::None},
}};

QColor colour(Ink ink)
{
    switch (ink) {
    case Ink::Black:
        return QColor(0, 0, 0);
    case Ink::Gray:
        return QColor(128, 128, 128);
    case Ink::Green:
        return QColor(0, 128, 0);
    // With no default label, compilers can warn when a new ink is not handled. None gives an
    // invalid colour, which addLine never asks for.
    case Ink::None:
        break;
    }
    return {};
}

// The index needs no check at run time, because the assertion above ties the table to the enum's
// order.
const SegmentShape& shape(Segment segment) { return shapes[static_cast<std::size_t>(segment)]; }

void addLine(std::vector<DiagramLine>& lines, Segment segment, Ink ink)
{
    if (ink == Ink::None) {
        return;
    }
    const SegmentShape& s = shape(segment);
    lines.push_back({segment, s.from, s.to, s.end, colour(ink)});
}

// With No for thermal treatment, Th1, Th2, Th4 and Th5 are added in gray, Th6 is left out and Th3
// comes last in green. Were Th3 added in its table order, the gray Th5, which reaches down to y =
// 245, would cut the green track at x = 510.
void addAnswer(std::vector<DiagramLine>& lines, const Question& question, bool yes)
{
    const Highlight* bypass = nullptr;
    for (const Highlight& highlight : question.highlights) {
        // An empty bypass equals no segment, so such a question keeps its table order.
        if (!yes && highlight.segment == question.bypass) {
            bypass = &highlight;
            continue;
        }
        addLine(lines, highlight.segment, yes ? highlight.yes : highlight.no);
    }
    if (bypass) {
        addLine(lines, bypass->segment, bypass->no);
    }
}

}  // namespace

std::vector<DiagramLine> diagramLines(const DiagramAnswers& answers)
{
    std::vector<DiagramLine> lines;
    // Four segments have no base ink, so the 25 shapes give 21 strokes when nothing is answered.
    for (const SegmentShape& s : shapes) {
        addLine(lines, s.segment, s.base);
    }

    // Tests whether there is an answer, not which one: a No also adds strokes, and only an empty
    // value leaves the base as it is.
    if (answers.dismantling) {
        addAnswer(lines, {dismantling, Segment::Ds4}, *answers.dismantling);
    }
    if (answers.thermal) {
        addAnswer(lines, {thermal, Segment::Th3}, *answers.thermal);
    }
    if (answers.mechanical) {
        addAnswer(lines, {mechanical, Segment::Me3}, *answers.mechanical);
    }
    if (answers.pyrometallurgy) {
        addAnswer(lines, {pyrometallurgy, std::nullopt}, true);
    }
    if (answers.slag) {
        addAnswer(lines, {slag, std::nullopt}, true);
    }
    return lines;
}

// With Yes for dismantling, No for thermal treatment and nothing else, this gives "Chosen route:
// from the Vantrel battery pack, through dismantling, past thermal treatment; mechanical treatment
// not answered yet."
QString diagramDescription(const DiagramAnswers& answers)
{
    struct Step {
        const char* name;
        std::optional<bool> answer;
        const char* yes;
    };
    // False becomes an empty answer, so that the step reads as open and not as passed by.
    const std::optional<bool> pyrometallurgy = answers.pyrometallurgy ? std::optional<bool>(true) : std::nullopt;
    const std::array<Step, 4> steps = {{
        {"dismantling", answers.dismantling, "through dismantling"},
        {"thermal treatment", answers.thermal, "through thermal treatment"},
        {"mechanical treatment", answers.mechanical, "through mechanical treatment"},
        {"pyrometallurgy", pyrometallurgy, "through pyrometallurgy to hydrometallurgy (metal)"},
    }};
    QStringList path = {QStringLiteral("Chosen route: from the Vantrel battery pack")};
    const Step* open = nullptr;
    for (const Step& step : steps) {
        if (!step.answer) {
            // Keeps the first open step only; answered steps after it are still added to the path.
            open = open ? open : &step;
            continue;
        }
        path.append(*step.answer ? QString::fromLatin1(step.yes) : QStringLiteral("past ") + QLatin1String(step.name));
    }
    // Slag is not among the steps, so it is never named as an open question.
    if (answers.slag) {
        path.append(QStringLiteral("its slag to hydrometallurgy (mineral)"));
    }
    QString description = path.join(QStringLiteral(", "));
    if (open) {
        description += QStringLiteral("; ") + QLatin1String(open->name) + QStringLiteral(" not answered yet");
    }
    return description + u'.';
}

namespace {

// Keeps the painting order and drops the segment, which only identifies a line.
std::vector<Stroke> strokesOf(const DiagramAnswers& answers)
{
    std::vector<Stroke> strokes;
    for (const DiagramLine& line : diagramLines(answers)) {
        strokes.push_back({line.colour, line.from, line.to, line.end});
    }
    return strokes;
}

}  // namespace

// Empty answers give the base strokes, so the diagram is complete before showAnswers is first
// called.
RouteDiagram::RouteDiagram(QWidget* parent, const LayoutScale& scale)
    : StrokePanel(parent, scale, diagramPenWidth, strokesOf({}))
{
    setObjectName(QStringLiteral("diagram"));
    // Mouse events go to whatever lies beneath, as if the diagram were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The list is built anew from the base, so it carries no green from answers since withdrawn.
void RouteDiagram::showAnswers(const DiagramAnswers& answers) { setStrokes(strokesOf(answers)); }

}  // namespace vantrelrec
