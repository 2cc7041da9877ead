#pragma once

#include "ui/look/contrast.h"

#include <QColor>

class QWidget;

namespace vantrelrec {

// Black or white, whichever stands out more from `background`.
QColor fixedTextOn(const QColor& background);

// Gives `widget` a fixed background colour and the text colour that stays
// readable on it whatever the desktop's palette.
void setFixedBackground(QWidget* widget, const QColor& background);

}  // namespace vantrelrec
