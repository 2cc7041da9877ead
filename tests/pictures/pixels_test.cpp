// Every picture a window shows from its stored pixels is, pixel for pixel,
// the picture its PNG file decodes to, and stays so once fitted to a box;
// its smaller copies are that picture shrunk, and a box is fitted from the
// smallest that is no smaller than it; the pixels are stored packed, and
// read without asking an image-format plugin.

#define QT_STATICPLUGIN

#include "ui/look/pictures.h"

#include <QFileInfo>
#include <QImageIOPlugin>
#include <QPixmap>
#include <QResource>
#include <QTest>
#include <QtPlugin>

#include <cmath>

using namespace vantrelrec;

namespace {

// An image-format plugin that only counts how often a picture reader asks it
// whether it reads a picture.
class CountingImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "counting_image_plugin.json")

public:
    static inline int asked = 0;

    Capabilities capabilities(QIODevice*, const QByteArray&) const override
    {
        ++asked;
        return {};
    }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

// The pictures and the boxes the windows fit them to.
const struct {
    const char* name;
    QSize box;
} pictures[] = {{"flag", {64, 43}},      {"firmlogo", {154, 37}}, {"guide1", {325, 277}}, {"guide2", {325, 261}},
                {"guide3", {571, 225}}, {"guide4", {244, 375}}, {"guide5", {571, 245}}};

QString pngFile(const char* picture)
{
    return QStringLiteral(VANTREL_RESOURCE_FOLDER "/") + QLatin1String(picture) + QStringLiteral(".png");
}

// The picture as drawn, the largest of its stored sizes.
QString pixelResource(const char* picture)
{
    const QString name = QLatin1String(picture);
    const QList<QSize> sizes = storedPictureSizes(name);
    return sizes.isEmpty() ? QString() : pictureResource(name, sizes.first());
}

}  // namespace

class PixelsTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsDecoded_data();
    void sameAsDecoded();
    void copiesAreThePictureShrunk_data();
    void copiesAreThePictureShrunk();
    void boxFittedFromSmallestCopyAsLarge_data();
    void boxFittedFromSmallestCopyAsLarge();
    void storedPacked_data();
    void storedPacked();
    void readWithoutAskingImagePlugins();
    void missingPictureIsEmpty_data();
    void missingPictureIsEmpty();
};

void PixelsTest::sameAsDecoded_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("box");
    // At a pixel ratio of 1 and 2.
    for (const auto& picture : pictures) {
        for (int ratio : {1, 2}) {
            QTest::addRow("%s at %dx", picture.name, ratio) << QString::fromLatin1(picture.name) << picture.box * ratio;
        }
    }
}

void PixelsTest::sameAsDecoded()
{
    QFETCH(QString, picture);
    QFETCH(QSize, box);
    const QByteArray name = picture.toLatin1();
    const QPixmap decoded(pngFile(name.constData()));
    QVERIFY(!decoded.isNull());
    const QImage read = resourcePixels(pixelResource(name.constData()));
    QVERIFY(!read.isNull());
    const QPixmap stored = QPixmap::fromImage(read);
    QCOMPARE(stored.size(), decoded.size());
    QCOMPARE(stored.toImage(), decoded.toImage());
    const auto fitted = [&box](const QPixmap& pixmap) {
        return pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    };
    QCOMPARE(fitted(stored), fitted(decoded));
}

void PixelsTest::copiesAreThePictureShrunk_data()
{
    QTest::addColumn<QString>("picture");
    for (const auto& picture : pictures) {
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name);
    }
}

