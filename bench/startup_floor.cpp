// The floor under the tool's start-up: the bare program, whose one window
// draws only the texts the main menu paints first, each in its font and
// place (recorded by `bench_window_open menu texts FILE`), up to its first
// paint. However the main menu is built, it cannot show those texts for
// less.

#include "painted_texts.h"

#include "ui/desktop/firstpaint.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bench::PaintedWindow recorded =
        argc == 2 ? bench::loadTexts(QString::fromLocal8Bit(argv[1])) : bench::PaintedWindow();
    if (recorded.texts.isEmpty()) {
        std::fprintf(stderr, "usage: bench_startup_floor FILE (texts recorded by bench_window_open menu texts FILE)\n");
        return 2;
    }
    bench::TextWindow window(recorded);
    vantrelrec::afterFirstPaint(&window, &QCoreApplication::quit);
    window.show();
    return application.exec();
}
