#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace vantrelrec {

class LayoutScale;

// A label sized to its text, at its design position.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale, int designX,
                  int designY);

// Shows `text` in `label` and sizes the label to it.
void setLabelText(QLabel* label, const QString& text);

// A plain panel at its design rectangle.
QWidget* makePanel(QWidget* parent, const char* name, const LayoutScale& scale, int designX, int designY,
                   int designWidth, int designHeight);

// Shows a freshly built window over its opener: it blocks every other window
// of the tool until it goes, and is deleted then. It opens on its screen.
void showModal(QWidget* window);

// An output field: greyed, never focused or edited, its number at the right
// and readable.
// The caller places it.
QLineEdit* makeOutputField(QWidget* parent, const char* name);

}  // namespace vantrelrec
