#pragma once

#include "model/cells.h"
#include "model/inventory.h"
#include "model/pack.h"
#include "model/state.h"

namespace vantrelrec {

// A cell in a pack configuration, shown and confirmed as the battery window
// does it: packmetal from the shown configuration, then the inventory.
inline CalculationState confirmedPack(const Cell& cell, const PackConfiguration& configuration)
{
    CalculationState state;
    state.packmetal = packComposition(cell[CellField::Total].text, configuration).packmetal;
    return confirmBattery(state, batteryFields(cell, configuration), configuration);
}

// The LG cell in the Renault ZOE pack.
inline CalculationState lgZoe() { return confirmedPack(cellCatalogue()[0], packConfigurations()[0]); }

}  // namespace vantrelrec
