// Every picture a window shows from its stored pixels is, pixel for pixel,
// the picture its PNG file decodes to, and stays so once fitted to a box;
// the group box frame is the one Qt's Fusion style decodes.

#include "ui/pictures.h"

#include <QPixmap>
#include <QTest>

using namespace vantrelrec;

class PixelsTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsDecoded_data();
    void sameAsDecoded();
    void groupFrameSameAsQtDecodesIt();
    void missingPictureIsEmpty();
};

void PixelsTest::sameAsDecoded_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("box");
    // The boxes the windows fit them to, at a pixel ratio of 1 and 2.
    const struct {
        const char* name;
        QSize box;
    } pictures[] = {{"flag", {64, 43}},      {"firmlogo", {154, 37}}, {"guide1", {325, 277}}, {"guide2", {325, 261}},
                    {"guide3", {571, 225}}, {"guide4", {244, 375}}, {"guide5", {571, 245}}};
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
    const QPixmap decoded(QStringLiteral(VANTREL_RESOURCE_FOLDER "/") + picture + QStringLiteral(".png"));
    QVERIFY(!decoded.isNull());
    const QPixmap stored = QPixmap::fromImage(resourcePixels(QStringLiteral(":/") + picture + QStringLiteral(".pixels")));
    QCOMPARE(stored.size(), decoded.size());
    QCOMPARE(stored.toImage(), decoded.toImage());
    const auto fitted = [&box](const QPixmap& pixmap) {
        return pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    };
    QCOMPARE(fitted(stored), fitted(decoded));
}

void PixelsTest::groupFrameSameAsQtDecodesIt()
{
    const QImage decoded(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QVERIFY(!decoded.isNull());
    QCOMPARE(resourcePixels(QStringLiteral(":/groupframe.pixels")), decoded);
}

void PixelsTest::missingPictureIsEmpty() { QVERIFY(resourcePixels(QStringLiteral(":/none.pixels")).isNull()); }

QTEST_MAIN(PixelsTest)
#include "pixels_test.moc"
