#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vantrelrec {

// `text` as one spoken line: its line breaks and runs of blanks become one
// blank each.
QString spokenText(const QString& text);

// `text` with its first letter in capitals, for a name that starts a phrase.
QString capitalised(QString text);

// A label that shows a figure reads to a screen reader as `pattern`, in
// which %1 stands for the figure as shown ("Cobalt: %1 of the cell weight");
// the name follows every later change of the figure.
void nameFigure(QLabel* label, const QString& pattern);

// A widget that paints a picture reads to a screen reader as a graphic
// named `name`, whether or not its picture has been drawn yet.
void namePicture(QWidget* picture, const QString& name);

}  // namespace vantrelrec
