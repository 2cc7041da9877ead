#pragma once

class QGroupBox;

namespace vantrelrec {

// Keeps the title of `group` clear of the frame's corners and of the window's
// edge: the desktop style sets it flush with the side it is aligned to.
void insetTitle(QGroupBox* group);

}  // namespace vantrelrec
