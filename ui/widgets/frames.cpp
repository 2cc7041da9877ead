/*
 * Repaints the outline of one-pixel frames at fractional screen scales. An event filter on the
 * frame catches its paint event, lets the frame paint itself through a nested delivery, and then
 * covers the four edges with filled strips. The colours come from a small image into which the
 * current style has drawn the same frame, so they follow the style and the frame's shadow.
 */
#include "ui/widgets/frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace vantrelrec {

namespace {

bool fractionalScale(const QWidget* widget)
{
    // A ratio of 1.5 lies 0.5 from the nearest whole number and counts as fractional; 2.0 does
    // not. The tolerance absorbs rounding noise.
    const qreal ratio = widget->devicePixelRatioF();
    return std::abs(ratio - std::round(ratio)) > 0.01;
}

// The style's frame of `frame` at one device pixel to a pixel, on a small
// square: its edges' colours are read off its middles.
QImage framePattern(const QFrame* frame)
{
    // An odd side gives a true middle, pixel 4, well away from the corners where the edges'
    // colours meet.
    constexpr int side = 9;
    QStyleOptionFrame option;
    option.initFrom(frame);
    option.rect = QRect(0, 0, side, side);
    option.frameShape = frame->frameShape();
    option.lineWidth = frame->lineWidth();
    option.midLineWidth = frame->midLineWidth();
    if (frame->frameShadow() == QFrame::Sunken) {
        option.state |= QStyle::State_Sunken;
    } else if (frame->frameShadow() == QFrame::Raised) {
        option.state |= QStyle::State_Raised;
    }
    // Pixels the style leaves alone stay transparent, which later tells that an edge is not drawn
    // at all.
    QImage pattern(side, side, QImage::Format_ARGB32_Premultiplied);
    pattern.fill(Qt::transparent);
    QPainter painter(&pattern);
    frame->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, frame);
    return pattern;
}

class EdgeFiller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* frame = qobject_cast<QFrame*>(watched);
        if (event->type() != QEvent::Paint || painting || !frame || frame->frameWidth() != 1
            || !fractionalScale(frame)) {
            return false;
        }
        // The frame paints itself first, then its edges go over what it drew.
        painting = true;
        // This delivery passes through the same filter again. The flag makes that inner pass
        // return false, so the event reaches the frame itself instead of recursing without end.
        QCoreApplication::sendEvent(frame, event);
        painting = false;

        const QImage pattern = framePattern(frame);
        const int middle = pattern.width() / 2;
        const int last = pattern.width() - 1;
        const QRect area = frame->frameRect();
        const int right = area.x() + area.width() - 1;
        const int bottom = area.y() + area.height() - 1;
        QPainter painter(frame);
        const auto fill = [&](const QRectF& strip, QPoint sample) {
            const QColor colour = pattern.pixelColor(sample);
            if (colour.alpha() > 0) {
                painter.fillRect(strip, colour);
            }
        };
        fill(QRectF(area.x(), area.y(), area.width(), 1), {middle, 0});
        fill(QRectF(area.x(), bottom, area.width(), 1), {middle, last});
        // The sides are filled after top and bottom, so the corner pixels take the side colours.
        fill(QRectF(area.x(), area.y(), 1, area.height()), {0, middle});
        fill(QRectF(right, area.y(), 1, area.height()), {last, middle});
        // The frame has already had this event; letting it through would paint the frame again
        // over the strips.
        return true;
    }

private:
    bool painting = false;
};

}  // namespace

// The frame owns its filter, so both go together. Each call adds another filter, so one call per
// frame is enough.
void keepFrameEdgesWhole(QFrame* frame) { frame->installEventFilter(new EdgeFiller(frame)); }

}  // namespace vantrelrec
