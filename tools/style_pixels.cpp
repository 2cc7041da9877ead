// Decodes at build time the picture that Qt's Fusion style frames group
// boxes with, from the Qt Widgets library the tool is built against, into
// the pixel file the tool's group boxes draw their frames from.

#include "pixel_file.h"

#include <QImage>
#include <QImageReader>
#include <QStyleFactory>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: style_pixels groupframe.pixels\n");
        return 2;
    }
    // The picture is among Qt Widgets' own resources, which the library
    // registers when it loads; asking for its styles makes sure it does.
    if (!QStyleFactory::keys().contains(QStringLiteral("Fusion"))) {
        std::fprintf(stderr, "style_pixels: this Qt has no Fusion style\n");
        return 1;
    }
    // The decoder the style reads the picture with, so the pixels are the same.
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "style_pixels: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return writePixelFile(picture, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
