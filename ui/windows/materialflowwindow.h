#pragma once

#include "model/flow.h"
#include "model/scenario.h"
#include "ui/desktop/scaling.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace vantrelrec {

// The flow of one element at a time through the steps of the route: green
// what goes on to the next step, blue what a step recycles, red what it
// loses.
class MaterialFlowWindow : public QDialog {
    Q_OBJECT

public:
    // The flow window of `scenario`, the one of the results window that
    // opens it.
    explicit MaterialFlowWindow(const Scenario& scenario, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // Shows the flow of the element in the grid's current row.
    void showSelectedElement();
    // The shown element's flow rows, or its whole table with the scenario
    // and the headings, to the clipboard.
    void copyShownFlow();
    void copyShownFlowTable();
    void exportCsv();

private:
    // Lists every element with a mass.
    void listElements();
    // Shows the route's step panels side by side and hides the others.
    void placeSteps();
    // Fills the mass boxes of the shown steps.
    void showBoxes(const MaterialFlow& flow);
    // Fills the percentage labels of the shown steps.
    void showPercentages(const MaterialFlow& flow);
    // Tells screen readers the flow of `element` that the diagram shows.
    void describeFlow(int element, const MaterialFlow& flow);

    // The box and percentage label of one flow quantity.
    struct FlowOutput {
        QLineEdit* box = nullptr;
        QLabel* percent = nullptr;
    };

    const LayoutScale scale;
    const Scenario scenario;
    // The element of each grid row.
    const std::vector<int> listed;

    QTableWidget* elementGrid;
    // Both copy the shown element's flow; they act once one is shown.
    QAction* copyAction;
    QAction* copyTableAction;
    // The drawing area of the legend, the input and the steps.
    QWidget* diagram;

    // By FlowPanel and by FlowQuantity.
    std::array<QWidget*, flowPanelCount> steps{};
    std::array<FlowOutput, flowQuantityCount> outputs{};
    // The element the diagram shows and its flow, for copying.
    int shownElement = 0;
    std::optional<MaterialFlow> shownFlow;
    // The first row is selected once, when the window first appears.
    bool firstShown = false;
};

}  // namespace vantrelrec
