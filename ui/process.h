#pragma once

#include <QDialog>

namespace vantrelrec {

class process : public QDialog {
    Q_OBJECT

public:
    explicit process(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
