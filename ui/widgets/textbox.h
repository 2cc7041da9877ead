#pragma once

#include <QPlainTextEdit>

namespace vantrelrec {

// A read-only plain-text box whose text is broken into lines once, for the
// width it shows it at. Qt holds back the resizes of a box sized while
// hidden until the box shows, and a box told of its width then breaks every
// line anew, shaping the whole text again; so a hidden box keeps its text
// and takes it in when it shows, its width known.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);

    // Shows `text` with its lines broken for the box's width: at once in a
    // box on the screen, else when it shows. The text goes straight into the
    // document: the box's own setPlainText lays it out once more to bring
    // into view a cursor that a read-only box never shows.
    void setWrappedText(const QString& text);

    // Grows the box to the height of its lines, at least `minimumHeight`;
    // the lines stay as they are broken. A hidden box grows when it shows.
    void fitHeightToLines(int minimumHeight);

    // The text the box shows, or will when it shows.
    QString wrappedText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeText();
    void fitHeight();

    QString heldText_;
    bool holdsText_ = false;
    int minimumHeight_ = -1;  // none asked
};

}  // namespace vantrelrec
