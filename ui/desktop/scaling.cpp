#include "ui/desktop/scaling.h"

#include "ui/desktop/screenfit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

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
    const QString key = font.key() + u'|' + font.families().join(u',') + u'@'
                        + QString::number(screen ? screen->logicalDotsPerInchY() : 0.0);
    auto known = cells.constFind(key);
    if (known == cells.constEnd()) {
        known = cells.insert(key, measuredCell(font));
    }
    return LayoutScale(*known);
}

LayoutScale LayoutScale::application() { return forFont(QApplication::font()); }

namespace {

// `font` at `ratio` of its size, in whichever unit it was given.
QFont resized(QFont font, double ratio)
{
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * ratio);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * ratio)));
    }
    return font;
}

}  // namespace

LayoutScale LayoutScale::forWindow(QWidget* window, QSize designSize)
{
    const QFont desktop = QApplication::font();
    const LayoutScale natural = forFont(desktop);
    const QSize room = roomOnScreen(window);
    const QSize needed = natural.size(designSize.width(), designSize.height());
    if (room.isEmpty() || (needed.width() <= room.width() && needed.height() <= room.height())) {
        return natural;
    }
    // From the share the room leaves, in quarter points up or down to the
    // largest size that fits: the measured cell follows the font's hinting,
    // not its size alone.
    const double share = std::min(double(room.width()) / needed.width(), double(room.height()) / needed.height());
    const double size = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize();
    const double step = 0.25 / size;
    const auto fitsAt = [&](double ratio) {
        const QSize scaled = forFont(resized(desktop, ratio)).size(designSize.width(), designSize.height());
        return scaled.width() <= room.width() && scaled.height() <= room.height();
    };
    double ratio = std::max(smallestFontRatio, std::floor(share * size * 4) / 4 / size);
    if (fitsAt(ratio)) {
        while (ratio + step < 1.0 && fitsAt(ratio + step)) {
            ratio += step;
        }
    } else {
        while (ratio > smallestFontRatio && !fitsAt(ratio)) {
            ratio = std::max(smallestFontRatio, ratio - step);
        }
    }
    const QFont font = resized(desktop, ratio);
    LayoutScale scale = forFont(font);
    scale.fontRatio_ = ratio;
    window->setFont(font);
    return scale;
}

QFont LayoutScale::font(const QFont& designed) const
{
    return fontRatio_ == 1.0 ? designed : resized(designed, fontRatio_);
}

int LayoutScale::x(int designX) const { return qRound(designX * xFactor_); }

int LayoutScale::y(int designY) const { return qRound(designY * yFactor_); }

QPoint LayoutScale::point(int designX, int designY) const { return {x(designX), y(designY)}; }

QSize LayoutScale::size(int designWidth, int designHeight) const
{
    return {x(designWidth), y(designHeight)};
}

QRect LayoutScale::rect(int designX, int designY, int designWidth, int designHeight) const
{
    return {point(designX, designY), size(designWidth, designHeight)};
}

void LayoutScale::place(QWidget* widget, int designX, int designY, int designWidth, int designHeight) const
{
    widget->setGeometry(rect(designX, designY, designWidth, designHeight));
}

void LayoutScale::move(QWidget* widget, int designX, int designY) const { widget->move(point(designX, designY)); }

QTransform LayoutScale::transform() const { return QTransform::fromScale(xFactor_, yFactor_); }

}  // namespace vantrelrec
