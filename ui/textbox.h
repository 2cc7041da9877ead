#pragma once

#include <QPlainTextEdit>

namespace vantrelrec {

// A read-only plain-text box whose text is broken into lines once, for the
// width it shows it at. Qt holds back the resizes of a box sized while
// hidden until the box is shown, and then breaks every line anew, shaping
// the whole text again; this box takes its resizes at once.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);

    // Shows `text` with its lines broken for the box's present size. The
    // text goes straight into the document: the box's own setPlainText lays
    // it out once more to bring into view a cursor that a read-only box
    // never shows.
    void setWrappedText(const QString& text);

    // Grows the box to the height of its lines, at least `minimumHeight`;
    // the lines stay as they are broken.
    void fitHeightToLines(int minimumHeight);

private:
    void takeHeldResizes(QSize oldSize, QSize oldViewportSize);
};

}  // namespace vantrelrec
