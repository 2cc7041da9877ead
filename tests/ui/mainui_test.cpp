/*
 * Tests the main menu: its scaled layout, its text and logo, the window icon, the tab order and
 * the windows it opens. Expected geometry is given in design units and passed through LayoutScale,
 * so it follows the application font. The logo tests read the outlines from the resource and
 * compare them with the pixels the menu paints. Tests that open the results window call
 * confirmThroughWindows first, and cleanup closes whatever is left open. The last test runs the
 * event loop itself to see how closing the menu ends it.
 */
#include "ui/desktop/scaling.h"
#include "ui/look/contrast.h"
#include "ui/look/marks.h"
#include "ui/windows/aboutwindow.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace vantrelrec;

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeOpenWindows(); }

    void layoutScale_data();
    void layoutScale();
    void buttons_data();
    void buttons();
    void welcomeTextAndLogo();
    void welcomeTextWithoutDesignedFace();
    void logoVisible_data();
    void logoVisible();
    void logoAsItsOutlinesFill_data();
    void logoAsItsOutlinesFill();
    void iconWaitsForFirstPaint();
    // Borrows the table of opensWindows, of which the icon test fetches only `button` and `modal`.
    void everyWindowCarriesTheIcon_data() { opensWindows_data(); }
    void everyWindowCarriesTheIcon();
    void tabOrderAndFocus();
    void opensWindows_data();
    void opensWindows();
    void modalWindowBlocksMenuAndResults();
    void twoResultsWindowsAtOnce();
    void closingMenuClosesResultsAndEndsWithZero();
};

void MainMenuTest::layoutScale_data()
{
    QTest::addColumn<QSizeF>("cell");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("expected");
    // A cell of 6 x 13 is the design unit, so both factors are 1 and nothing moves.
    QTest::newRow("design font") << QSizeF(6, 13) << QRect(39, 83, 92, 37) << QRect(39, 83, 92, 37);
    // Both factors are 1.5 and halves round up: 39 gives 58.5 and so 59, 83 gives 124.5 and so
    // 125, 92 gives 138, and 37 gives 55.5 and so 56.
    QTest::newRow("one and a half") << QSizeF(9, 19.5) << QRect(39, 83, 92, 37) << QRect(59, 125, 138, 56);
    // The axes scale separately. Across, 7.5 / 6 = 1.25 turns 10 into 12.5, rounded to 13, and 100
    // into 125; downwards the factor stays 1.
    QTest::newRow("wider only") << QSizeF(7.5, 13) << QRect(10, 10, 100, 20) << QRect(13, 10, 125, 20);
}

void MainMenuTest::layoutScale()
{
    QFETCH(QSizeF, cell);
    QFETCH(QRect, design);
    QFETCH(QRect, expected);
    const LayoutScale scale(cell);
    QCOMPARE(scale.rect(design.x(), design.y(), design.width(), design.height()), expected);
    // Unlike rect, the transform does not round: in the 1.5 row the corner maps to (58.5, 124.5),
    // not to (59, 125).
    QCOMPARE(scale.transform().map(QPointF(design.topLeft())),
             QPointF(design.x() * cell.width() / 6.0, design.y() * cell.height() / 13.0));
}

void MainMenuTest::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Only the vertical position differs between the buttons; the left edge of 39 and the size of
    // 92 x 37 are shared and stand in the test.
    QTest::addColumn<int>("designY");
    QTest::newRow("guide") << "button4" << "Guide" << 41;
    QTest::newRow("battery") << "button1" << "Select battery" << 83;
    QTest::newRow("process") << "button2" << "Select process" << 126;
    QTest::newRow("result") << "button3" << "Show result" << 169;
    QTest::newRow("about") << "button5" << "About" << 212;
    QTest::newRow("compare") << "button6" << "Compare routes" << 322;
}

void MainMenuTest::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, designY);
    MainMenu menu;
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(menu.windowTitle(), QStringLiteral("Recycling calculation tool"));
    // One button row below the logo more than designed.
    QCOMPARE(menu.size(), scale.size(397, 376));
    auto* button = menu.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->geometry(), scale.rect(39, designY, 92, 37));
}

