/*
 * Reads pictures stored as raw pixels in the program's resources and shows them in two kinds of
 * label. A picture's name leads to its stored sizes, a chosen size to a resource path, and the
 * path to a QImage. PictureBox goes that way once, on first use, and then leaves the painting to
 * QLabel. LogoBox paints itself each time, from stored pixels or from outlines.
 */
#include "ui/look/pictures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace vantrelrec {

namespace {

// Width, height, QImage format and bytes per line, then the lines.
constexpr qsizetype pixelHeaderWords = 4;

// Reads little-endian whatever the machine's own byte order; the caller must have checked that the
// word lies within the bytes.
quint32 headerWord(const uchar* bytes, qsizetype index)
{
    return qFromLittleEndian<quint32>(bytes + index * qsizetype(sizeof(quint32)));
}

}  // namespace

QImage resourcePixels(const QString& resource)
{
    const QResource stored(resource);
    // Held on the heap because the returned image points into these bytes after this function
    // ends; the early returns free them.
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
    // The lines must fill the rest exactly: 3 lines of 8 bytes need 24 bytes after the 16-byte
    // header, 40 in all.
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

QList<QSize> storedPictureSizes(const QString& name)
{
    // Each copy's file is named for its size: "160x108.pixels".
    QList<QSize> sizes;
    const QDir folder(QStringLiteral(":/pictures/") + name);
    for (const QString& file : folder.entryList({QStringLiteral("*.pixels")}, QDir::Files)) {
        // For "160x108.pixels" the stem is "160x108", the 'x' is at 3, and the sides read 160 and
        // 108.
        const QStringView stem = QStringView(file).chopped(int(sizeof(".pixels") - 1));
        const qsizetype by = stem.indexOf(u'x');
        bool widthRead = false;
        bool heightRead = false;
        const QSize size(stem.left(by).toInt(&widthRead), stem.mid(by + 1).toInt(&heightRead));
        // A name without an 'x' gives -1 here and is passed over, as is one whose sides are not
        // numbers.
        if (by > 0 && widthRead && heightRead) {
            sizes.append(size);
        }
    }
    // PictureBox::picture() relies on this order: it takes the first entry as the largest and
    // expects the rest to shrink.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() > b.width(); });
    return sizes;
}

QString pictureResource(const QString& name, QSize size)
{
    return QStringLiteral(":/pictures/%1/%2x%3.pixels").arg(name).arg(size.width()).arg(size.height());
}

PictureBox::PictureBox(QWidget* parent, const char* name, const QString& picture, QSize size)
    : QLabel(parent), picture_(picture)
{
    setObjectName(QString::fromLatin1(name));
    setAlignment(Qt::AlignCenter);
    resize(size);
}

QPixmap PictureBox::picture()
{
    if (!picture_.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        // In device pixels: a 100 x 80 box at a ratio of 1.5 is fitted to 150 x 120.
        const QSize box = size() * ratio;
        const QList<QSize> sizes = storedPictureSizes(picture_);
        if (!sizes.isEmpty()) {
            const QSize shown = sizes.first().scaled(box, Qt::KeepAspectRatio);
            QSize source = sizes.first();
            for (QSize stored : sizes) {
                // The last match wins, which is the smallest copy that still covers the shown
                // size: of widths 640, 320 and 160, a shown width of 200 takes 320. If none is
                // large enough, the largest stays and is grown.
                if (stored.width() >= shown.width() && stored.height() >= shown.height()) {
                    source = stored;
                }
            }
            QPixmap fitted = QPixmap::fromImage(resourcePixels(pictureResource(picture_, source)))
                                 .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Without this the label would take device pixels for logical ones and show the
            // picture 1.5 times too large at a ratio of 1.5.
            fitted.setDevicePixelRatio(ratio);
            setPixmap(fitted);
        }
        // An empty name means the work is done. It is cleared even when no stored size was found,
        // so later paints do not search again.
        picture_.clear();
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
    // Empty outlines mean not yet read, so a box that is only painted unscaled does not open the
    // file.
    if (outlines_.dark.isEmpty()) {
        QFile file(QStringLiteral(":/logo.paths"));
        file.open(QIODevice::ReadOnly);
        outlines_ = readProductLogo(file);
    }
    paintProductLogo(painter, outlines_, shade.darkPart);
}

}  // namespace vantrelrec
