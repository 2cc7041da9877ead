// Draws the word marks and emblems that the windows show and writes them as
// PNG files into the folder given as the only argument.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor markBlack(20, 20, 24);
const QColor markBlue(0, 92, 185);

QFont heavyFont(double pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setWeight(QFont::Black);
    return font;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// "Van" in black and "trel" in blue, with a blue bar under the blue part,
// centred in the picture.
QImage productLogo()
{
    QImage image = transparentImage(332, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = heavyFont(46);
    const QFontMetricsF metrics(font);
    const QString first = QStringLiteral("Van");
    const QString second = QStringLiteral("trel");
    const double width = metrics.horizontalAdvance(first + second);
    const double left = (image.width() - width) / 2.0;
    const double baseline = 44.0;

    QPainterPath firstPath;
    firstPath.addText(left, baseline, font, first);
    painter.fillPath(firstPath, markBlack);
    const double secondLeft = left + metrics.horizontalAdvance(first);
    QPainterPath secondPath;
    secondPath.addText(secondLeft, baseline, font, second);
    painter.fillPath(secondPath, markBlue);
    painter.fillRect(QRectF(secondLeft, baseline + 6.0, metrics.horizontalAdvance(second), 6.0), markBlue);
    return image;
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
    return save(productLogo(), folder, QStringLiteral("logo.png")) ? 0 : 1;
}
