#pragma once

#include "model/recovery.h"
#include "model/scenario.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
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
    void openMaterialFlow();
    void openComparison();
    void copySelectedRows();
    void copyWholeTable();
    void enableRowCopy();
    void saveReport();
    void printReport();
    void exportCsv();

private:
    // Fills the grid and the totals.
    void showRecovery();

    const Scenario scenario;
    const Recovery shownRecovery;

    QTableWidget* grid;
    // "Copy" acts on a selection only.
    QAction* copyAction;
    // The initial and recycled totals and the rate, on each basis.
    QLineEdit* wholePackInitialBox;
    QLineEdit* wholePackRecycledBox;
    QLabel* wholePackRateLabel;
    QLineEdit* regulationInitialBox;
    QLineEdit* regulationRecycledBox;
    QLabel* regulationRateLabel;
};

}  // namespace vantrelrec
