#include "ui/startup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <clocale>

namespace vantrelrec {

void applyNumberCulture()
{
    std::setlocale(LC_NUMERIC, "C");
    // The plain culture, without the user's own overrides of it.
    QLocale culture(QLocale::English, QLocale::UnitedStates);
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(culture);
}

void prepareApplication(QApplication& application)
{
    applyNumberCulture();
    application.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the running window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vantrel_recycling.vantrelrec"));
}

}  // namespace vantrelrec
