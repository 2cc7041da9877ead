// Fills the product logo's outlines at build time into the pixel file the
// main menu shows at one device pixel to a pixel: one file for the shade
// named, its dark part in that shade.

#include "pixel_file.h"

#include "ui/look/marks.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: logo_pixels logo.paths SHADE logo.pixels\n");
        return 2;
    }
    const auto& shades = vantrelrec::logoShades;
    const auto* shade = std::find_if(shades.begin(), shades.end(),
                                     [&](const vantrelrec::LogoShade& each) { return std::strcmp(each.name, argv[2]) == 0; });
    QFile paths(QString::fromLocal8Bit(argv[1]));
    if (shade == shades.end() || !paths.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "logo_pixels: no shade %s, or cannot read %s\n", argv[2], argv[1]);
        return 1;
    }
    const vantrelrec::ProductLogo logo = vantrelrec::readProductLogo(paths);
    // Premultiplied, as a widget's backing store is blended: drawn over a
    // window, these pixels are those the outlines fill there.
    QImage picture(vantrelrec::productLogoSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    vantrelrec::paintProductLogo(painter, logo, shade->darkPart);
    painter.end();
    return writePixelFile(picture, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
