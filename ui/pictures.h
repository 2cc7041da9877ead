#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace vantrelrec {

// A picture box of `size` pixels showing the picture `resource` shrunk or
// grown to fit, its proportions kept, centred; no tab stop.
QLabel* makePicture(QWidget* parent, const char* name, const QString& resource, QSize size);

}  // namespace vantrelrec
