#include "ui/about.h"
#include "ui/pictures.h"
#include "ui/scaling.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace vantrelrec;

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void statements_data();
    void statements();
    void pictures_data();
    void pictures();
    void nothingTakesTheFocus();
};

void AboutTest::window()
{
    About about;
    QCOMPARE(about.objectName(), QStringLiteral("About"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), LayoutScale::application().size(503, 288));
}

void AboutTest::statements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("designPosition");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("funding") << "label1" << QPoint(49, 93)
                             << QStringList{"The Vantrel project has received funding from the Clean Mobility "
                                            "Research Programme",
                                            "for research and innovation under grant agreement No CMR-2026-0417."};
    QTest::newRow("developer") << "label2" << QPoint(49, 189)
                               << QStringList{"Vantrel Recycling Lab is responsible for developing this recycling "
                                              "calculation tool.",
                                              "For technical and commercial questions, please contact "
                                              "info@vantrel-recycling.example"};
}

void AboutTest::statements()
{
    QFETCH(QString, name);
    QFETCH(QPoint, designPosition);
    QFETCH(QStringList, lines);
    About about;
    auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text().split(QLatin1Char('\n')), lines);
    QCOMPARE(label->pos(), LayoutScale::application().point(designPosition.x(), designPosition.y()));
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->font(), about.font());
}

void AboutTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("flag") << "pictureBox1" << QRect(52, 35, 64, 43) << ":/flag.pixels" << QSize(160, 108);
    QTest::newRow("firm logo") << "pictureBox2" << QRect(52, 135, 154, 37) << ":/firmlogo.pixels" << QSize(385, 86);
}

void AboutTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, resource);
    QFETCH(QSize, pictureSize);
    About about;
    auto* box = about.findChild<PictureBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->geometry(), LayoutScale::application().rect(design.x(), design.y(), design.width(), design.height()));
    QCOMPARE(resourcePixels(resource).size(), pictureSize);
    // The whole picture, as large as the box allows, in its own proportions
    // and centred.
    const QSizeF shown = box->picture().deviceIndependentSize();
    QVERIFY(shown.width() <= box->width() && shown.height() <= box->height());
    QVERIFY(qFuzzyCompare(shown.width(), box->width()) || qFuzzyCompare(shown.height(), box->height()));
    const double ratio = double(pictureSize.width()) / pictureSize.height();
    QVERIFY(qAbs(shown.width() / shown.height() - ratio) < 0.03 * ratio);
    QCOMPARE(box->alignment(), Qt::AlignCenter);
}

void AboutTest::nothingTakesTheFocus()
{
    About about;
    for (const char* name : {"pictureBox1", "label1", "pictureBox2", "label2"}) {
        QCOMPARE(about.findChild<QWidget*>(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus);
    }
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
