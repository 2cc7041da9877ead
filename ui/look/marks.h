#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QSize>

#include <array>

class QIODevice;
class QPainter;

namespace vantrelrec {

// The word mark's two colours.
inline const QColor markBlack(20, 20, 24);
inline const QColor markBlue(0, 92, 185);

// The product logo as outlines: "Van" (the dark part) and "trel" with its
// bar (the blue part), in the logo's own pixels. Stored as outlines, it needs
// no picture decoder and stays sharp at any device pixel ratio.
struct ProductLogo {
    QPainterPath dark;
    QPainterPath blue;
};

// The logo's size in pixels.
inline constexpr QSize productLogoSize(332, 60);

void writeProductLogo(QIODevice& device, const ProductLogo& logo);
ProductLogo readProductLogo(QIODevice& device);

// A colour the logo's dark part is shown in, and the name of the pixel file
// the build fills for it.
struct LogoShade {
    const char* name;
    QColor darkPart;
};

inline const std::array<LogoShade, 2> logoShades = {{{"black", markBlack}, {"white", QColor(Qt::white)}}};

// The logo's shade on `background`: the mark's black, or white where the
// black would vanish on a dark window.
const LogoShade& logoShade(const QColor& background);

// Fills the logo's outlines, antialiased, in the logo's own pixels.
void paintProductLogo(QPainter& painter, const ProductLogo& logo, const QColor& darkPart);

// The application icon's outline, a heavy "V", on a 256-unit square.
QPainterPath applicationIconShape();

// Paints the application icon filling `square`.
void paintApplicationIcon(QPainter& painter, const QRectF& square);

// The sizes of the desktop's icon theme, in pixels, at which the icon is
// drawn for it; the build reads the same list in resources/icon_sides.cmake.
inline constexpr std::array<int, 7> iconThemeSides = {16, 24, 32, 48, 64, 128, 256};

// The application icon at every size it is asked for, drawn from its
// outline when first needed.
QIcon applicationIcon();

}  // namespace vantrelrec
