#pragma once

#include <QLabel>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace vantrelrec {

// The height a rich-text document gives one line in `font`: whole pixels,
// its leading included.
int documentLineHeight(const QFont& font);

// A note of plain lines whose last line ends in a link, such as a mail
// address: the link in the palette's link colour, underlined, opened by the
// desktop when clicked. Painted line by line in one font, so that opening it
// lays out no document; its text is the note as read, for screen readers
// and for copying.
class LinkNote : public QLabel {
    Q_OBJECT

public:
    // `lines` are shown as they stand; `link` follows the last of them.
    LinkNote(QWidget* parent, const char* name, const QStringList& lines, const QString& link, const QUrl& target);

    // The note's size in its font: its widest line, and whole-pixel lines.
    QSize noteSize() const;

    // Where the link stands in the note.
    QRectF linkArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int lineHeight() const;

    QStringList lines_;
    QString link_;
    QUrl target_;
};

}  // namespace vantrelrec
