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

// How far below the desktop's cell, scaled to a smaller size, hinting may
// bring that size's measured cell.
constexpr double hintingSlack = 0.01;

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
    // The largest size in quarter points that fits. The measured cell follows
    // the font's hinting, not its size alone; a hinted face may snap to whole
    // pixels. Yet the cell stays close to the desktop's cell scaled by the
    // smaller of the two pixel sizes each size may take: a size that does not
    // fit even so is left unmeasured, as is every larger one. The largest
    // other size is measured, and smaller ones only while the measured one
    // does not fit.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96.0;
    const bool inPoints = desktop.pointSizeF() > 0;
    const double size = inPoints ? desktop.pointSizeF() : desktop.pixelSize();
    const double step = 0.25 / size;
    const auto pixels = [&](double ratio) {
        return inPoints ? resized(desktop, ratio).pointSizeF() * dotsPerInch / 72.0 : resized(desktop, ratio).pixelSize();
    };
    const double desktopPixels = std::max(pixels(1.0), std::round(pixels(1.0)));
    // The least share of the desktop's cell the font measures at `ratio`.
    const auto leastShare = [&](double ratio) {
        return std::min(pixels(ratio), std::round(pixels(ratio))) / desktopPixels * (1.0 - hintingSlack);
    };
    const auto fitsIn = [&](QSize scaled) { return scaled.width() <= room.width() && scaled.height() <= room.height(); };
    const auto mayFitAt = [&](double ratio) {
        const double share = leastShare(ratio);
        return fitsIn(QSize(int(needed.width() * share), int(needed.height() * share)));
    };
    const auto fitsAt = [&](double ratio) {
        return fitsIn(forFont(resized(desktop, ratio)).size(designSize.width(), designSize.height()));
    };
    double ratio = smallestFontRatio;
    for (double quarter = std::floor(smallestFontRatio * size * 4 + 1) / 4 / size; quarter < 1.0 && mayFitAt(quarter);
         quarter += step) {
        ratio = quarter;
    }
    while (ratio > smallestFontRatio && !fitsAt(ratio)) {
        ratio = std::max(smallestFontRatio, ratio - step);
    }
    // A face whose cell falls further below the desktop's than that at the
    // size it takes may do so at the next size too: measure upwards.
    const QSize taken = forFont(resized(desktop, ratio)).size(designSize.width(), designSize.height());
    if (taken.width() < int(needed.width() * leastShare(ratio)) || taken.height() < int(needed.height() * leastShare(ratio))) {
        while (ratio + step < 1.0 && fitsAt(ratio + step)) {
            ratio += step;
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
