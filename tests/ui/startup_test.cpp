#include "model/scenario.h"
#include "ui/desktop/startup.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "window_helpers.h"

#include <QDir>
#include <QTest>

#include <memory>

using namespace vantrelrec;

namespace {

qsizetype runningThreads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

// The application as the tool prepares it before its first window.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsPaintWithOneHelperThread_data();
    void windowsPaintWithOneHelperThread();
};

void StartupTest::initTestCase()
{
    prepareApplication();
}

void StartupTest::windowsPaintWithOneHelperThread_data()
{
    QTest::addColumn<WindowMaker>("makeWindow");
    QTest::newRow("battery") << windowMaker<BatteryWindow>(std::optional<ConfirmedPack>());
    QTest::newRow("process") << windowMaker<ProcessWindow>(std::optional<Route>());
    QTest::newRow("guide") << windowMaker<GuideWindow>();
    QTest::newRow("material flow") << windowMaker<MaterialFlowWindow>(lgZoeOn(recyclingProcess4(true)));
}

// Starting a thread per core for a window's first paint costs more than the
// paint. Qt hands a large fill to its shared pool even when the pool may run
// one thread only, so one helper is all that a first paint may start.
void StartupTest::windowsPaintWithOneHelperThread()
{
    QFETCH(WindowMaker, makeWindow);
    const qsizetype before = runningThreads();
    const std::unique_ptr<QWidget> window = makeWindow();
    window->grab();
    QCOMPARE_LE(runningThreads(), before + 1);
}

QTEST_MAIN(StartupTest)

#include "startup_test.moc"
