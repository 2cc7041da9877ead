#include "ui/pictures.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace vantrelrec {

namespace {

// Width, height, QImage format and bytes per line, then the lines.
constexpr qsizetype pixelHeaderWords = 4;

quint32 headerWord(const QByteArray& bytes, qsizetype index)
{
    return qFromLittleEndian<quint32>(bytes.constData() + index * qsizetype(sizeof(quint32)));
}

}  // namespace

QImage resourcePixels(const QString& resource)
{
    // Stored uncompressed: the bytes are read where they lie.
    const QByteArray bytes = QResource(resource).uncompressedData();
    const qsizetype headerSize = pixelHeaderWords * qsizetype(sizeof(quint32));
    if (bytes.size() < headerSize) {
        return {};
    }
    const int width = int(headerWord(bytes, 0));
    const int height = int(headerWord(bytes, 1));
    const auto format = QImage::Format(headerWord(bytes, 2));
    const qsizetype bytesPerLine = headerWord(bytes, 3);
    QImage picture(width, height, format);
    if (picture.isNull() || picture.bytesPerLine() != bytesPerLine
        || bytes.size() - headerSize != picture.sizeInBytes()) {
        return {};
    }
    std::memcpy(picture.bits(), bytes.constData() + headerSize, size_t(picture.sizeInBytes()));
    return picture;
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

}  // namespace vantrelrec
