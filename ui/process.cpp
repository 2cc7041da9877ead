#include "ui/process.h"

#include "ui/scaling.h"

namespace vantrelrec {

process::process(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("process"));
    setWindowTitle(QStringLiteral("Recycling process selection"));
    resize(LayoutScale::application().size(1177, 425));
}

}  // namespace vantrelrec
