#include "ui/controls.h"

#include "ui/readability.h"
#include "ui/scaling.h"
#include "ui/screenfit.h"

#include <QLabel>
#include <QLineEdit>

namespace vantrelrec {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                  int designY)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    scale.move(label, designX, designY);
    label->adjustSize();
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

QWidget* makePanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                   int designWidth, int designHeight)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    scale.place(panel, designX, designY, designWidth, designHeight);
    return panel;
}

void showModal(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    fitToScreen(window);
    window->show();
}

QLineEdit* makeOutputField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setEnabled(false);
    keepFiguresReadable(field);
    return field;
}

}  // namespace vantrelrec
