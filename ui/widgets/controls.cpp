/*
 * Builds and sizes the small controls that windows are put together from, turning design
 * coordinates into pixels through the layout scale. The makers create a control as a child of the
 * given parent, which owns it from then on, name it and place it. Labels take their size from
 * their text, measured once where the text is simple and left to Qt otherwise, so a label's text
 * is best changed through the setter here, which measures it again.
 */
#include "ui/widgets/controls.h"

#include "ui/desktop/scaling.h"
#include "ui/desktop/screenfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>

namespace vantrelrec {

namespace {

// The width and height a label measures an unwrapped text in.
constexpr int unboundedTextWidth = 2000;

}  // namespace

void fitToText(QLabel* label)
{
    const bool plainText = label->textFormat() == Qt::PlainText
                           || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
    // The single measurement knows nothing of rich text, wrapping, frames, margins or indents, so
    // labels with these go Qt's own way. A negative indent, QLabel's default, adds nothing to a
    // label without a frame and may pass.
    if (!plainText || label->wordWrap() || label->frameWidth() != 0 || label->margin() != 0 || label->indent() > 0
        || label->buddy()) {
        label->adjustSize();
        return;
    }
    // A minimum size set on the label still holds, as resizing to the hint would keep it.
    label->resize(oneLineTextSize(label).expandedTo(label->minimumSize()));
}

QSize oneLineTextSize(const QLabel* label)
{
    // Polishing can change the font, for instance through a style sheet, so it has to come before
    // the measuring.
    label->ensurePolished();
    const QMargins margins = label->contentsMargins();
    const Qt::LayoutDirection direction = label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // Only the centring bits are cleared: centred text would be placed in the middle of the huge
    // measuring rectangle.
    int flags =
        (int(QStyle::visualAlignment(direction, label->alignment())) & ~int(Qt::AlignCenter)) | Qt::TextExpandTabs;
    if (label->buddy()) {
        flags |= Qt::TextShowMnemonic;
    }
    const int width = unboundedTextWidth - margins.left() - margins.right();
    const QRect text = label->fontMetrics().boundingRect(0, 0, width, unboundedTextWidth, flags, label->text());
    return text.size().grownBy(margins);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                  int designY)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    scale.move(label, designX, designY);
    fitToText(label);
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const LayoutScale& scale,
                  int designX, int designY)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // The font has to be set before the label is fitted, since the fit measures with it.
    label->setFont(scale.font(font));
    scale.move(label, designX, designY);
    fitToText(label);
    return label;
}

void setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    fitToText(label);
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
    // The window deletes itself on closing, so it must have been created with new, and pointers to
    // it must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (modality == Modality::Modal) {
        // Modality has to be set before the window is shown; on a visible window Qt does not apply
        // it until the window is hidden and shown again.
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
    // A figure to read, select and copy, not to edit; a click focuses it for
    // copying, Tab goes past it.
    field->setReadOnly(true);
    // Set explicitly because a line edit otherwise takes focus by Tab as well, even when
    // read-only.
    field->setFocusPolicy(Qt::ClickFocus);
    // On the face of what it sits on, without an input's frame or base; its
    // text is the palette's, which reads on that face.
    field->setFrame(false);
    // A changed copy of the field's palette: only the base becomes transparent, and only for this
    // field.
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

}  // namespace vantrelrec
