#pragma once

#include <QDialog>

namespace vantrelrec {

// Who funded the work behind the tool and who developed it.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
