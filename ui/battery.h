/*
 * Declares a dialog that adds only a constructor to QDialog.
 */
#pragma once

#include <QDialog>

namespace vantrelrec {

class battery : public QDialog {
    Q_OBJECT

public:
    explicit battery(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
