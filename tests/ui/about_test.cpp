/*
 * Checks the About window against its design: size, statements, pictures, version line, closing
 * and the mail link. Each test builds its own AboutWindow and finds controls by object name, so a
 * renamed control fails here. Expected places are design coordinates passed through LayoutScale,
 * which lets the comparisons hold at the scale in use. The application font and the mailto handler
 * are shared by the whole process, so scope guards put them back, even when a failed check returns
 * early.
 */
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/widgets/linknote.h"
#include "ui/windows/aboutwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>

using namespace vantrelrec;

// Qt Test runs the private slots in order. A slot ending in `_data` fills a table, and the slot of
// the same name without the ending then runs once per row.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void window();
    void statements_data();
    void statements();
    void pictures_data();
    void pictures();
    void nothingTakesTheFocus();
    void version();
    void closeButton();
    void mailLink();
};

void AboutTest::window()
{
    AboutWindow about;
    QCOMPARE(about.objectName(), QStringLiteral("About"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), LayoutScale::application().size(503, 288));
}

void AboutTest::statements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("designPosition");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("fontScale");
    const QStringList funding{"The Vantrel project has received funding from the Clean Mobility Research Programme",
                              "for research and innovation under grant agreement No CMR-2026-0417."};
    const QStringList developer{"Vantrel Recycling Lab is responsible for developing this recycling calculation tool.",
                                "For technical and commercial questions, please contact "
                                "info@vantrel-recycling.example"};
    // The labels are sized to their texts without QLabel's own size hint:
    // in the desktop's font and a larger one, they still take that size.
    for (const double fontScale : {1.0, 1.5}) {
        QTest::addRow("funding at %gx", fontScale) << "label1" << QPoint(49, 93) << funding << fontScale;
        QTest::addRow("developer at %gx", fontScale) << "label2" << QPoint(49, 189) << developer << fontScale;
    }
}

void AboutTest::statements()
{
    QFETCH(QString, name);
    QFETCH(QPoint, designPosition);
    QFETCH(QStringList, lines);
    QFETCH(double, fontScale);
    const QFont desktop = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
    QFont font = desktop;
    font.setPointSizeF(desktop.pointSizeF() * fontScale);
    // The font has to be set before the window is built, since the label's place and size are both
    // expected to follow it.
    QApplication::setFont(font);
    AboutWindow about;
    auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text().split(QLatin1Char('\n')), lines);
    QCOMPARE(label->pos(), LayoutScale::forFont(about.font()).point(designPosition.x(), designPosition.y()));
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->font(), about.font());
}

void AboutTest::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pictureSize");
    // At design size the flag is limited by the height of its box (43 high gives about 63.7 of 64
    // wide), the logo by the width (154 wide gives about 34.4 of 37 high). The two rows thus reach
    // both sides of the "fills one side" check in pictures().
    QTest::newRow("flag") << "pictureBox1" << QRect(52, 35, 64, 43) << "flag" << QSize(160, 108);
    QTest::newRow("firm logo") << "pictureBox2" << QRect(52, 135, 154, 37) << "firmlogo" << QSize(385, 86);
}

void AboutTest::pictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, picture);
    QFETCH(QSize, pictureSize);
    AboutWindow about;
    auto* box = about.findChild<PictureBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->geometry(), LayoutScale::application().rect(design.x(), design.y(), design.width(), design.height()));
    // With no stored size, value(0) yields an invalid QSize, so the comparison fails instead of
    // reading past the list.
    QCOMPARE(storedPictureSizes(picture).value(0), pictureSize);
    // The whole picture, as large as the box allows, in its own proportions
    // and centred.
    const QSizeF shown = box->picture().deviceIndependentSize();
    QVERIFY(shown.width() <= box->width() && shown.height() <= box->height());
    QVERIFY(qFuzzyCompare(shown.width(), box->width()) || qFuzzyCompare(shown.height(), box->height()));
    const double ratio = double(pictureSize.width()) / pictureSize.height();
    // The 3% leaves room for whole pixels: a logo of 154 x 34 has a ratio of 4.53 against 4.48,
    // about 1.2% off.
    QVERIFY(qAbs(shown.width() / shown.height() - ratio) < 0.03 * ratio);
    QCOMPARE(box->alignment(), Qt::AlignCenter);
}

