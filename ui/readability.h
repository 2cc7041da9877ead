#pragma once

#include "ui/contrast.h"

#include <QColor>

class QLineEdit;
class QWidget;

namespace vantrelrec {

// Black or white, whichever stands out more from `background`.
QColor fixedTextOn(const QColor& background);

// The greyed text colour of an output field: as close to the palette's greyed
// text as the figures allow, dark or light enough to read on `background`.
QColor figureTextOn(const QColor& background, const QColor& greyed, const QColor& normal);

// Keeps the figures of an output field readable while the field stays
// disabled, under the palette it has now and under every later one.
void keepFiguresReadable(QLineEdit* field);

// Gives `widget` a fixed background colour and the text colour that stays
// readable on it whatever the desktop's palette.
void setFixedBackground(QWidget* widget, const QColor& background);

}  // namespace vantrelrec
