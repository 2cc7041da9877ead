/*
 * Paints the straight strokes of a diagram. The panel keeps its list between paints, and each
 * paint runs through it in order, giving the painter a pen of the stroke's colour before passing
 * the stroke to the plain or the arrow routine. The arrow routine uses the plain one for its shaft
 * and fills the head itself.
 */
#include "ui/widgets/arrows.h"

#include "ui/desktop/scaling.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <utility>

namespace vantrelrec {

void drawPlainLine(QPainter& painter, QPointF from, QPointF to)
{
    QPen pen = painter.pen();
    // QPen's default square cap would carry the line half a pen width past both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.restore();
}

void drawArrowLine(QPainter& painter, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    // A line without length has no direction, and dividing by it below would fail.
    if (line.length() <= 0.0) {
        return;
    }
    const double width = painter.pen().widthF();
    // With a pen of 3, a line of 10 gets a head of 6 and a shaft of 4; a line of 4 is all head.
    const double headLength = std::min(2.0 * width, line.length());
    const QPointF direction = (to - from) / line.length();
    const QPointF normal(-direction.y(), direction.x());
    const QPointF headBase = to - direction * headLength;

    drawPlainLine(painter, from, headBase);

    QPainterPath head;
    head.addPolygon(QPolygonF({to, headBase + normal * width, headBase - normal * width}));
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

StrokePanel::StrokePanel(QWidget* parent, const LayoutScale& scale, double lineWidth, std::vector<Stroke> drawn)
    : QWidget(parent), toPixels(scale.transform()), penWidth(lineWidth), strokes(std::move(drawn))
{
}

void StrokePanel::setStrokes(std::vector<Stroke> drawn)
{
    strokes = std::move(drawn);
    update();
}

void StrokePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The transform scales the pen as well as the points, so the pen width is in design units too.
    painter.setTransform(toPixels);
    for (const Stroke& stroke : strokes) {
        painter.setPen(QPen(stroke.colour, penWidth));
        if (stroke.end == StrokeEnd::Arrow) {
            drawArrowLine(painter, stroke.from, stroke.to);
        } else {
            drawPlainLine(painter, stroke.from, stroke.to);
        }
    }
}

}  // namespace vantrelrec
