#include "ui/look/pictures.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <memory>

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
    auto unpacked = std::make_unique<QByteArray>(stored.uncompressedData());
    const qsizetype headerSize = pixelHeaderWords * qsizetype(sizeof(quint32));
    if (unpacked->size() < headerSize) {
        return {};
    }
    const auto* header = reinterpret_cast<const uchar*>(unpacked->constData());
    const int width = int(headerWord(header, 0));
    const int height = int(headerWord(header, 1));
    const quint32 format = headerWord(header, 2);
    const qsizetype bytesPerLine = qsizetype(headerWord(header, 3));
    // Lines are read a whole pixel at a time, from where they start.
    const bool aligned = reinterpret_cast<quintptr>(header) % alignof(quint32) == 0;
    if (width <= 0 || height <= 0 || format == QImage::Format_Invalid || format >= QImage::NImageFormats
        || bytesPerLine * height != unpacked->size() - headerSize || !aligned) {
        return {};
    }
    // The image keeps the unpacked bytes, and frees them when it goes.
    QByteArray* bytes = unpacked.release();
    return QImage(
        header + headerSize, width, height, bytesPerLine, QImage::Format(format),
        [](void* owned) { delete static_cast<QByteArray*>(owned); }, bytes);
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
