// The yardstick: the smallest Qt Widgets program, one window with one push
// button, up to its first paint.

#include "ui/desktop/firstpaint.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    QPushButton button(QStringLiteral("OK"), &window);
    vantrelrec::afterFirstPaint(&window, &QCoreApplication::quit);
    window.show();
    return application.exec();
}