void MainMenuTest::welcomeTextAndLogo()
{
    MainMenu menu;
    // The source text breaks its lines with CR LF, while the text box returns plain LF. Splitting
    // each by its own separator makes the two comparable line by line.
    const QStringList lines = welcomeText().split(QStringLiteral("\r\n"));
    // Compared exactly, including the space that ends the "Vantrel project. " line.
    QCOMPARE(lines, QStringList({"Welcome to recycling calculation tool", "",
                                 "This program is designed for Vantrel project. ", "",
                                 "It calculates recycled material based on different recycling processes.", "",
                                 "Please start with battery selection, then select recycling process to see "
                                 "recycling result."}));
    auto* text = menu.findChild<QPlainTextEdit*>(QStringLiteral("textBox1"));
    QVERIFY(text);
    QCOMPARE(text->toPlainText().split(QLatin1Char('\n')), lines);
    QVERIFY(!text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->font().pointSizeF(), 9.75);
    const LayoutScale scale = LayoutScale::application();
    QCOMPARE(text->geometry(), scale.rect(137, 41, 234, 208));

    auto* logo = menu.findChild<QLabel*>(QStringLiteral("pictureBox1"));
    QVERIFY(logo);
    // Only the position follows the font. The box keeps its 332 x 60 pixels at every scale.
    QCOMPARE(logo->geometry(), QRect(scale.point(39, 255), QSize(332, 60)));
    // Keeps the logo out of the tab order, which tabOrderAndFocus expects to have seven stops.
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void MainMenuTest::welcomeTextWithoutDesignedFace()
{
    const QString designedFace = QStringLiteral("Microsoft Sans Serif");
    // Where the face is installed there is no fallback to observe, so the test reports a skip
    // instead of a pass.
    if (QFontDatabase::families().contains(designedFace)) {
        QSKIP("Microsoft Sans Serif is installed here");
    }
    MainMenu menu;
    const QFont font = menu.findChild<QPlainTextEdit*>(QStringLiteral("textBox1"))->font();
    // The desktop's own face, and the missing face not even asked for: asking
    // sends every text through the desktop's substitution rules.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(QApplication::font()).family());
    // QFontInfo names the face really in use, QFont the one asked for. A fallback would hide a
    // request for the missing face from the first, so the request is checked on its own.
    QVERIFY(!font.families().contains(designedFace));
    QVERIFY(font.family() != designedFace);
}

void MainMenuTest::logoVisible_data()
{
    QTest::addColumn<QColor>("window");
    // The colour expected of the logo's dark outlines: markBlack on the light window, white on the
    // dark and black ones.
    QTest::addColumn<QColor>("darkPart");
    QTest::newRow("light window") << QColor(239, 239, 239) << markBlack;
    QTest::newRow("dark window") << QColor(53, 53, 53) << QColor(Qt::white);
    QTest::newRow("black window") << QColor(Qt::black) << QColor(Qt::white);
}

void MainMenuTest::logoVisible()
{
    QFETCH(QColor, window);
    QFETCH(QColor, darkPart);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    // The inverse of the background, so that a dark window also has light text: 53 becomes 202.
    palette.setColor(QPalette::WindowText, QColor(255 - window.red(), 255 - window.green(), 255 - window.blue()));
    MainMenu menu;
    // Set after the menu is built, so the logo has to follow a change of palette and not just the
    // palette it was created under.
    menu.setPalette(palette);
    const QImage shown = menu.findChild<QLabel*>(QStringLiteral("pictureBox1"))->grab().toImage();

    // Pixels wholly inside "Van", and those far from any part of the logo.
    QFile file(QStringLiteral(":/logo.paths"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProductLogo logo = readProductLogo(file);
    int inside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The pixel as a unit square. Asking whether an outline contains all of it leaves out
            // edge pixels, whose colour is a blend of logo and background.
            const QRectF pixel(x, y, 1, 1);
            if (logo.dark.contains(pixel)) {
                ++inside;
                QCOMPARE(shown.pixelColor(x, y).rgb(), darkPart.rgb());
                QVERIFY(contrastRatio(shown.pixelColor(x, y), window) >= readableContrast);
            } else if (!logo.dark.intersects(pixel.adjusted(-1, -1, 1, 1))
                       && !logo.blue.intersects(pixel.adjusted(-1, -1, 1, 1))) {
                // Reached only when the pixel, grown by one on each side, touches neither outline.
                // Pixels nearer than that, and those inside the blue part, are not compared unless
                // they lie wholly in the dark part.
                QCOMPARE(shown.pixelColor(x, y).rgb(), window.rgb());
            }
        }
    }
    // Without a minimum the test would also pass if no pixel had been inside the dark outlines and
    // nothing had been compared with `darkPart`.
    QVERIFY(inside > 300);
}

// Painted one device pixel to a pixel, the logo is shown from pixels the
// build filled; rendered scaled, or on a screen of two device pixels to a
// pixel (this test's second run), from its outlines. Either way the window
// must show what filling the outlines there gives, pixel for pixel.
void MainMenuTest::logoAsItsOutlinesFill_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("darkPart");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("light window") << QColor(239, 239, 239) << markBlack << 1.0;
    QTest::newRow("dark window") << QColor(53, 53, 53) << QColor(Qt::white) << 1.0;
    QTest::newRow("black window") << QColor(Qt::black) << QColor(Qt::white) << 1.0;
    QTest::newRow("light window, rendered twice the size") << QColor(239, 239, 239) << markBlack << 2.0;
    QTest::newRow("dark window, rendered twice the size") << QColor(53, 53, 53) << QColor(Qt::white) << 2.0;
}