// Copies at 1/sqrt(2) and half the picture's size, each the decoded picture
// shrunk as a pixmap is.
void PixelsTest::copiesAreThePictureShrunk()
{
    QFETCH(QString, picture);
    const QPixmap decoded(pngFile(picture.toLatin1().constData()));
    const QList<QSize> sizes = storedPictureSizes(picture);
    QCOMPARE(sizes.size(), 3);
    QCOMPARE(sizes[0], decoded.size());
    for (qsizetype copy = 1; copy < sizes.size(); ++copy) {
        const double share = copy == 1 ? M_SQRT1_2 : 0.5;
        QCOMPARE_LE(qAbs(sizes[copy].width() - decoded.width() * share), 1.0);
        QCOMPARE_LE(qAbs(sizes[copy].height() - decoded.height() * share), 1.0);
        const QImage stored = resourcePixels(pictureResource(picture, sizes[copy]));
        QCOMPARE(stored.size(), sizes[copy]);
        QCOMPARE(QPixmap::fromImage(stored).toImage(),
                 decoded.scaled(sizes[copy], Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage());
    }
}

void PixelsTest::boxFittedFromSmallestCopyAsLarge_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("copy");
    QTest::newRow("flag in its design box: from half its size") << "flag" << QSize(64, 43) << 2;
    QTest::newRow("flag a little larger than half") << "flag" << QSize(81, 60) << 1;
    QTest::newRow("flag as large as drawn") << "flag" << QSize(160, 108) << 0;
    QTest::newRow("flag larger than drawn") << "flag" << QSize(320, 216) << 0;
    QTest::newRow("screenshot at 1.2x: from 1/sqrt(2)") << "guide1" << QSize(390, 332) << 1;
    QTest::newRow("screenshot shrunk: from half") << "guide1" << QSize(250, 213) << 2;
}

void PixelsTest::boxFittedFromSmallestCopyAsLarge()
{
    QFETCH(QString, picture);
    QFETCH(QSize, box);
    QFETCH(int, copy);
    PictureBox shown(nullptr, "box", picture, box);
    const QSize source = storedPictureSizes(picture).at(copy);
    const QImage expected = QPixmap::fromImage(resourcePixels(pictureResource(picture, source)))
                                .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    QCOMPARE(shown.picture().toImage(), expected);
}

void PixelsTest::storedPacked_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("png");
    for (const auto& picture : pictures) {
        const QString name = QLatin1String(picture.name);
        for (QSize size : storedPictureSizes(name)) {
            QTest::addRow("%s at %dx%d", picture.name, size.width(), size.height())
                << pictureResource(name, size) << pngFile(picture.name);
        }
    }
    QTest::newRow("logo, dark part black") << ":/logo-black.pixels" << QString();
    QTest::newRow("logo, dark part white") << ":/logo-white.pixels" << QString();
}

// Packed in the program, to no more than the PNG file takes where there is
// one.
void PixelsTest::storedPacked()
{
    QFETCH(QString, resource);
    QFETCH(QString, png);
    const QResource stored(resource);
    QVERIFY(stored.isValid());
    QVERIFY(stored.compressionAlgorithm() != QResource::NoCompression);
    QVERIFY(!resourcePixels(stored.fileName()).isNull());
    if (!png.isEmpty()) {
        QCOMPARE_LE(stored.size(), QFileInfo(png).size());
    } else {
        QCOMPARE_LT(stored.size(), stored.uncompressedSize() / 4);
    }
}

void PixelsTest::readWithoutAskingImagePlugins()
{
    // Decoding a picture without naming its format asks every plugin, this
    // one among them.
    CountingImagePlugin::asked = 0;
    QVERIFY(!QImage(pngFile("flag")).isNull());
    QCOMPARE_GT(CountingImagePlugin::asked, 0);
    CountingImagePlugin::asked = 0;
    for (const auto& picture : pictures) {
        QVERIFY(!resourcePixels(pixelResource(picture.name)).isNull());
    }
    QCOMPARE(CountingImagePlugin::asked, 0);
}

void PixelsTest::missingPictureIsEmpty_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("no such resource") << ":/pictures/none/1x1.pixels";
    QTest::newRow("a text") << ":/welcome.txt";
}

void PixelsTest::missingPictureIsEmpty()
{
    QFETCH(QString, resource);
    QVERIFY(resourcePixels(resource).isNull());
}

Q_IMPORT_PLUGIN(CountingImagePlugin)

QTEST_MAIN(PixelsTest)
#include "pixels_test.moc"
