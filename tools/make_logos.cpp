// Draws the word marks and emblems that the windows show and writes them
// into the folder given as the only argument: the product logo of the main
// menu as outlines, the funder's flag and the firm's logo of the about window
// as PNG files, and the application icon at the desktop's icon sizes and as
// a scalable SVG file.

#include "ui/look/marks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using vantrelrec::markBlack;
using vantrelrec::markBlue;

const QColor flagTeal(0, 98, 108);
const QColor leafGreen(126, 204, 96);

QFont markFont(double pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setWeight(weight);
    return font;
}

QFont heavyFont(double pixelSize) { return markFont(pixelSize, QFont::Black); }

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// "Van" (the dark part) and "trel" with a bar under it (the blue part),
// starting at `left` on `baseline`.
vantrelrec::ProductLogo wordMark(const QFont& font, double left, double baseline, double barHeight)
{
    const QFontMetricsF metrics(font);
    const QString first = QStringLiteral("Van");
    const QString second = QStringLiteral("trel");
    vantrelrec::ProductLogo mark;
    mark.dark.addText(left, baseline, font, first);
    const double secondLeft = left + metrics.horizontalAdvance(first);
    mark.blue.addText(secondLeft, baseline, font, second);
    mark.blue.addRect(QRectF(secondLeft, baseline + barHeight, metrics.horizontalAdvance(second), barHeight));
    return mark;
}

void drawWordMark(QPainter& painter, const QFont& font, double left, double baseline, double barHeight)
{
    const vantrelrec::ProductLogo mark = wordMark(font, left, baseline, barHeight);
    painter.fillPath(mark.dark, markBlack);
    painter.fillPath(mark.blue, markBlue);
}

// The word mark centred on the logo.
vantrelrec::ProductLogo productLogo()
{
    const QFont font = heavyFont(46);
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Vantrel"));
    return wordMark(font, (vantrelrec::productLogoSize.width() - width) / 2.0, 44.0, 6.0);
}

// One leaf pointing along +x from the origin: two arcs meeting in points.
QPainterPath leaf(double length, double width)
{
    QPainterPath path;
    path.moveTo(0.0, 0.0);
    path.quadTo(length / 2.0, -width, length, 0.0);
    path.quadTo(length / 2.0, width, 0.0, 0.0);
    return path;
}

// The funder's emblem, of our own design: a deep teal field, a white wave
// across its lower part and above it an open wreath of green leaves, two
// branches rising from the bottom and meeting at the top.
QImage funderFlag()
{
    QImage image(762, 514, QImage::Format_ARGB32_Premultiplied);
    image.fill(flagTeal);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double width = image.width();
    QPainterPath wave;
    const auto crest = [width](double x, double level) {
        return level + 26.0 * std::sin(x / width * 3.0 * std::numbers::pi);
    };
    wave.moveTo(0.0, crest(0.0, 382.0));
    for (double x = 6.0; x <= width; x += 6.0) {
        wave.lineTo(x, crest(x, 382.0));
    }
    for (double x = width; x >= 0.0; x -= 6.0) {
        wave.lineTo(x, crest(x, 430.0));
    }
    wave.closeSubpath();
    painter.fillPath(wave, Qt::white);

    const QPointF centre(width / 2.0, 196.0);
    const double radius = 128.0;
    const int leavesPerBranch = 7;
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < leavesPerBranch; ++i) {
            // From near the bottom of the circle (angle 125 degrees from the
            // top) up to the top (15 degrees), on either side.
            const double degrees = 125.0 - i * (110.0 / (leavesPerBranch - 1));
            const double angle = degrees * std::numbers::pi / 180.0;
            const QPointF at(centre.x() + side * radius * std::sin(angle), centre.y() - radius * std::cos(angle));
            // Along the branch towards the top, turned a little outwards.
            const double along = std::atan2(-std::sin(angle), -side * std::cos(angle)) * 180.0 / std::numbers::pi;
            painter.save();
            painter.translate(at);
            painter.rotate(along + side * 28.0);
            painter.fillPath(leaf(52.0, 16.0), leafGreen);
            painter.restore();
        }
    }
    painter.setPen(QPen(Qt::white, 10.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 34.0, 34.0);
    return image;
}