void MainMenuTest::logoAsItsOutlinesFill()
{
    QFETCH(QColor, window);
    QFETCH(QColor, darkPart);
    QFETCH(qreal, scale);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    MainMenu menu;
    menu.setPalette(palette);
    auto* box = menu.findChild<QLabel*>(QStringLiteral("pictureBox1"));
    const qreal screenRatio = box->devicePixelRatioF();
    // Both images come from this one helper, with the same size, format and background, so a
    // difference can only come from the paint step passed in.
    const auto paintedOverWindow = [&](const std::function<void(QPainter&)>& paint) {
        // The size is in device pixels: a box of 332 x 60 at scale 2 on a screen of ratio 2 needs
        // 1328 x 240.
        QImage image(box->size() * scale * screenRatio, QImage::Format_RGB32);
        // Lets the painter count in logical pixels, so the screen's ratio is applied by the image
        // and only `scale` is left for the painter.
        image.setDevicePixelRatio(screenRatio);
        image.fill(window);
        QPainter painter(&image);
        painter.scale(scale, scale);
        paint(painter);
        return image;
    };
    const QImage shown = paintedOverWindow([&](QPainter& painter) { box->render(&painter); });

    QFile file(QStringLiteral(":/logo.paths"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProductLogo logo = readProductLogo(file);
    // Images are equal only if every pixel is, with no tolerance, so both ways of painting must
    // agree on the smoothed edges as well.
    QCOMPARE(shown, paintedOverWindow([&](QPainter& painter) { paintProductLogo(painter, logo, darkPart); }));
}

void MainMenuTest::iconWaitsForFirstPaint()
{
    // A window without an icon of its own reports the application's. One left by an earlier test
    // would make the check for a null icon below fail.
    QApplication::setWindowIcon(QIcon());
    MainMenu menu;
    menu.show();
    QVERIFY(menu.windowIcon().isNull());
    // Showing the menu must not bring the icon yet. Exposure leads to the first paint, and the
    // check after it keeps processing events until the icon arrives.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTRY_VERIFY(!menu.windowIcon().isNull());
    // Drawn at the theme's sizes: the mark's blue inside the left arm of the
    // "V", nothing in the corner.
    for (const int side : iconThemeSides) {
        const QImage icon = menu.windowIcon().pixmap(side).toImage();
        QCOMPARE(icon.size(), QSize(side, side));
        // The point is given on a grid of 256 and scaled down in whole numbers: at a side of 48 it
        // is (14, 18).
        QCOMPARE(icon.pixelColor(side * 76 / 256, side * 100 / 256).rgb(), markBlue.rgb());
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    }
}

void MainMenuTest::everyWindowCarriesTheIcon()
{
    QFETCH(QString, button);
    QFETCH(bool, modal);
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Without this wait both icons could be null, and the cache keys compared below would match
    // without proving anything.
    QTRY_VERIFY(!menu.windowIcon().isNull());
    click(menu, button);
    QWidget* opened = modal ? QApplication::activeModalWidget() : visibleWindow<ResultsWindow>();
    QVERIFY(opened);
    // Equal keys mean that the two windows share the same icon data, which is stricter than
    // looking alike.
    QCOMPARE(opened->windowIcon().cacheKey(), menu.windowIcon().cacheKey());
    QVERIFY(!opened->windowIcon().pixmap(48).isNull());
}

void MainMenuTest::tabOrderAndFocus()
{
    MainMenu menu;
    showActive(menu);
    confirmThroughWindows(menu);
    // focusWidget returns null while no window of the application is active, and the loop below
    // dereferences it.
    QVERIFY(madeActive(menu));
    menu.findChild<QWidget*>(QStringLiteral("button1"))->setFocus();
    QStringList order;
    // The name is noted before Tab is pressed, so seven steps record seven stops and the seventh
    // press has to wrap round to button1.
    for (int step = 0; step < 7; ++step) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The order is not from top to bottom: button4 is the highest button but comes sixth. Moving
    // on from textBox1 also shows that the editable box does not take Tab as text.
    QCOMPARE(order, QStringList({"button1", "button2", "button3", "button6", "textBox1", "button4", "button5"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("button1"));
}

void MainMenuTest::opensWindows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    // In design units, scaled by the test before it compares.
    QTest::addColumn<QSize>("designSize");
    QTest::addColumn<bool>("modal");
    QTest::newRow("battery") << "button1" << "battery" << "battery selection and battery pack materials"
                             << QSize(822, 622) << true;
    QTest::newRow("process") << "button2" << "process" << "Recycling process selection" << QSize(1177, 425)
                             << true;
    // The title spells out the confirmed scenario, so this row depends on the choices
    // confirmThroughWindows makes and changes with them.
    QTest::newRow("result") << "button3" << "result"
                            << "Recycling results: LG INR21700 M50, Renault ZOE, Recycling process 4, slag not to "
                               "hydrometallurgy, no dismantling"
                            << QSize(411, 640) << false;
    QTest::newRow("guide") << "button4" << "guide" << "guide" << QSize(684, 561) << true;
    QTest::newRow("about") << "button5" << "About" << "About" << QSize(503, 288) << true;
}

void MainMenuTest::opensWindows()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, designSize);
    QFETCH(bool, modal);
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    auto* pushButton = menu.findChild<QPushButton*>(button);

    QTest::mouseClick(pushButton, Qt::LeftButton);
    QWidget* first = QApplication::activeModalWidget();
    if (!modal) {
        // Checked before the lookup by type, so a results window that opened modally fails here.
        QVERIFY(!first);
        first = visibleWindow<ResultsWindow>();
    }
    QVERIFY(first);
    QCOMPARE(first->objectName(), window);
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->size(), LayoutScale::application().size(designSize.width(), designSize.height()));
    QCOMPARE(first->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);

    // Every press builds a new window; the closed one is gone.
    QPointer<QWidget> closed = first;
    first->close();
    // close only posts the deletion; until it is sent, the QPointer would still hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QWidget* second = modal ? QApplication::activeModalWidget() : visibleWindow<ResultsWindow>();
    QVERIFY(second);
    QCOMPARE(second->objectName(), window);
}

