#pragma once

#include <QImage>
#include <QString>

// Writes `picture` as the pixel file the tool reads without a decoder: a
// header of four little-endian 32-bit words (width, height, QImage format,
// bytes per line), then the lines. Says on stderr why it could not.
bool writePixelFile(const QImage& picture, const QString& path);
