#pragma once

#include "ui/look/pictures.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantrelrec {

// Who funded the work behind the tool and who developed it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

private:
    PictureBox* pictureBox1;
    QLabel* label1;
    PictureBox* pictureBox2;
    QLabel* label2;
    QLabel* labelVersion;
    QPushButton* buttonClose;
};

}  // namespace vantrelrec
