/*
 * Sets up an empty dialog: a name, a title and a size scaled from 822 by 622.
 */
#include "ui/battery.h"

#include "ui/scaling.h"

namespace vantrelrec {

battery::battery(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("battery"));
    setWindowTitle(QStringLiteral("battery selection and battery pack materials"));
    resize(LayoutScale::application().size(822, 622));
}

}  // namespace vantrelrec
