#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QLabel;

namespace vantrelrec {

// The text of a number as every window shows it.
QString numberQText(double value);

// The number a shown text denotes (0 for a text that is no number, which the
// windows never show).
double shownQNumber(const QString& text);

QString toQString(std::string_view text);

// A text resource as stored, lines separated by CR LF.
QString resourceText(const QString& path);

// `text` with its CR LF line ends as the line feeds that Qt's text boxes
// break on.
QString withLineFeeds(QString text);

// The fonts the windows were designed with, each followed by what serves on
// desktops that lack the original.
QFont sansSerifFont(double pointSize);  // "Microsoft Sans Serif", else the desktop's sans-serif
QFont narrowFont(double pointSize);     // "Arial Narrow", else a condensed sans-serif that Debian ships

// The narrow face the windows ask for: the first of those that is installed,
// "Arial Narrow" where none is.
QString narrowFace();

// A heading in the designed sans-serif: bold, italic or underlined as asked.
QFont headingFont(double pointSize, bool italic, bool underlined);

// The heading font of the step labels: narrow, bold, italic, 14.25 pt.
QFont stepLabelFont(bool underlined);

// `text` without the blanks that end its lines; the line breaks stay.
QString withoutTrailingBlanks(const QString& text);

// Paints the plain text of `label` without the blanks that end its lines,
// so that an underlined font underlines its words and not the blank after
// them; the label's text, size and frame stay as they are.
void underlineWordsOnly(QLabel* label);

}  // namespace vantrelrec
