#include "ui/look/marks.h"

#include "ui/look/contrast.h"

#include <QDataStream>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace vantrelrec {

namespace {

// One format on every machine that writes or reads the logo.
constexpr QDataStream::Version logoFormat = QDataStream::Qt_6_4;

// Draws the icon's outline at whatever size the desktop asks, so no size
// is drawn before it is shown.
class MarkIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const double side = std::min(rect.width(), rect.height());
        paintApplicationIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                              rect.y() + (rect.height() - side) / 2.0, side, side));
    }

    // Each size is drawn once, for every window that shows it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("vantrelrec-icon-%1x%2").arg(size.width()).arg(size.height());
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap(size);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            paint(&painter, drawn.rect(), mode, state);
            painter.end();
            QPixmapCache::insert(key, drawn);
        }
        return drawn;
    }

    QIconEngine* clone() const override { return new MarkIconEngine; }

    // The sizes a title bar and a task switcher show. On X11 every window
    // carries each size offered here as its icon property; the desktop takes
    // larger ones from the installed icon theme.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
};

}  // namespace

void writeProductLogo(QIODevice& device, const ProductLogo& logo)
{
    QDataStream stream(&device);
    stream.setVersion(logoFormat);
    stream << logo.dark << logo.blue;
}

ProductLogo readProductLogo(QIODevice& device)
{
    QDataStream stream(&device);
    stream.setVersion(logoFormat);
    ProductLogo logo;
    stream >> logo.dark >> logo.blue;
    return logo;
}

const LogoShade& logoShade(const QColor& background)
{
    return contrastRatio(logoShades[0].darkPart, background) >= readableContrast ? logoShades[0] : logoShades[1];
}

void paintProductLogo(QPainter& painter, const ProductLogo& logo, const QColor& darkPart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(logo.dark, darkPart);
    painter.fillPath(logo.blue, markBlue);
    painter.restore();
}

QPainterPath applicationIconShape()
{
    QPainterPath v;
    v.moveTo(16.0, 28.0);
    v.lineTo(88.0, 28.0);
    v.lineTo(128.0, 158.0);
    v.lineTo(168.0, 28.0);
    v.lineTo(240.0, 28.0);
    v.lineTo(164.0, 228.0);
    v.lineTo(92.0, 228.0);
    v.closeSubpath();
    return v;
}

void paintApplicationIcon(QPainter& painter, const QRectF& square)
{
    constexpr double designSide = 256.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    painter.scale(square.width() / designSide, square.height() / designSide);
    painter.fillPath(applicationIconShape(), markBlue);
    painter.restore();
}

QIcon applicationIcon() { return QIcon(new MarkIconEngine); }

}  // namespace vantrelrec
