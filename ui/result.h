#pragma once

#include <QWidget>

namespace vantrelrec {

class result : public QWidget {
    Q_OBJECT

public:
    explicit result(QWidget* parent = nullptr);
};

}  // namespace vantrelrec
