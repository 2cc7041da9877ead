#pragma once

#include "model/cells.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/scenario.h"
#include "ui/desktop/scaling.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantrelrec {

// Cell, module and pack of the Vantrel pack: the user picks a cell and a
// vehicle configuration and confirms the pack with "Ok". What the window
// shows stays its own until then.
class BatteryWindow : public QDialog {
    Q_OBJECT

public:
    // Opens on the confirmed pack's cell and configuration, or on the first
    // of each when none is confirmed yet.
    explicit BatteryWindow(const std::optional<ConfirmedPack>& confirmed, QWidget* parent = nullptr);

signals:
    void packConfirmed(const vantrelrec::ConfirmedPack& pack);

private slots:
    // A cell or configuration button reports a change of its check.
    void cellChosen(bool checked);
    void configurationChosen(bool checked);
    void confirmChosenPack();

private:
    static constexpr std::size_t blockFieldCount = 7;

    // Measured once: the font does not change while the window is open.
    const LayoutScale scale;

    // Shows the fields of the chosen cell in the chosen configuration.
    void showChosenPack();
    void showModuleCountCaption(const PackConfiguration& configuration);
    std::size_t chosenCell() const;
    std::size_t chosenConfiguration() const;

    // In the order of the cell catalogue and of the pack configurations.
    std::array<QRadioButton*, cellCount> cellButtons;
    std::array<QRadioButton*, packConfigurationCount> configurationButtons;

    // The composition fields and their weight percentages, by CellField.
    std::array<QLineEdit*, cellFieldCount> cellFields;
    std::array<QLabel*, cellFieldCount> percentageLabels;
    // The module and pack blocks, top to bottom.
    std::array<QLineEdit*, blockFieldCount> moduleFields;
    std::array<QLineEdit*, blockFieldCount> packFields;
    QLabel* moduleCountLabel;
};

}  // namespace vantrelrec
