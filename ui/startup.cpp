#include "ui/startup.h"

#include "ui/marks.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <clocale>

namespace vantrelrec {

namespace {

// Watches one window for its first paint, then sets the application icon
// right after it and goes.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(applicationIcon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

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
    QApplication::setDesktopFileName(QStringLiteral("example.vantrel_recycling.vantrelrec"));
}

void setIconAfterFirstPaint(QWidget* window) { window->installEventFilter(new IconAfterFirstPaint(window)); }

}  // namespace vantrelrec
