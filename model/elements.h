#pragma once

#include <array>
#include <string_view>

namespace vantrelrec {

// The sixteen entries of the pack inventory, in the order that indexes the
// inventory, the factor tables and both element grids.
inline constexpr int elementCount = 16;

// The module and pack materials, the last three entries; everything below
// is a cell material.
inline constexpr int modulePackAluminumElement = 13;
inline constexpr int modulePackSteelElement = 14;
inline constexpr int modulePackCopperElement = 15;
inline constexpr int firstModuleElement = modulePackAluminumElement;
inline constexpr int lastModuleElement = modulePackCopperElement;

// Index of carbon, credited separately on the regulation basis.
inline constexpr int carbonElement = 10;

// The label of element `element` (0..15) as both grids show it.
std::string_view elementLabel(int element);

// True for the module and pack materials (13..15), the only entries that
// dismantling acts on.
constexpr bool isModuleElement(int element) { return element >= firstModuleElement; }

}  // namespace vantrelrec
