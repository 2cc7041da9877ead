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

// One arrow of a diagram in design coordinates, its tip at `to`.
struct Arrow {
    QColor colour;
    QPointF from;
    QPointF to;
};

// A panel that paints its own arrows, in their order, beneath its controls.
class ArrowPanel : public QWidget {
    Q_OBJECT

public:
    ArrowPanel(QWidget* parent, const LayoutScale& scale, double lineWidth, std::vector<Arrow> drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QTransform toPixels;
    const double penWidth;
    const std::vector<Arrow> arrows;
};

}  // namespace vantrelrec
