// Shows the real main menu on the Wayland platform as the tool's entry point
// does, waits for its first paint and closes it; the exit code is that of the
// tool's message loop.
#include "ui/desktop/firstpaint.h"
#include "ui/desktop/startup.h"
#include "ui/windows/mainmenu.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int waitMilliseconds = 10000;

int fail(const char* reason)
{
    qCritical("%s", reason);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        return fail("the Wayland platform did not load");
    }
    vantrelrec::prepareApplication();
    vantrelrec::MainMenu menu;
    bool painted = false;
    vantrelrec::afterFirstPaint(&menu, [&painted] { painted = true; });
    vantrelrec::showMainMenu(menu);
    if (!QTest::qWaitForWindowExposed(&menu, waitMilliseconds)) {
        return fail("the compositor never showed the main menu");
    }
    if (!QTest::qWaitFor([&painted] { return painted; }, waitMilliseconds)) {
        return fail("the main menu was never painted");
    }
    // Through the platform window: the path of the compositor's close request.
    QTimer::singleShot(0, &menu, [&menu] { menu.windowHandle()->close(); });
    const int exitCode = application.exec();
    // Qt 6.4's Wayland client now and then deadlocks while the application
    // object goes: its display waits for an event thread that waits for a
    // read that never comes. What this check proves ends with the loop, so
    // the process ends there with the loop's exit code.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
