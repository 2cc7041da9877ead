#pragma once

class QSize;
class QWidget;

namespace vantrelrec {

// Readies a freshly built window to open on its screen's available area.
// A window with an opener on screen opens a step down and to the right of
// it, or of the window already open there, the cascade starting again at the
// area's edge where it would leave the area. A window larger than the area,
// even at the smallest layout scale (`LayoutScale::forWindow`), opens no
// larger than the area, with its content in a scroll area that brings every
// control the keyboard focuses into view.
void fitToScreen(QWidget* window);

// The room the available area of the screen `window` opens on leaves for
// its content, inside the window manager's frame.
QSize roomOnScreen(const QWidget* window);

}  // namespace vantrelrec
