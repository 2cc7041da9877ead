#include "ui/desktop/startup.h"

#include "ui/desktop/firstpaint.h"
#include "ui/desktop/screenfit.h"
#include "ui/look/marks.h"

#include <QApplication>
#include <QWidget>
#include <QLocale>
#include <QThreadPool>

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
    // Qt's raster engine splits a large fill or picture over the shared pool,
    // one thread per core, which it must start first. The tool's windows are
    // small; one helper paints them sooner. The tool itself runs nothing on
    // the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Lets the desktop match the running window to its menu entry.
    QApplication::setDesktopFileName(QStringLiteral("example.vantrel_recycling.vantrelrec"));
}

void showMainMenu(QWidget& menu)
{
    fitToScreen(&menu);
    menu.show();
}

void setIconAfterFirstPaint(QWidget* window)
{
    afterFirstPaint(window, [] { QApplication::setWindowIcon(applicationIcon()); });
}

}  // namespace vantrelrec
