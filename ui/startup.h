#pragma once

class QApplication;

namespace vantrelrec {

// Fixes the number convention of the whole process to en-US with a point as
// decimal separator, whatever the desktop's regional settings. Call it once
// the application object exists and before any window is built: the
// application object takes the desktop's locale for the C library.
void applyNumberCulture();

// What the entry point does before the main menu: the number convention and
// the application's icon.
void prepareApplication(QApplication& application);

}  // namespace vantrelrec
