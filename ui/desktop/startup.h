#pragma once

class QWidget;

namespace vantrelrec {

// Fixes the number convention of the whole process to en-US with a point as
// decimal separator, whatever the desktop's regional settings. Call it once
// the application object exists and before any window is built: the
// application object takes the desktop's locale for the C library.
void applyNumberCulture();

// What the entry point does once the application object exists and before
// the main menu: the number convention, and the name of the desktop entry
// that gives the running window its menu name and icon.
void prepareApplication();

// Readies the main menu for its screen and shows it: the tool's start once
// the menu is built, for the entry point and for whatever measures or checks
// that start.
void showMainMenu(QWidget& menu);

// Gives every window of the tool its icon once `window` has painted for the
// first time, so that the first picture on screen does not wait for it.
void setIconAfterFirstPaint(QWidget* window);

}  // namespace vantrelrec
