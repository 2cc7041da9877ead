// One window's opening, from the click on its button to its first paint, in
// a fresh tool started up to the main menu's first paint. The window to open
// is the first argument (battery, process, guide, about, result, materflow,
// comparison);
// the program prints the opening's wall time in microseconds. With "again"
// as the second argument the window is opened and closed once before, so the
// figure is that of an opening with every cache Qt keeps already filled
// (font engines, glyphs, style pictures). Under callgrind,
// --toggle-collect=*openUntilFirstPaint* counts the measured opening alone.
//
// The floor under an opening: "texts FILE" writes every text the window
// painted first, with its font and place, to FILE ("menu texts FILE" the
// main menu's, for bench_startup_floor); "floor FILE", after the same steps
// as before the opening, opens in its place a window with no controls that
// only draws FILE's texts, and measures that
// (--toggle-collect=*drawUntilFirstPaint*).

#include "painted_texts.h"

#include "ui/desktop/firstpaint.h"
#include "ui/desktop/messages.h"
#include "ui/desktop/startup.h"
#include "ui/windows/mainmenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QWidget* newestWindow(const char* name)
{
    QWidget* newest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QLatin1String(name)) {
            newest = widget;
        }
    }
    return newest;
}

QWidgetList windowsOpenedSince(const QWidgetList& before)
{
    QWidgetList opened;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!before.contains(window) && window->isVisible()) {
            opened.append(window);
        }
    }
    return opened;
}

void click(QWidget* window, const char* button)
{
    window->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes the first paint of any window but the ones open before.
class FirstPaintOfNewWindow : public QObject {
public:
    explicit FirstPaintOfNewWindow(QWidgetList before) : before_(std::move(before)) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            auto* widget = qobject_cast<QWidget*>(watched);
            painted = widget && !before_.contains(widget->window());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidgetList before_;
};

// Runs `open` and waits for the first paint of the window it opens. Inlined
// into its callers, so that callgrind counts it only inside the measured
// ones.
template <typename Open>
__attribute__((always_inline)) inline void waitForFirstPaint(Open open)
{
    FirstPaintOfNewWindow watch(QApplication::topLevelWidgets());
    QCoreApplication::instance()->installEventFilter(&watch);
    open();
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&watch);
}

__attribute__((always_inline)) inline void clickAndWaitForFirstPaint(QWidget* opener, const char* button)
{
    waitForFirstPaint([=] { click(opener, button); });
}

// The measured part; its name is what callgrind is told to count.
__attribute__((noinline)) void openUntilFirstPaint(QWidget* opener, const char* button)
{
    clickAndWaitForFirstPaint(opener, button);
}

// The floor's measured part: a window that draws the texts alone, opened in
// the same way.
__attribute__((noinline)) void drawUntilFirstPaint(const bench::PaintedWindow& texts)
{
    waitForFirstPaint([&] { (new bench::TextWindow(texts))->show(); });
}

void openAndClose(QWidget* opener, const char* button)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    clickAndWaitForFirstPaint(opener, button);
    for (QWidget* window : windowsOpenedSince(before)) {
        window->close();
    }
    settle();
}

// A pack and a route confirmed through their windows, as a user does
// before asking for results.
void confirmPackAndRoute(QWidget* menu)
{
    vantrelrec::setMessagePresenter([](QWidget*, const QString&) {});
    click(menu, "button1");
    settle();
    click(newestWindow("battery"), "button1");
    settle();
    click(menu, "button2");
    settle();
    QWidget* process = newestWindow("process");
    for (const char* answer : {"Dyes", "Tyes", "Myes", "Pyes", "buttonOk"}) {
        click(process, answer);
    }
    settle();
}

struct Opening {
    const char* window;
    const char* button;
    bool needsResults;
};

constexpr Opening openings[] = {
    {"battery", "button1", false}, {"process", "button2", false}, {"guide", "button4", false},
    {"about", "button5", false},   {"result", "button3", true},   {"materflow", "btn_materflow", true},
    {"comparison", "button6", true},
};

enum class Mode { Cold, Again, RecordTexts, Floor };

struct Options {
    Mode mode = Mode::Cold;
    const char* file = nullptr;
    // Read before the clock starts: the floor draws its texts, it does not
    // load them.
    bench::PaintedWindow floorTexts;
};

void recordTexts(QWidget* window, const char* file)
{
    if (!bench::saveTexts(bench::paintedWindow(window), QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "cannot write %s\n", file);
        std::exit(1);
    }
}

void measure(QWidget* menu, const Opening& opening, const Options& options)
{
    QWidget* opener = menu;
    if (opening.needsResults) {
        confirmPackAndRoute(menu);
    }
    if (std::strcmp(opening.window, "materflow") == 0) {
        click(menu, "button3");
        settle();
        opener = newestWindow("result");
    }
    if (options.mode == Mode::Again) {
        openAndClose(opener, opening.button);
    }
    const QWidgetList before = QApplication::topLevelWidgets();
    QElapsedTimer clock;
    clock.start();
    if (options.mode == Mode::Floor) {
        drawUntilFirstPaint(options.floorTexts);
    } else {
        openUntilFirstPaint(opener, opening.button);
    }
    std::printf("%lld\n", static_cast<long long>(clock.nsecsElapsed() / 1000));
    if (options.mode == Mode::RecordTexts) {
        for (QWidget* window : windowsOpenedSince(before)) {
            recordTexts(window, options.file);
        }
    }
    QCoreApplication::quit();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool menuOnly = argc >= 2 && std::strcmp(argv[1], "menu") == 0;
    const Opening* chosen = nullptr;
    for (const Opening& opening : openings) {
        if (argc >= 2 && std::strcmp(argv[1], opening.window) == 0) {
            chosen = &opening;
        }
    }
    Options options;
    if (argc == 3 && std::strcmp(argv[2], "again") == 0) {
        options.mode = Mode::Again;
    } else if (argc == 4 && std::strcmp(argv[2], "texts") == 0) {
        options = {Mode::RecordTexts, argv[3], {}};
    } else if (argc == 4 && std::strcmp(argv[2], "floor") == 0) {
        options = {Mode::Floor, argv[3], bench::loadTexts(QString::fromLocal8Bit(argv[3]))};
    }
    const bool known = argc == 2 || options.mode != Mode::Cold;
    const bool floorTextsMissing = options.mode == Mode::Floor && options.floorTexts.texts.isEmpty();
    if (!known || floorTextsMissing || (!chosen && !(menuOnly && options.mode == Mode::RecordTexts))) {
        std::fprintf(stderr,
                     "usage: bench_window_open battery|process|guide|about|result|materflow|comparison\n"
                     "       [again | texts FILE | floor FILE]\n"
                     "       bench_window_open menu texts FILE\n");
        return 2;
    }
    vantrelrec::prepareApplication();
    vantrelrec::MainMenu menu;
    // Measures once the main menu has painted, as it has before a user can
    // click on it; its own first paint is no part of any opening.
    vantrelrec::afterFirstPaint(&menu, [&menu, chosen, options] {
        if (chosen) {
            measure(&menu, *chosen, options);
        } else {
            recordTexts(&menu, options.file);
            QCoreApplication::quit();
        }
    });
    vantrelrec::showMainMenu(menu);
    return application.exec();
}
