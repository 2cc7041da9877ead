#include "ui/startup.h"

#include <QGuiApplication>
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

void prepareApplication()
{
    applyNumberCulture();
    // Lets the desktop match the running window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vantrel_recycling.vantrelrec"));
}

}  // namespace vantrelrec
