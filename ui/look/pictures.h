#pragma once

#include "ui/look/marks.h"

#include <QImage>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>

namespace vantrelrec {

// A picture built into the program as its decoded pixels
// (":/pictures/flag/160x108.pixels"), packed: a header of four little-endian
// 32-bit words (width, height, QImage format, bytes per line), then the
// lines. Unpacked without a decoder or an image-format plugin; empty when
// there are no such pixels.
QImage resourcePixels(const QString& resource);

// The sizes picture `name` ("flag") is built in at, largest first: the
// picture as drawn, then its smaller copies. Empty for no such picture.
QList<QSize> storedPictureSizes(const QString& name);

// The resource of picture `name` at one of its stored sizes.
QString pictureResource(const QString& name, QSize size);

// A picture box showing a built-in picture shrunk or grown to fit, its
// proportions kept, centred; no tab stop. The picture is read when the
// box first paints, so a window whose pictures are out of sight opens
// without reading them; it is fitted from the smallest stored copy that is
// no smaller than the box.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const char* name, const QString& picture, QSize size);

    // The picture as the box shows it, read and fitted on first use.
    QPixmap picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

// The main menu's logo box, its size that of the logo. Painted one device
// pixel to a pixel, it shows the logo's pixels as the build filled them from
// its outlines: the same pixels, without filling the outlines at start-up.
// Painted scaled, it fills the outlines, so the logo stays sharp.
class LogoBox : public QLabel {
    Q_OBJECT

public:
    LogoBox(QWidget* parent, const char* name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProductLogo outlines_;  // read on the first paint that fills them
};

}  // namespace vantrelrec
