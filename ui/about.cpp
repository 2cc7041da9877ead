#include "ui/about.h"

#include "ui/scaling.h"

namespace vantrelrec {

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    resize(LayoutScale::application().size(503, 288));
}

}  // namespace vantrelrec
