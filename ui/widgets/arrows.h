#pragma once

#include <QColor>
#include <QPointF>
#include <QTransform>
#include <QWidget>

#include <vector>

class QPainter;

namespace vantrelrec {

class LayoutScale;

// Draws a straight line from `from` to `to` with flat ends in the painter's
// pen.
void drawPlainLine(QPainter& painter, QPointF from, QPointF to);

// Draws a straight line from `from` that ends in a filled arrowhead whose tip
// is `to`, in the colour of the painter's pen and sized by its width: the
// head is twice the pen width wide and twice as long.
void drawArrowLine(QPainter& painter, QPointF from, QPointF to);

enum class StrokeEnd { Plain, Arrow };

// One stroke of a diagram in design coordinates: a line, or an arrow whose
// tip is at `to`.
struct Stroke {
    QColor colour;
    QPointF from;
    QPointF to;
    StrokeEnd end;
};

// A panel that paints its strokes, in their order, beneath its controls, all
// in one pen width and through the layout's scale.
class StrokePanel : public QWidget {
    Q_OBJECT

public:
    StrokePanel(QWidget* parent, const LayoutScale& scale, double lineWidth, std::vector<Stroke> drawn = {});

    // Paints `drawn` from the next paint on.
    void setStrokes(std::vector<Stroke> drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QTransform toPixels;
    const double penWidth;
    std::vector<Stroke> strokes;
};

}  // namespace vantrelrec
