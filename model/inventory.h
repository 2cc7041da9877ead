#pragma once

#include "model/cells.h"
#include "model/pack.h"
#include "model/state.h"

namespace vantrelrec {

// The battery window's fields as they stand when the user confirms.
struct BatteryFields {
    CellTexts cell;
    ModuleBlock module;
    PackBlock pack;
};

// The fields the battery window shows for a cell in a pack configuration.
BatteryFields batteryFields(const Cell& cell, const PackConfiguration& configuration);

// The state with no pack inventory: every element mass, battotal and total
// at 0; packmetal and the route choice as they were.
CalculationState withoutInventory(const CalculationState& before);

// The state after confirming a battery: the inventory is cleared, then every
// cell material is scaled to the cells of the pack, the module and pack
// materials summed over the modules, battotal and total written, all from
// the numbers the fields show. Al housing, Fe (LFP) and Ti (LTO) stay 0;
// packmetal and the route choice are those of `before`.
CalculationState confirmBattery(const CalculationState& before, const BatteryFields& fields,
                                const PackConfiguration& configuration);

}  // namespace vantrelrec
