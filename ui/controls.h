#pragma once

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace vantrelrec {

class LayoutScale;

// A label sized to its text, at its design position.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                  int designY);

// A label in `font`, sized to its text, at its design position.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, const LayoutScale& scale,
                  int designX, int designY);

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
                   int designY);
template <typename Button>
Button* makeButton(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                   int designY, int designWidth, int designHeight);

// Shows a freshly built window over its opener: it blocks every other window
// of the tool until it goes, and is deleted then. It opens on its screen.
void showModal(QWidget* window);

// An output field at its design rectangle: greyed, never focused or edited,
// its number at the right and readable.
QLineEdit* makeOutputField(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                           int designWidth, int designHeight);

}  // namespace vantrelrec
