#include "ui/desktop/startup.h"
#include "ui/windows/mainmenu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The arguments are Qt's to read; the tool itself takes none.
    QApplication application(argc, argv);
    vantrelrec::prepareApplication();
    vantrelrec::MainMenu menu;
    vantrelrec::showMainMenu(menu);
    application.exec();
    return 0;
}
