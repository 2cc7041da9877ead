#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/elements.h"

namespace vantrelrec {

// Slots of the module and pack-level masses: the aluminium, steel and copper
// of one module, then the pack-level aluminium, steel and copper, each in the
// order of the module elements.
inline constexpr std::size_t moduleAluminumSlot = 0;
inline constexpr std::size_t moduleSteelSlot = 1;
inline constexpr std::size_t moduleCopperSlot = 2;
inline constexpr std::size_t packLevelAluminumSlot = 3;
inline constexpr std::size_t packLevelSteelSlot = 4;
inline constexpr std::size_t packLevelCopperSlot = 5;
inline constexpr std::size_t modulePackSlotCount = 6;

using ModulePackMasses = std::array<double, modulePackSlotCount>;

// A confirmed pack: which cell in which configuration, and the inventory
// that confirming it wrote.
struct ConfirmedPack {
    // Indices into the cell catalogue and the pack configurations.
    std::size_t cell = 0;
    std::size_t configuration = 0;
    // Pack inventory in grams, by element index.
    std::array<double, elementCount> masses{};
    // Aluminium, steel and copper of one module, then of the pack level.
    ModulePackMasses modulePackMasses{};
    // Mass of the whole pack and of all its cells, in grams.
    double packMass = 0.0;
    double cellsMass = 0.0;

    bool operator==(const ConfirmedPack&) const = default;
};

// How far the pack is taken apart before the route; it acts only on the
// module and pack materials.
enum class DismantlingLevel : std::int32_t { None = 0, ToModule = 1, ToCell = 2 };

inline constexpr std::array<DismantlingLevel, 3> dismantlingLevels = {
    DismantlingLevel::None, DismantlingLevel::ToModule, DismantlingLevel::ToCell};

// A route through the recycling steps: the route code 0..7 (one per
// combination of thermal treatment, mechanical treatment and
// pyrometallurgy), where the slag of pyrometallurgy goes, and the
// dismantling before it.
struct Route {
    int code = 0;
    bool slagToMineralHydro = false;
    DismantlingLevel dismantling = DismantlingLevel::None;

    bool operator==(const Route&) const = default;
};

// A confirmed pack and route: everything a figure of the results and flow
// windows is computed from. A window keeps the scenario it opened with.
struct Scenario {
    ConfirmedPack pack;
    Route route;

    bool operator==(const Scenario&) const = default;
};

// The elements that have a mass, in element order: the rows of both grids.
std::vector<int> listedElements(const ConfirmedPack& pack);

// The slot of the pack-level part of a module element.
constexpr std::size_t packLevelSlot(int element)
{
    return packLevelAluminumSlot + static_cast<std::size_t>(element - firstModuleElement);
}

// Pack-level part of a module element: the share that dismantling to module
// level removes.
inline double packLevelMass(const ConfirmedPack& pack, int element)
{
    return pack.modulePackMasses.at(packLevelSlot(element));
}

}  // namespace vantrelrec
