#pragma once

#include "ui/desktop/scaling.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

class QScrollBar;
class QWheelEvent;

namespace vantrelrec {

// How far the page stands above its resting place, in design pixels, at the
// scroll value `value`: the reachable values 0..91 spread over the 1200
// pixels by which the page is taller than the window.
std::int16_t contentOffset(int value);

// The design size of the box that shows screenshot `number` (1 to 5).
QSize guidePictureBox(int number);

// Text `number` (1 to 5) of the guide page as stored, lines separated by
// CR LF.
QString guideText(int number);

// A fixed page of explanations and screenshots of the tool's own windows,
// taller than the window and moved up and down by a scroll bar.
class GuideWindow : public QDialog {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;

private slots:
    // Moves the page to the place of scroll value `value`.
    void turnPage(int value);

private:
    // A content control and its top-left corner at scroll value 0.
    struct PagePlace {
        QWidget* control;
        QPoint base;
    };

    // Moves `control` to its resting place and remembers that place.
    void putOnPage(QWidget* control, int baseX, int baseY);

    const LayoutScale scale;
    // The page and the scroll bar on it that moves its content.
    QWidget* pageArea;
    QScrollBar* pageScrollBar;
    // Every content control of the page, for moving it.
    QList<PagePlace> page;
    // The offset the page stands at now, in design pixels.
    int shownOffset = 0;
};

}  // namespace vantrelrec
