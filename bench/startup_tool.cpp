// The tool's own start: the entry point's steps, up to the main menu's first
// paint.

#include "ui/firstpaint.h"
#include "ui/mainui.h"
#include "ui/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    vantrelrec::prepareApplication();
    vantrelrec::mainui menu;
    vantrelrec::afterFirstPaint(&menu, &QCoreApplication::quit);
    vantrelrec::showMainMenu(menu);
    return application.exec();
}
