#include "ui/result.h"

#include "ui/scaling.h"

namespace vantrelrec {

result::result(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("result"));
    setWindowTitle(QStringLiteral("Recycling results"));
    resize(LayoutScale::application().size(411, 602));
}

}  // namespace vantrelrec
