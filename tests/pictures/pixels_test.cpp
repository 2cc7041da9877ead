// Every picture a window shows from its stored pixels is, pixel for pixel,
// the picture its PNG file decodes to, and stays so once fitted to a box;
// the pixels are stored packed, and read without asking an image-format
// plugin.

#define QT_STATICPLUGIN

#include "ui/look/pictures.h"

#include <QFileInfo>
#include <QImageIOPlugin>
#include <QPixmap>
#include <QResource>
#include <QTest>
#include <QtPlugin>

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

QString pixelResource(const char* picture)
{
    return QStringLiteral(":/") + QLatin1String(picture) + QStringLiteral(".pixels");
}

}  // namespace

class PixelsTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsDecoded_data();
    void sameAsDecoded();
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

void PixelsTest::storedPacked_data()
{
    QTest::addColumn<QString>("picture");
    for (const auto& picture : pictures) {
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name);
    }
    QTest::newRow("logo, dark part black") << "logo-black";
    QTest::newRow("logo, dark part white") << "logo-white";
}

// Packed in the program, to no more than the PNG file takes where there is
// one.
void PixelsTest::storedPacked()
{
    QFETCH(QString, picture);
    const QByteArray name = picture.toLatin1();
    const QResource stored(pixelResource(name.constData()));
    QVERIFY(stored.isValid());
    QVERIFY(stored.compressionAlgorithm() != QResource::NoCompression);
    QVERIFY(!resourcePixels(stored.fileName()).isNull());
    const QFileInfo png(pngFile(name.constData()));
    if (png.exists()) {
        QCOMPARE_LE(stored.size(), png.size());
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
    QTest::newRow("no such resource") << ":/none.pixels";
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
