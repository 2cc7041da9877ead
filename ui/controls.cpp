/*
 * Builds controls for windows laid out in design coordinates: the helpers name a widget and let
 * the caller's LayoutScale turn design numbers into pixels. Labels are sized by their text, panels
 * and output fields by a design rectangle. showWindow comes last, once a window is built.
 */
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

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const LayoutScale& scale,
                  int designX, int designY)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The font has to be set before adjustSize, which measures the text in it.
    label->setFont(font);
    scale.move(label, designX, designY);
    label->adjustSize();
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // No layout resizes these labels, so a longer text would otherwise be cut off at the old
    // width.
    label->adjustSize();
}

void placeControl(QWidget* control, const char* name, const LayoutScale& scale, int designX, int designY,
                  int designWidth, int designHeight)
{
    control->setObjectName(QString::fromLatin1(name));
    scale.place(control, designX, designY, designWidth, designHeight);
}

QWidget* makePanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                   int designWidth, int designHeight)
{
    auto* panel = new QWidget(parent);
    placeControl(panel, name, scale, designX, designY, designWidth, designHeight);
    return panel;
}

void showWindow(QWidget* window, Modality modality)
{
    // Closing deletes the window, so it must come from new, and no plain pointer to it may be used
    // afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (modality == Modality::Modal) {
        // Qt ignores a change of modality while a window is visible, so this precedes show().
        window->setWindowModality(Qt::ApplicationModal);
    }
    fitToScreen(window);
    window->show();
}

QLineEdit* makeOutputField(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                           int designWidth, int designHeight)
{
    auto* field = new QLineEdit(parent);
    placeControl(field, name, scale, designX, designY, designWidth, designHeight);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Disabling blocks the user's focus and typing, while setText from code still works.
    field->setEnabled(false);
    keepFiguresReadable(field);
    return field;
}

}  // namespace vantrelrec
