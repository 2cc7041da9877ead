#pragma once

#include <QPointF>

class QPainter;

namespace vantrelrec {

// Draws a straight line from `from` to `to` with flat ends in the painter's
// pen.
void drawPlainLine(QPainter& painter, QPointF from, QPointF to);

// Draws a straight line from `from` that ends in a filled arrowhead whose tip
// is `to`, in the colour of the painter's pen and sized by its width: the
// head is twice the pen width wide and twice as long.
void drawArrowLine(QPainter& painter, QPointF from, QPointF to);

}  // namespace vantrelrec
