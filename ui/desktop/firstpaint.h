#pragma once

#include <functional>

class QWidget;

namespace vantrelrec {

// Runs `then` once, as soon as the event loop is free again after `window`
// has painted for the first time: what the first picture on screen does
// not need waits until it is there.
void afterFirstPaint(QWidget* window, std::function<void()> then);

}  // namespace vantrelrec
