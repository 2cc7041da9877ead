/*
 * Declares the dialog that shows an element's flow through recycling.
 */
#pragma once

#include <QDialog>

namespace vantrelrec {

class materflow : public QDialog {
    Q_OBJECT

public:
    explicit materflow(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
