// The tool's own start: the entry point's steps, up to the main menu's first
// paint.

#include "ui/desktop/firstpaint.h"
#include "ui/desktop/startup.h"
#include "ui/windows/mainmenu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    vantrelrec::prepareApplication();
    vantrelrec::MainMenu menu;
    vantrelrec::afterFirstPaint(&menu, &QCoreApplication::quit);
    vantrelrec::showMainMenu(menu);
    return application.exec();
}
