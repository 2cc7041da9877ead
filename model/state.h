#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/elements.h"

namespace vantrelrec {

// Slots of packmetal: the aluminium, steel and copper of one module, then
// the pack-level aluminium, steel and copper, each in the order of the
// module elements.
inline constexpr std::size_t moduleAluminumSlot = 0;
inline constexpr std::size_t moduleSteelSlot = 1;
inline constexpr std::size_t moduleCopperSlot = 2;
inline constexpr std::size_t packLevelAluminumSlot = 3;
inline constexpr std::size_t packLevelSteelSlot = 4;
inline constexpr std::size_t packLevelCopperSlot = 5;
inline constexpr std::size_t packmetalSlotCount = 6;

using Packmetal = std::array<double, packmetalSlotCount>;

// Everything the windows hand to each other. Zero until a window writes it;
// nothing is kept between runs.
struct CalculationState {
    // Pack inventory in grams, by element index.
    std::array<double, elementCount> metal{};
    // Aluminium, steel and copper of one module, then the pack-level
    // aluminium, steel and copper of the configuration last shown.
    Packmetal packmetal{};
    // Mass of the whole pack and of all its cells, in grams.
    double total = 0.0;
    double battotal = 0.0;
    // Route code 0..7 and dismantling level 0..2 of the last confirmation.
    std::int32_t cas = 0;
    std::int32_t dismant = 0;
    // The slag of pyrometallurgy goes on to mineral hydrometallurgy.
    bool hydrononmetal = false;
    // Rows of the material flow grid and the element shown in each.
    std::int32_t iRow = 0;
    std::array<std::int32_t, elementCount> selele{};
    // Rows of the last results grid.
    std::int32_t iRowRes = 0;
};

// The one instance that every window of the run shares.
CalculationState& calculationState();

// The elements that have a mass, in element order: the rows of both grids.
std::vector<int> listedElements(const CalculationState& state);

// The packmetal slot of the pack-level part of a module element.
constexpr std::size_t packLevelSlot(int element)
{
    return packLevelAluminumSlot + static_cast<std::size_t>(element - firstModuleElement);
}

// Pack-level part of a module element: the share that dismantling to module
// level removes.
inline double packLevelMass(const CalculationState& state, int element)
{
    return state.packmetal.at(packLevelSlot(element));
}

}  // namespace vantrelrec
