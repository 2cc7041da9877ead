// Builds the tool's own windows offscreen with sample content, the way a
// user fills them, and saves the five screenshots that the guide shows as
// guide1.png … guide5.png into the folder given as the only argument.

#include "ui/desktop/messages.h"
#include "ui/desktop/startup.h"
#include "ui/windows/batterywindow.h"
#include "ui/windows/guidewindow.h"
#include "ui/windows/mainmenu.h"
#include "ui/windows/materialflowwindow.h"
#include "ui/windows/processwindow.h"
#include "ui/windows/resultswindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryFile>

#include <cstdio>
#include <optional>

namespace {

// Clicks the button `name` of `window` as the user would; false, with a
// message, when the window has no such button.
bool click(QWidget* window, const char* name)
{
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
        return true;
    }
    std::fprintf(stderr, "make_screenshots: %s has no button %s\n", qPrintable(window->objectName()), name);
    return false;
}

// Saves `window` as guide picture `number`, photographed at twice its
// pixels and fitted to twice its box on the guide page: sharp on a screen
// of twice the density, and no larger, since the program stores every pixel
// uncompressed (4 bytes each).
bool save(QWidget* window, const QDir& folder, int number)
{
    window->show();
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QStringLiteral("guide%1.png").arg(number));
    QPixmap shot = window->grab();
    const QSize largest = vantrelrec::guidePictureBox(number) * 2;
    if (shot.width() > largest.width() || shot.height() > largest.height()) {
        shot = shot.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (!shot.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace vantrelrec;
    // A desktop screen at twice the density, so that every window shows at
    // its designed size, none shrunk to fit.
    QTemporaryFile screen;
    if (!screen.open()) {
        std::fprintf(stderr, "make_screenshots: cannot write a screen description\n");
        return 1;
    }
    screen.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 3840, "height": 2400,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    prepareApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The route's confirmation message is no part of any picture.
    setMessagePresenter([](QWidget*, const QString&) {});

    MainMenu menu;
    if (!save(&menu, folder, 1)) {
        return 1;
    }

    // The first cell in the first configuration, as the window opens;
    // confirmed, it is the pack of the results.
    BatteryWindow batteryWindow(std::nullopt, &menu);
    if (!save(&batteryWindow, folder, 2)) {
        return 1;
    }
    std::optional<ConfirmedPack> pack;
    QObject::connect(&batteryWindow, &BatteryWindow::packConfirmed, [&pack](const ConfirmedPack& confirmed) { pack = confirmed; });
    if (!click(&batteryWindow, "button1") || !pack) {
        return 1;
    }

    // Every step chosen (dismantling goes to module level by itself), the
    // slag on to mineral hydrometallurgy.
    ProcessWindow processWindow(std::nullopt, &menu);
    std::optional<Route> route;
    QObject::connect(&processWindow, &ProcessWindow::routeConfirmed, [&route](const Route& confirmed) { route = confirmed; });
    for (const char* answer : {"Dyes", "Tyes", "Myes", "Pyes", "Checkboxslag"}) {
        if (!click(&processWindow, answer)) {
            return 1;
        }
    }
    if (!save(&processWindow, folder, 3)) {
        return 1;
    }
    if (!click(&processWindow, "buttonOk") || !route) {
        return 1;
    }

    const Scenario scenario{*pack, *route};
    ResultsWindow resultWindow(scenario, &menu);
    if (!save(&resultWindow, folder, 4)) {
        return 1;
    }
    MaterialFlowWindow flowWindow(scenario, &resultWindow);
    if (!save(&flowWindow, folder, 5)) {
        return 1;
    }
    return 0;
}
