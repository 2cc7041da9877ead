/*
 * Writes a picture's raw memory behind a 16-byte header, in one chain of steps that stops at the
 * first failure.
 */
#include "pixel_file.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cstdio>

bool writePixelFile(const QImage& picture, const QString& path)
{
    // Lines go out with their padding, so a reader needs the bytes per line: Qt stores 3 pixels of
    // 3 bytes as 12, not 9.
    const std::array<quint32, 4> header = {
        qToLittleEndian(quint32(picture.width())), qToLittleEndian(quint32(picture.height())),
        qToLittleEndian(quint32(picture.format())), qToLittleEndian(quint32(picture.bytesPerLine()))};
    QFile out(path);
    const bool written = out.open(QIODevice::WriteOnly)
                         && out.write(reinterpret_cast<const char*>(header.data()), sizeof header) == sizeof header
                         && out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())
                                == picture.sizeInBytes();
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return written;
}
