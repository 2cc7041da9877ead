/*
 * Names, titles and sizes a dialog, the size scaled by the application's LayoutScale.
 */
#include "ui/guide.h"

#include "ui/scaling.h"

namespace vantrelrec {

guide::guide(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("guide"));
    setWindowTitle(QStringLiteral("guide"));
    resize(LayoutScale::application().size(684, 561));
}

}  // namespace vantrelrec
