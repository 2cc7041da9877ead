#pragma once

#include "ui/desktop/scaling.h"

#include <QSize>
#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace vantrelrec {

// A label sized to its text, at its design position.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                  int designY);

// A label in `font`, sized to its text, at its design position.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const LayoutScale& scale,
                  int designX, int designY);

// Sizes `label` to its text, as its size hint asks.
void fitToText(QLabel* label);

// The size a plain one-line label takes for its text and margins, from a
// single layout of the text: QLabel's own hint lays it out three times over
// (for its preferred, its lowest and its narrowest size), each time shaping
// every run anew. Alignment is measured from the top left, tabs expanded and
// a buddy's mnemonic left out, as the hint measures them.
QSize oneLineTextSize(const QLabel* label);

// Shows `text` in `label` and sizes the label to it.
void setLabelText(QLabel* label, const QString& text);

// Names a freshly built control and places it at its design rectangle.
void placeControl(QWidget* control, const char* name, const LayoutScale& scale, int designX, int designY,
                  int designWidth, int designHeight);

// A plain panel at its design rectangle.
QWidget* makePanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                   int designWidth, int designHeight);

// A push, radio or check button. Without a design size it is sized to its
// text at its design position; with one it fills its design rectangle.
template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                   int designY)
{
    auto* button = new Button(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->adjustSize();
    scale.move(button, designX, designY);
    return button;
}

template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                   int designY, int designWidth, int designHeight)
{
    auto* button = new Button(text, parent);
    placeControl(button, name, scale, designX, designY, designWidth, designHeight);
    return button;
}

enum class Modality { Modal, Modeless };

// Shows a freshly built window over its opener, on its screen, and deletes it
// when it closes. A modal one blocks every other window of the tool until it
// goes.
void showWindow(QWidget* window, Modality modality);

inline void showModal(QWidget* window) { showWindow(window, Modality::Modal); }

// An output field at its design rectangle: read-only, its figure at the
// right, to be selected and copied; outside the Tab chain, and on the face
// of what it sits on rather than looking like an input.
QLineEdit* makeOutputField(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                           int designWidth, int designHeight);

}  // namespace vantrelrec
