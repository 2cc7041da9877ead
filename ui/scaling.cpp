/*
 * Converts design pixels to screen pixels by comparing a font's average character cell with the
 * design cell, with a separate factor for each axis. The methods that place or size something go
 * through x() and y(), so rounding happens there, while transform() hands on the unrounded
 * factors. application() takes the current application font to forFont, which measures it or finds
 * the cell in its cache.
 */
#include "ui/scaling.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QScreen>
#include <QWidget>

namespace vantrelrec {

LayoutScale::LayoutScale(QSizeF cell)
    : xFactor_(cell.width() / designCellWidth), yFactor_(cell.height() / designCellHeight)
{
}

namespace {

// The average width over both alphabets, and the line height.
QSizeF measuredCell(const QFont& font)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(alphabet) / alphabet.size(), metrics.height()};
}

}  // namespace

LayoutScale LayoutScale::forFont(const QFont& font)
{
    // Every window measures the same font: shaping the alphabet once per
    // font and screen resolution is enough.
    static QHash<QString, QSizeF> cells;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The resolution belongs in the key because a font sized in points measures differently at
    // another one; without a screen it counts as 0.
    const QString key = font.key() + u'|' + font.families().join(u',') + u'@'
                        + QString::number(screen ? screen->logicalDotsPerInchY() : 0.0);
    auto known = cells.constFind(key);
    if (known == cells.constEnd()) {
        known = cells.insert(key, measuredCell(font));
    }
    return LayoutScale(*known);
}

LayoutScale LayoutScale::application() { return forFont(QApplication::font()); }

int LayoutScale::x(int designX) const { return qRound(designX * xFactor_); }

int LayoutScale::y(int designY) const { return qRound(designY * yFactor_); }

QPoint LayoutScale::point(int designX, int designY) const { return {x(designX), y(designY)}; }

QSize LayoutScale::size(int designWidth, int designHeight) const
{
    return {x(designWidth), y(designHeight)};
}

QRect LayoutScale::rect(int designX, int designY, int designWidth, int designHeight) const
{
    // Position and size are rounded separately, so edges can differ by a pixel: at factor 1.5, x 1
    // and width 1 become 2 and 2, ending at 4, while x(2) is 3.
    return {point(designX, designY), size(designWidth, designHeight)};
}

void LayoutScale::place(QWidget* widget, int designX, int designY, int designWidth, int designHeight) const
{
    widget->setGeometry(rect(designX, designY, designWidth, designHeight));
}

void LayoutScale::move(QWidget* widget, int designX, int designY) const { widget->move(point(designX, designY)); }

QTransform LayoutScale::transform() const { return QTransform::fromScale(xFactor_, yFactor_); }

}  // namespace vantrelrec
