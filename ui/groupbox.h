#pragma once

#include <QGroupBox>

namespace vantrelrec {

// A group box that, under Qt 6.4's Fusion style, draws the style's frame
// from the frame picture built into the program as its pixels. Fusion itself
// decodes that picture from Qt's resources the first time a group box
// paints, after loading every installed image-format plugin to ask whether
// it reads it.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    GroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrelrec
