#pragma once

#include "model/recovery.h"

#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vantrelrec {

// The recycling results: one row per element or component of the pack and
// the totals on both bases, computed once from the state at creation.
class result : public QWidget {
    Q_OBJECT

public:
    explicit result(QWidget* parent = nullptr);

    // The figures of one basis: its two totals and its rate.
    struct BasisTotals {
        QLineEdit* initial = nullptr;
        QLineEdit* recycled = nullptr;
        QLabel* rate = nullptr;
    };

private slots:
    void btn_materflow_Click();
    void copyToolStripMenuItem_Click();
    void copyTableToolStripMenuItem_Click();
    void dataGridView1_SelectionChanged();

private:
    // Fills the grid, the totals and iRowRes from the current state.
    void checkelevalue();

    // What checkelevalue showed, for copying.
    Recovery shownRecovery;

    QTableWidget* dataGridView1;
    QAction* copyToolStripMenuItem;
    QAction* copyTableToolStripMenuItem;
    // The whole pack, then the regulation's basis.
    std::array<BasisTotals, 2> totals;
    QPushButton* btn_materflow;
};

}  // namespace vantrelrec