void MainMenuTest::modalWindowBlocksMenuAndResults()
{
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    click(menu, "button3");
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 1);
    click(menu, "button1");
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(qobject_cast<BatteryWindow*>(modal));

    // A click on the menu, delivered as the desktop delivers it, reaches
    // nothing while the battery window is open.
    auto* showResult = menu.findChild<QPushButton*>("button3");
    // Sent to the native window, so it passes Qt's check for modal windows; a click sent straight
    // to the button would get round it. The position is the button's own geometry, which fits only
    // while the button sits directly in the menu.
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, showResult->geometry().center());
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 1);
    modal->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same click again, now that the battery window is gone. That it opens a second results
    // window shows the first click was held back and did not simply miss.
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, showResult->geometry().center());
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 2);
}

void MainMenuTest::twoResultsWindowsAtOnce()
{
    MainMenu menu;
    menu.show();
    confirmThroughWindows(menu);
    auto* showResult = menu.findChild<QPushButton*>("button3");
    QTest::mouseClick(showResult, Qt::LeftButton);
    QTest::mouseClick(showResult, Qt::LeftButton);
    const auto windows = visibleWindows<ResultsWindow>();
    QCOMPARE(windows.size(), 2);
    QVERIFY(windows[0] != windows[1]);
    // Results windows are non-modal, so the menu must stay usable with both of them open.
    QVERIFY(menu.isEnabled());
}

void MainMenuTest::closingMenuClosesResultsAndEndsWithZero()
{
    auto* menu = new MainMenu;
    menu->show();
    confirmThroughWindows(*menu);
    auto* showResult = menu->findChild<QPushButton*>("button3");
    QTest::mouseClick(showResult, Qt::LeftButton);
    QTest::mouseClick(showResult, Qt::LeftButton);
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 2);

    // Queued to run inside exec. Qt ends the loop when the last visible window closes, so a
    // results window that stayed open would keep it running until the five-second timer makes it
    // return 99.
    QTimer::singleShot(0, menu, [menu] { menu->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    const int exitCode = QApplication::exec();
    QCOMPARE(exitCode, 0);
    QCOMPARE(visibleWindows<ResultsWindow>().size(), 0);
    // Closing the menu does not delete it, so the test frees it once the loop has ended.
    delete menu;
}

QTEST_MAIN(MainMenuTest)
#include "mainui_test.moc"
