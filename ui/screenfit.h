#pragma once

class QWidget;

namespace vantrelrec {

// Readies a freshly built window to open on its screen. A window that fits
// the screen's available area is left exactly as it is. A larger one keeps
// its layout scale, but opens no larger than that area and on it, with its
// content in a scroll area that brings every control the keyboard focuses
// into view.
void fitToScreen(QWidget* window);

}  // namespace vantrelrec
