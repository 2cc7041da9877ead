// Decodes a PNG picture at build time into the pixel file the tool reads
// without a decoder: a header of four little-endian 32-bit words (width,
// height, QImage format, bytes per line), then the lines as decoded.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <array>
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
    const std::array<quint32, 4> header = {
        qToLittleEndian(quint32(picture.width())), qToLittleEndian(quint32(picture.height())),
        qToLittleEndian(quint32(picture.format())), qToLittleEndian(quint32(picture.bytesPerLine()))};
    QFile out(QString::fromLocal8Bit(argv[2]));
    const bool written = out.open(QIODevice::WriteOnly)
                         && out.write(reinterpret_cast<const char*>(header.data()), sizeof header) == sizeof header
                         && out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())
                                == picture.sizeInBytes();
    if (!written) {
        std::fprintf(stderr, "picture_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
