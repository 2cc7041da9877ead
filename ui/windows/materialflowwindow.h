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
class QPushButton;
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
    void dataGridView1_SelectionChanged();
    void copyToolStripMenuItem_Click();
    void copyTableToolStripMenuItem_Click();
    void btn_exportCsv_Click();

private:
    // Lists every element with a mass.
    void setelement();
    // Shows the route's step panels side by side and hides the others.
    void setprocess();
    // Fills the boxes of the shown steps.
    void indexchange(const MaterialFlow& flow);
    // Fills the percentage labels of the shown steps.
    void addlabel(const MaterialFlow& flow);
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

    QLabel* label17;
    QLabel* labelScenario;
    QTableWidget* dataGridView1;
    QAction* copyToolStripMenuItem;
    QAction* copyTableToolStripMenuItem;
    QPushButton* btn_exportCsv;
    QWidget* panel1;
    QLabel* label6;
    QLabel* label3;
    QLabel* label4;
    QLabel* label5;
    QWidget* panel2;
    QLabel* label2;
    QLineEdit* textBoxinput;
    QLabel* label1;
    QWidget* panelDismantle;
    QWidget* panelThermal;
    QWidget* panelMechanical;
    QWidget* panelPyro;
    QWidget* panelnmHydro;
    QWidget* panelmHydro;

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