void AboutTest::nothingTakesTheFocus()
{
    AboutWindow about;
    for (const char* name : {"pictureBox1", "label1", "pictureBox2", "label2"}) {
        QCOMPARE(about.findChild<QWidget*>(QString::fromLatin1(name))->focusPolicy(), Qt::NoFocus);
    }
}

// The version of this build, below the statements.
void AboutTest::version()
{
    AboutWindow about;
    auto* label = about.findChild<QLabel*>("labelVersion");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Version " VANTREL_VERSION));
    QVERIFY(QStringLiteral(VANTREL_VERSION).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
    // QRect::bottom() is the last row inside the rectangle, so the version may start on the very
    // next pixel row but not overlap the statement.
    QVERIFY(label->geometry().top() > about.findChild<QLabel*>("label2")->geometry().bottom());
    QVERIFY(about.rect().contains(label->geometry()));
}

// "Close" closes the window, with the mouse or with Enter.
void AboutTest::closeButton()
{
    for (const bool byKey : {false, true}) {
        AboutWindow about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* button = about.findChild<QPushButton*>("buttonClose");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Close"));
        QVERIFY(about.rect().contains(button->geometry()));
        if (byKey) {
            // The key goes to the window and not to the button, so Enter has to work without the
            // button being addressed.
            QTest::keyClick(&about, Qt::Key_Return);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(!about.isVisible());
    }
}

// Receives the addresses the desktop is asked to open.
class MailProgram : public QObject {
    Q_OBJECT

public:
    // Keeps order and repeats, so an address opened twice would not pass for one.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must stay a slot
    // called `open` that takes one QUrl.
    void open(const QUrl& address) { opened.append(address); }
};

// The address is a mail link that the desktop opens, drawn as a link; the
// rest of the note opens nothing.
void AboutTest::mailLink()
{
    MailProgram mail;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mail, "open");
    // Declared after `mail`, the guard runs before `mail` is destroyed, and the handler never
    // points to a dead object.
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); });
    AboutWindow about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* note = about.findChild<LinkNote*>("label2");
    QVERIFY(note);
    const QRect link = note->linkArea().toAlignedRect();
    QVERIFY(note->rect().contains(link));
    // The link ends the second line.
    QCOMPARE(link.right() + 1, note->width());
    // A link in the first of the two lines would start near the top; one in the second starts at
    // about half the height.
    QCOMPARE_GT(link.top(), note->height() / 3);

    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(5, 5));
    // Just left of the link on its own line, where a clickable area that is too wide would show
    // up.
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(link.left() - 5, link.center().y()));
    QVERIFY(mail.opened.isEmpty());
    QTest::mouseMove(note, link.center());
    QCOMPARE(note->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(note, Qt::LeftButton, {}, link.center());
    QCOMPARE(mail.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:info@vantrel-recycling.example"))});

    // Drawn in the palette's link colour, the rest of the note not.
    const QImage drawn = note->grab().toImage();
    const QColor linkColour = note->palette().color(QPalette::Link);
    const auto linkPixels = [&](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Only exact matches count. Smoothed letter edges blend with the background and
                // drop out, which is why the check below asks for more than 10 pixels and not for
                // a fixed number.
                count += drawn.pixelColor(x, y) == linkColour ? 1 : 0;
            }
        }
        return count;
    };
    QCOMPARE_GT(linkPixels(link), 10);
    QCOMPARE(linkPixels(QRect(0, 0, link.left(), note->height())), 0);
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
