#include "ui/textbox.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vantrelrec {

namespace {

// Delivers the resize that Qt keeps for a hidden widget until it is shown.
void deliverHeldResize(QWidget* widget, QSize oldSize)
{
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        return;
    }
    QResizeEvent resize(widget->size(), oldSize);
    QCoreApplication::sendEvent(widget, &resize);
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) { setReadOnly(true); }

// The box breaks its lines whenever it or its viewport (whose resizes it
// takes as its own) is resized from another width.
void TextBox::takeHeldResizes(QSize oldSize, QSize oldViewportSize)
{
    deliverHeldResize(this, oldSize);
    deliverHeldResize(viewport(), oldViewportSize);
}

void TextBox::setWrappedText(const QString& text)
{
    // From no size at all, as Qt would deliver them at the showing.
    takeHeldResizes(QSize(), QSize());
    document()->setPlainText(text);
}

void TextBox::fitHeightToLines(int minimumHeight)
{
    const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document()->documentLayout());
    double linesHeight = 0.0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QTextLayout* lines = block.layout();
        for (int line = 0; line < lines->lineCount(); ++line) {
            linesHeight += lines->lineAt(line).height();
        }
    }
    const QSize before = size();
    const QSize viewportBefore = viewport()->size();
    resize(width(), std::max(minimumHeight, static_cast<int>(std::ceil(linesHeight))));
    takeHeldResizes(before, viewportBefore);
}

}  // namespace vantrelrec
