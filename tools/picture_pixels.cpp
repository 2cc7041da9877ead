// Decodes a PNG picture at build time into the pixel file the tool reads
// without a decoder.

#include "pixel_file.h"

#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_pixels picture.png picture.pixels\n");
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
    return writePixelFile(picture, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
