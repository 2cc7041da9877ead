#pragma once

#include "model/comparison.h"
#include "model/scenario.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace vantrelrec {

class ProcessGrid;
class RecoveryChart;

// The four accepted processes side by side for one pack: the figures of a
// results window for each, a chart of their recovery rates, and the EU
// Battery Regulation's targets held against them. The slag choice and the
// dismantling level are chosen in the window; the pack is the one it opened
// on.
class RouteComparisonWindow : public QWidget {
    Q_OBJECT

public:
    RouteComparisonWindow(const ConfirmedPack& pack, bool slagToMineralHydro, DismantlingLevel dismantling,
                          QWidget* parent = nullptr);

    const RouteComparison& comparison() const { return shown; }

    // Writes the chart to `path`, as SVG for a name ending in ".svg" and as
    // PNG otherwise, whole or not at all; says why when it cannot.
    bool saveChart(const QString& path);

private slots:
    void choiceChanged();
    void copySelectedRows();
    void copyWholeTable();
    void openSaveDialog();
    void saveReport();
    void exportCsv();

private:
    void buildFiguresGrid();
    void showComparison();
    void showFigures();
    void showTargets();

    RouteComparison shown;

    QLabel* packLabel;
    QCheckBox* slagBox;
    QComboBox* dismantlingChoice;
    QWidget* figuresPage;
    // Built when its page is first opened.
    ProcessGrid* comparisonGrid = nullptr;
    RecoveryChart* recoveryChart;
    ProcessGrid* targetsGrid;
};

}  // namespace vantrelrec
