#include "ui/look/grouptitles.h"

#include <QApplication>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace vantrelrec {

namespace {

// The desktop's style in every respect but where a group box's title stands.
class InsetTitleStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && (part == SC_GroupBoxLabel || part == SC_GroupBoxCheckBox)) {
            // Half a line of the title's font, so that the gap grows with it.
            const int inset = option->fontMetrics.height() / 2;
            const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            const bool right = group && (group->textAlignment & Qt::AlignRight);
            rect.translate(right ? -inset : inset, 0);
        }
        return rect;
    }
};

}  // namespace

void insetTitle(QGroupBox* group)
{
    // One style for the whole run, following the application's own.
    static InsetTitleStyle* const style = [] {
        auto* made = new InsetTitleStyle;
        made->setParent(qApp);
        return made;
    }();
    group->setStyle(style);
}

}  // namespace vantrelrec
