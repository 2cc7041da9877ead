#pragma once

#include "ui/widgets/arrows.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace vantrelrec {

class LayoutScale;

// The answers that the route diagram shows; an empty answer is a question
// not answered yet.
struct DiagramAnswers {
    std::optional<bool> dismantling;
    std::optional<bool> thermal;
    std::optional<bool> mechanical;
    // Pyrometallurgy can only be answered Yes.
    bool pyrometallurgy = false;
    bool slag = false;
};

// The arrows of the diagram: the pack arrow and the dismantling branch (Ds),
// thermal (Th) and mechanical treatment (Me), pyrometallurgy (Py) and its
// slag to the mineral outlet (Sl). Each step goes up, into its label, out of
// its panel, down and back to the lower track; the bypass stays below.
enum class Segment {
    Ds1, Ds2, Ds3, Ds4, Ds5, Ds6, Ds7,
    Th1, Th2, Th3, Th4, Th5, Th6,
    Me1, Me2, Me3, Me4, Me5, Me6,
    Py1, Py2, Py3, Py4,
    Sl1, Sl2,
};

// One stroke of the diagram in design coordinates, 10 pixels wide.
struct DiagramLine {
    Segment segment;
    QPoint from;
    QPoint to;
    StrokeEnd end;
    QColor colour;
};

inline constexpr int diagramPenWidth = 10;

// The strokes that draw the diagram for `answers`, in painting order: the
// base in black and gray, then the path of each answered question in the
// order of the route, then the slag path. Later strokes cover earlier ones.
std::vector<DiagramLine> diagramLines(const DiagramAnswers& answers);

// The green path of the diagram for `answers` in words, for readers who
// cannot see it: the steps answered so far, in the order of the route, and
// the first question still open.
QString diagramDescription(const DiagramAnswers& answers);

// The diagram's own surface beneath the process window's controls: it
// paints the strokes of the answers it was last shown, so that it moves with
// the controls when the window scrolls.
class RouteDiagram : public StrokePanel {
    Q_OBJECT

public:
    RouteDiagram(QWidget* parent, const LayoutScale& scale);

    // Draws the path of `answers` from the next paint on.
    void showAnswers(const DiagramAnswers& answers);
};

}  // namespace vantrelrec
