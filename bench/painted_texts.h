#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

namespace bench {

// One run of text as a window painted it: where, in which font, what.
struct PaintedText {
    QPointF at;
    QString font;
    QString text;
};

// A window's size and every text it paints.
struct PaintedWindow {
    QSize size;
    QList<PaintedText> texts;
};

// What `window` paints now.
PaintedWindow paintedWindow(QWidget* window);

bool saveTexts(const PaintedWindow& window, const QString& file);
PaintedWindow loadTexts(const QString& file);

// A window with no controls, of the recorded window's size, that draws the
// recorded texts, each in its font and place, and nothing else.
class TextWindow : public QWidget {
public:
    explicit TextWindow(const PaintedWindow& painted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Text {
        QPointF at;
        QFont font;
        QString text;
    };
    QList<Text> texts_;
};

}  // namespace bench
