#include "ui/pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

namespace vantrelrec {

namespace {

// Width, height, QImage format and bytes per line, then the lines.
constexpr qsizetype pixelHeaderWords = 4;

quint32 headerWord(const uchar* bytes, qsizetype index)
{
    return qFromLittleEndian<quint32>(bytes + index * qsizetype(sizeof(quint32)));
}

}  // namespace

QImage resourcePixels(const QString& resource)
{
    const QResource stored(resource);
    const qsizetype headerSize = pixelHeaderWords * qsizetype(sizeof(quint32));
    if (stored.compressionAlgorithm() != QResource::NoCompression || stored.size() < headerSize) {
        return {};
    }
    const uchar* bytes = stored.data();
    const uchar* lines = bytes + headerSize;
    const auto format = QImage::Format(headerWord(bytes, 2));
    // The image reads the pixels where the program holds them, for as long
    // as it runs; nothing is copied until something paints into the image.
    QImage picture(lines, int(headerWord(bytes, 0)), int(headerWord(bytes, 1)), qsizetype(headerWord(bytes, 3)),
                   format);
    if (picture.isNull() || picture.sizeInBytes() != stored.size() - headerSize) {
        return {};
    }
    // Lines are read a whole pixel at a time: a copy where they do not start
    // on a pixel's boundary.
    const bool aligned = reinterpret_cast<quintptr>(lines) % alignof(quint32) == 0;
    return aligned ? picture : picture.copy();
}

PictureBox::PictureBox(QWidget* parent, const char* name, const QString& resource, QSize size)
    : QLabel(parent), resource_(resource)
{
    setObjectName(QString::fromLatin1(name));
    setAlignment(Qt::AlignCenter);
    resize(size);
}

QPixmap PictureBox::picture()
{
    if (!resource_.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        QPixmap fitted = QPixmap::fromImage(resourcePixels(resource_))
                             .scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        resource_.clear();
        setPixmap(fitted);
    }
    return pixmap();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    picture();
    QLabel::paintEvent(event);
}

LogoBox::LogoBox(QWidget* parent, const char* name) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    resize(productLogoSize);
}

void LogoBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const LogoShade& shade = logoShade(palette().color(backgroundRole()));
    // The device's own pixels: not on a high-density screen, nor where the
    // box is rendered scaled.
    if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
        painter.drawImage(0, 0, resourcePixels(QStringLiteral(":/logo-%1.pixels").arg(QLatin1String(shade.name))));
        return;
    }
    if (outlines_.dark.isEmpty()) {
        QFile file(QStringLiteral(":/logo.paths"));
        file.open(QIODevice::ReadOnly);
        outlines_ = readProductLogo(file);
    }
    paintProductLogo(painter, outlines_, shade.darkPart);
}

}  // namespace vantrelrec
