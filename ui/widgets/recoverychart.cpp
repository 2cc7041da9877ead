/*
 * Paints a chart from a laid-out geometry, either on the widget or into an image of another size.
 * The widget keeps its geometry until figures, size or font change, and both painting and tooltips
 * read that copy, so a tip matches what is drawn. Images are laid out afresh for their own size
 * and leave the kept geometry alone.
 */
#include "ui/widgets/recoverychart.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

namespace vantrelrec {

namespace {

QColor gridColour(const QPalette& palette)
{
    // A quarter of the way from the background to the text: seen, but
    // behind the bars and marks.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    // Black text on white gives (0 + 3 * 255) / 4 = 191 in each channel, a light grey; a dark
    // palette gives a dark one.
    return QColor((text.red() + 3 * base.red()) / 4, (text.green() + 3 * base.green()) / 4,
                  (text.blue() + 3 * base.blue()) / 4);
}

QPen linePen(ChartInk ink, const QPalette& palette)
{
    // Width 0 makes a cosmetic pen, one pixel wide under any scaling of the painter.
    QPen pen(ink == ChartInk::Grid ? gridColour(palette) : palette.color(QPalette::Text), 0);
    pen.setCapStyle(Qt::FlatCap);
    if (ink == ChartInk::LaterTarget) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

void drawLine(QPainter& painter, const ChartLine& line, const QPalette& palette)
{
    painter.setPen(linePen(line.ink, palette));
    painter.drawLine(line.line);
}

void fillBar(QPainter& painter, const QRect& rect, int process)
{
    painter.fillRect(rect, processColour(process));
    const Qt::BrushStyle pattern = processPattern(process);
    // The top rows stay plain, so that the bar's end is its colour.
    const QRect patterned = rect.adjusted(0, 3, 0, 0);
    // A bar of three rows or fewer has no patterned part. The pattern brush paints just its black
    // strokes, so the process colour shows between them.
    if (pattern != Qt::NoBrush && patterned.height() > 0) {
        painter.fillRect(patterned, QBrush(Qt::black, pattern));
    }
}

}  // namespace

void paintChart(QPainter& painter, const ChartGeometry& geometry, const QPalette& palette)
{
    // The order is the stacking: bars cover grid lines and target marks where they meet, and the
    // axes are drawn over the feet of the bars. The painter's state is put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ChartLine& line : geometry.gridLines) {
        drawLine(painter, line, palette);
    }
    for (const ChartLine& line : geometry.targetMarks) {
        drawLine(painter, line, palette);
    }
    for (const ChartBar& bar : geometry.bars) {
        if (!bar.rect.isEmpty()) {
            fillBar(painter, bar.rect, bar.process);
        }
    }
    for (const ChartLine& line : geometry.axes) {
        drawLine(painter, line, palette);
    }
    for (const ChartSwatch& swatch : geometry.swatches) {
        // A negative process marks a legend entry for a line, drawn across the middle of its
        // swatch in that line's ink.
        if (swatch.process >= 0) {
            painter.fillRect(swatch.rect, processColour(swatch.process));
            if (processPattern(swatch.process) != Qt::NoBrush) {
                painter.fillRect(swatch.rect, QBrush(Qt::black, processPattern(swatch.process)));
            }
        } else {
            const int row = swatch.rect.center().y();
            drawLine(painter, {QLine(swatch.rect.left(), row, swatch.rect.right(), row), swatch.ink, {}}, palette);
        }
    }
    painter.setPen(palette.color(QPalette::Text));
    for (const ChartText& text : geometry.texts) {
        if (text.vertical) {
            painter.save();
            painter.translate(text.rect.topLeft());
            // After the turn, x runs up the page and y to the right, so the box begins at minus
            // its height. A box 20 wide and 100 high becomes 100 wide and 20 high from (-100, 0),
            // and its text reads upwards.
            painter.rotate(-90);
            painter.drawText(QRect(-text.rect.height(), 0, text.rect.height(), text.rect.width()), text.flags,
                             text.text);
            painter.restore();
        } else {
            painter.drawText(text.rect, text.flags, text.text);
        }
    }
    painter.restore();
}

RecoveryChart::RecoveryChart(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void RecoveryChart::setFigures(ChartFigures shown)
{
    figures_ = std::move(shown);
    forgetGeometry();
}

QImage RecoveryChart::image(QSize size) const
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels, and the chart paints no background of its own.
    picture.fill(palette().color(QPalette::Base));
    QPainter painter(&picture);
    paintOn(painter, size);
    painter.end();
    return picture;
}

void RecoveryChart::paintOn(QPainter& painter, QSize size) const
{
    // The painter needs the same font as the metrics used for the layout, or texts would not fit
    // their boxes.
    painter.setFont(font());
    paintChart(painter, chartGeometry(figures_, size, QFontMetrics(font())), palette());
}

QSize RecoveryChart::sizeHint() const
{
    // Sizes follow the font: a line of 16 pixels gives 704 by 352 here and a minimum of 480 by
    // 256.
    const int line = fontMetrics().height();
    return {line * 44, line * 22};
}

QSize RecoveryChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 30, line * 16};
}

bool RecoveryChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        const ChartGeometry& laidOut = geometry();
        for (const ChartLine& mark : laidOut.targetMarks) {
            // Marks are tried before bars, as they cross the bars' columns. A mark at y 100
            // answers from 98 to 102, since a thin line is hard to hit.
            const QRect near(mark.line.p1() - QPoint(0, 2), mark.line.p2() + QPoint(0, 2));
            if (near.contains(at)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), mark.tip, this);
                return true;
            }
        }
        for (const ChartBar& bar : laidOut.bars) {
            // The whole column above a bar counts, so that a short bar is
            // easy to point at.
            const QRect column(QPoint(bar.rect.left(), laidOut.hundredY), QPoint(bar.rect.right(), laidOut.zeroY));
            if (column.contains(at)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), bar.tip, this);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void RecoveryChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, geometry(), palette());
}

void RecoveryChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    forgetGeometry();
}

void RecoveryChart::changeEvent(QEvent* event)
{
    // The layout takes no colours, so a palette change leaves it valid. A new font also changes
    // the size hints, which the parent layout must ask for again.
    if (event->type() == QEvent::FontChange) {
        forgetGeometry();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

const ChartGeometry& RecoveryChart::geometry() const
{
    if (!geometry_) {
        geometry_ = chartGeometry(figures_, size(), fontMetrics());
    }
    return *geometry_;
}

void RecoveryChart::forgetGeometry()
{
    // Dropping the geometry computes nothing; the next paint or tooltip lays the chart out once,
    // however many changes came before.
    geometry_.reset();
    update();
}

}  // namespace vantrelrec
