#pragma once

#include <cstddef>

#include "model/cells.h"
#include "model/pack.h"
#include "model/scenario.h"

namespace vantrelrec {

// The battery window's fields for a cell in a pack configuration.
struct BatteryFields {
    CellTexts cell;
    // The weight percentage of each cell field, by CellField.
    std::array<std::string, cellFieldCount> percentages;
    ModuleBlock module;
    PackBlock pack;
};

// The fields the battery window shows for a cell in a pack configuration.
BatteryFields batteryFields(const Cell& cell, const PackConfiguration& configuration);

// The pack that confirming cell `cell` of the catalogue in configuration
// `configuration` gives. Every cell material is scaled to the cells of the
// pack, the module and pack materials summed over the modules, and both
// totals taken, all from the numbers the battery window's fields show. Al
// housing, Fe (LFP) and Ti (LTO) stay 0.
ConfirmedPack confirmPack(std::size_t cell, std::size_t configuration);

}  // namespace vantrelrec
