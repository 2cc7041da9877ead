/*
 * Draws a few plain lines ending in a link and opens the link on a left click, without the label's
 * own painting. Painting, the hover cursor and the click all take the link's place from one
 * rectangle measured in the current font, so what looks like a link is what reacts.
 */
#include "ui/widgets/linknote.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace vantrelrec {

LinkNote::LinkNote(QWidget* parent, const char* name, const QStringList& lines, const QString& link,
                   const QUrl& target)
    : QLabel(parent), lines_(lines), link_(link), target_(target)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setText(lines.join(u'\n') + link);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
}

int documentLineHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // A height of 14.2 with a leading of 0.5 gives 15; a negative leading counts as 0.
    return qCeil(metrics.height() + std::max(0.0, metrics.leading()));
}

int LinkNote::lineHeight() const { return documentLineHeight(font()); }

QSize LinkNote::noteSize() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        const QString shown = line + 1 == lines_.size() ? lines_[line] + link_ : lines_[line];
        widest = std::max(widest, metrics.horizontalAdvance(shown));
    }
    return {qCeil(widest), int(lines_.size()) * lineHeight()};
}

QRectF LinkNote::linkArea() const
{
    const QFontMetricsF metrics(font());
    const qreal left = lines_.isEmpty() ? 0 : metrics.horizontalAdvance(lines_.last());
    // With three lines of 15 pixels the link's top is 30; with no lines it starts at the corner.
    const int top = int(std::max<qsizetype>(0, lines_.size() - 1)) * lineHeight();
    return {left, qreal(top), metrics.horizontalAdvance(link_), qreal(lineHeight())};
}

void LinkNote::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ascent = QFontMetricsF(font()).ascent();
    painter.setPen(palette().color(foregroundRole()));
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        painter.drawText(QPointF(0, line * lineHeight() + ascent), lines_[line]);
    }
    QFont linkFont = font();
    // Underlining changes no advance width, so the area measured in the plain font still fits.
    linkFont.setUnderline(true);
    painter.setFont(linkFont);
    painter.setPen(palette().color(QPalette::Link));
    const QRectF area = linkArea();
    painter.drawText(QPointF(area.left(), area.top() + ascent), link_);
}

void LinkNote::mouseMoveEvent(QMouseEvent* event)
{
    if (linkArea().contains(event->position())) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    QLabel::mouseMoveEvent(event);
}

void LinkNote::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && linkArea().contains(event->position())) {
        QDesktopServices::openUrl(target_);
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace vantrelrec
