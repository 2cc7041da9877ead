#pragma once

#include "model/recovery.h"
#include "model/scenario.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vantrelrec {

// The recycling results of one scenario: one row per element or component
// of the pack and the totals on both bases. The window keeps its scenario
// and hands it to every flow window it opens.
class ResultsWindow : public QWidget {
    Q_OBJECT

public:
    explicit ResultsWindow(const Scenario& scenario, QWidget* parent = nullptr);

private slots:
    void btn_materflow_Click();
    void btn_compare_Click();
    void copyToolStripMenuItem_Click();
    void copyTableToolStripMenuItem_Click();
    void dataGridView1_SelectionChanged();
    void btn_saveReport_Click();
    void btn_print_Click();
    void btn_exportCsv_Click();

private:
    // Fills the grid and the totals.
    void showRecovery();

    const Scenario scenario;
    const Recovery shownRecovery;

    QTableWidget* dataGridView1;
    QAction* copyToolStripMenuItem;
    QAction* copyTableToolStripMenuItem;
    QLabel* label3;
    QLabel* label17;
    QLineEdit* textBoxIniweight;
    QLabel* label25;
    QLineEdit* textBoxRecweight;
    QLabel* labelRE;
    QLabel* label1;
    QLabel* label4;
    QLineEdit* textBoxIniweightEC;
    QLabel* label2;
    QLineEdit* textBoxrecycledEC;
    QLabel* labelREEC;
    QPushButton* btn_materflow;
    QPushButton* btn_compare;
    QPushButton* btn_saveReport;
    QPushButton* btn_print;
    QPushButton* btn_exportCsv;
    QLabel* labelScenario;
};

}  // namespace vantrelrec
