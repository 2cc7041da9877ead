// The one-pixel outlines of the main menu's welcome text and of the element
// grids: every edge drawn, at one device pixel to a pixel and, run a second
// time under QT_SCALE_FACTOR=1.5, at a fractional scale.

#include "model/scenario.h"
#include "tests/model/confirmed_pack.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/resultswindow.h"
#include "window_helpers.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace vantrelrec;

namespace {

// How `edge` of `control` shows in `window`'s picture: for each device pixel
// along the middle four fifths of the edge, whether one of the two device
// pixels on either side of where the edge lies is drawn in a frame's grey,
// darker than the window's face and the text's background.
QString missingStretch(const QImage& image, const QRect& control, const QString& edge)
{
    const qreal ratio = image.devicePixelRatio();
    const int left = int(std::floor(control.left() * ratio));
    const int top = int(std::floor(control.top() * ratio));
    const int right = int(std::ceil((control.left() + control.width()) * ratio)) - 1;
    const int bottom = int(std::ceil((control.top() + control.height()) * ratio)) - 1;
    const bool vertical = edge == QLatin1String("left") || edge == QLatin1String("right");
    const int across = edge == QLatin1String("left") ? left
                       : edge == QLatin1String("right") ? right
                       : edge == QLatin1String("top")   ? top
                                                        : bottom;
    const int from = vertical ? top : left;
    const int to = vertical ? bottom : right;
    const int margin = (to - from) / 10;
    int missing = 0;
    int first = -1;
    for (int along = from + margin; along <= to - margin; ++along) {
        bool drawn = false;
        for (int offset = -2; offset <= 2 && !drawn; ++offset) {
            const QPoint at = vertical ? QPoint(across + offset, along) : QPoint(along, across + offset);
            drawn = image.rect().contains(at) && qGray(image.pixel(at)) < 0xd0;
        }
        if (!drawn) {
            first = first < 0 ? along : first;
            ++missing;
        }
    }
    return missing == 0 ? QString() : QStringLiteral("%1 device pixels missing from %2").arg(missing).arg(first);
}

}  // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void everyEdgeDrawn_data();
    void everyEdgeDrawn();
};

void FramesTest::everyEdgeDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("edge");
    for (const char* edge : {"left", "top", "right", "bottom"}) {
        QTest::addRow("welcome text, %s", edge) << "mainui" << "textBox1" << edge;
        QTest::addRow("results grid, %s", edge) << "result" << "dataGridView1" << edge;
        QTest::addRow("flow grid, %s", edge) << "materflow" << "dataGridView1" << edge;
    }
}

void FramesTest::everyEdgeDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, edge);
    const Scenario scenario = lgZoeOn(Route{7, false, DismantlingLevel::ToModule});
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("mainui")) {
        shown = std::make_unique<MainMenu>();
    } else if (window == QLatin1String("result")) {
        shown = std::make_unique<ResultsWindow>(scenario);
    } else {
        shown = std::make_unique<MaterialFlowWindow>(scenario);
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    auto* frame = shown->findChild<QWidget*>(control);
    QVERIFY(frame);
    const QRect place(frame->mapTo(shown.get(), QPoint()), frame->size());
    const QImage image = shown->grab().toImage();
    QCOMPARE(missingStretch(image, place, edge), QString());
}

QTEST_MAIN(FramesTest)

#include "frames_test.moc"
