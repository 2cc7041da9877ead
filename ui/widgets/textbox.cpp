/*
 * Delays the layout of a text until the box is visible. setWrappedText stores the text, and
 * takeText moves it into the document, either at once or from showEvent. Meanwhile holdsText_
 * tells whether the held text or the document is current.
 */
#include "ui/widgets/textbox.h"

#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrelrec {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) { setReadOnly(true); }

void TextBox::setWrappedText(const QString& text)
{
    // A second text set while hidden replaces the first, which is then never laid out.
    heldText_ = text;
    holdsText_ = true;
    if (isVisible()) {
        takeText();
    }
}

void TextBox::fitHeightToLines(int minimumHeight)
{
    minimumHeight_ = minimumHeight;
    if (!holdsText_) {
        fitHeight();
    }
}

QString TextBox::wrappedText() const { return holdsText_ ? heldText_ : document()->toPlainText(); }

void TextBox::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    // By now the box and its viewport have taken their sizes.
    if (holdsText_) {
        takeText();
    }
}

void TextBox::takeText()
{
    document()->setPlainText(heldText_);
    heldText_.clear();
    holdsText_ = false;
    if (minimumHeight_ >= 0) {
        fitHeight();
    }
}

void TextBox::fitHeight()
{
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document()->documentLayout());
    double linesHeight = 0.0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Blocks are laid out lazily; one not yet laid out would count no lines.
        layout->ensureBlockLayout(block);
        const QTextLayout* lines = block.layout();
        for (int line = 0; line < lines->lineCount(); ++line) {
            linesHeight += lines->lineAt(line).height();
        }
    }
    // Rounds up so that the last line is not cut: 43.2 becomes 44.
    resize(width(), std::max(minimumHeight_, static_cast<int>(std::ceil(linesHeight))));
}

}  // namespace vantrelrec