// A loop of two arrows chasing each other, the firm's recycling sign.
void drawRecyclingLoop(QPainter& painter, QPointF centre, double radius, double thickness)
{
    painter.setPen(QPen(markBlue, thickness, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
    for (const int start : {20, 200}) {
        painter.drawArc(circle, start * 16, 130 * 16);
        // The head at the arc's far end, pointing along the turn.
        const double end = (start + 130) * std::numbers::pi / 180.0;
        const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
        const QPointF along(-std::sin(end), -std::cos(end));
        const QPointF outward(std::cos(end), -std::sin(end));
        const double head = thickness * 1.3;
        QPainterPath arrow;
        arrow.moveTo(tip + along * head * 1.4);
        arrow.lineTo(tip + outward * head);
        arrow.lineTo(tip - outward * head);
        arrow.closeSubpath();
        painter.fillPath(arrow, markBlue);
    }
}

// The firm's logo: the recycling loop, the word mark and under it
// "RECYCLING LAB" spaced out to the word mark's width, centred together.
QImage firmLogo()
{
    QImage image = transparentImage(659, 148);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont heavy = heavyFont(90);
    const double loopWidth = 124.0;
    const double gap = 22.0;
    const double wordWidth = QFontMetricsF(heavy).horizontalAdvance(QStringLiteral("Vantrel"));
    const double left = (image.width() - (loopWidth + gap + wordWidth)) / 2.0;
    drawRecyclingLoop(painter, QPointF(left + loopWidth / 2.0, 74.0), 50.0, 16.0);

    const double wordLeft = left + loopWidth + gap;
    drawWordMark(painter, heavy, wordLeft, 86.0, 8.0);
    QFont small = markFont(32, QFont::Bold);
    const QString line = QStringLiteral("RECYCLING LAB");
    const double natural = QFontMetricsF(small).horizontalAdvance(line);
    small.setLetterSpacing(QFont::AbsoluteSpacing, (wordWidth - natural) / (line.size() - 1));
    QPainterPath linePath;
    linePath.addText(wordLeft, 138.0, small, line);
    painter.fillPath(linePath, markBlack);
    return image;
}

// The application icon drawn `side` pixels square.
QImage drawIcon(int side)
{
    QImage image = transparentImage(side, side);
    QPainter painter(&image);
    vantrelrec::paintApplicationIcon(painter, QRectF(0.0, 0.0, side, side));
    return image;
}

// The same outline as a scalable picture, for desktops that draw icons at
// any size.
QByteArray applicationIconSvg()
{
    const QPainterPath shape = vantrelrec::applicationIconShape();
    QByteArray outline;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element point = shape.elementAt(i);
        outline += (point.isMoveTo() ? "M" : "L") + QByteArray::number(point.x) + ' ' + QByteArray::number(point.y)
                   + ' ';
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
           "  <path fill=\"" + markBlue.name().toLatin1() + "\" d=\"" + outline + "Z\"/>\n"
           "</svg>\n";
}

bool writeFile(const QByteArray& contents, const QDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// The about window's pictures, drawn large and stored at two and a half
// times their boxes there (64 x 43 and 154 x 37): sharp at a pixel ratio of
// 2 with the usual desktop fonts, and no pixel decoded for nothing.
QImage forAboutBox(const QImage& drawn, QSize designBox)
{
    return drawn.scaled(designBox * 2.5, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool saveLogo(const vantrelrec::ProductLogo& logo, const QDir& folder, const QString& name)
{
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    vantrelrec::writeProductLogo(buffer, logo);
    return writeFile(contents, folder, name);
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logos FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool saved = saveLogo(productLogo(), folder, QStringLiteral("logo.paths"))
                 && save(forAboutBox(funderFlag(), QSize(64, 43)), folder, QStringLiteral("flag.png"))
                 && save(forAboutBox(firmLogo(), QSize(154, 37)), folder, QStringLiteral("firmlogo.png"))
                 && writeFile(applicationIconSvg(), folder, QStringLiteral("icon.svg"));
    for (const int side : vantrelrec::iconThemeSides) {
        saved = saved && save(drawIcon(side), folder, QStringLiteral("icon-%1.png").arg(side));
    }
    return saved ? 0 : 1;
}
