/*
 * Declares a QDialog subclass that the main menu opens modally.
 */
#pragma once

#include <QDialog>

namespace vantrelrec {

class guide : public QDialog {
    Q_OBJECT

public:
    explicit guide(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
