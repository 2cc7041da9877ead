#include "ui/look/readability.h"

#include <QWidget>

namespace vantrelrec {

QColor fixedTextOn(const QColor& background)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setFixedBackground(QWidget* widget, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    const QColor text = fixedTextOn(background);
    palette.setColor(QPalette::WindowText, text);
    // Some styles draw group titles and button labels in these roles; greyed
    // ones stay the desktop's greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace vantrelrec
