// Decodes a PNG picture at build time into the pixel files the tool reads
// without a decoder: the picture itself, then each smaller copy asked for,
// shrunk from it.

#include "pixel_file.h"

#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSize>

#include <cstdio>

namespace {

QSize parsedSize(const char* text)
{
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

QString pixelFile(const char* folder, QSize size)
{
    return QStringLiteral("%1/%2x%3.pixels").arg(QString::fromLocal8Bit(folder)).arg(size.width()).arg(size.height());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: picture_pixels picture.png FOLDER WIDTHxHEIGHT [WIDTHxHEIGHT...]\n");
        return 2;
    }
    // The decoder the tool used to read the picture with, so the pixels are
    // the same.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull() || !picture.colorTable().isEmpty()) {
        std::fprintf(stderr, "picture_pixels: %s is no true-colour PNG picture\n", argv[1]);
        return 1;
    }
    if (parsedSize(argv[3]) != picture.size()) {
        std::fprintf(stderr, "picture_pixels: %s is %dx%d, not %s\n", argv[1], picture.width(), picture.height(),
                     argv[3]);
        return 1;
    }
    if (!writePixelFile(picture, pixelFile(argv[2], picture.size()))) {
        return 1;
    }
    // The copies are shrunk as a window fits a picture to its box, from the
    // premultiplied pixels a pixmap keeps.
    const QImage shown = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) : picture;
    for (int copy = 4; copy < argc; ++copy) {
        const QSize size = parsedSize(argv[copy]);
        if (size.isEmpty() || size.width() >= picture.width() || size.height() >= picture.height()) {
            std::fprintf(stderr, "picture_pixels: %s is no size smaller than %s\n", argv[copy], argv[3]);
            return 2;
        }
        if (!writePixelFile(shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), pixelFile(argv[2], size))) {
            return 1;
        }
    }
    return 0;
}
