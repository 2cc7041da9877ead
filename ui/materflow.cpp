#include "ui/materflow.h"

#include "ui/scaling.h"

namespace vantrelrec {

materflow::materflow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("materflow"));
    setWindowTitle(QStringLiteral("Detailed materail flow"));
    resize(LayoutScale::application().size(1384, 556));
}

}  // namespace vantrelrec
