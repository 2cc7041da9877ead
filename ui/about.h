/*
 * Declares a dialog whose constructor builds all of its content.
 */
#pragma once

#include <QDialog>

namespace vantrelrec {

class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
