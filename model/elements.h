#pragma once

#include <array>
#include <string_view>

namespace vantrelrec {

// The sixteen entries of the pack inventory, in the order that indexes the
// inventory, the factor tables and both element grids.
enum class Element {
    SteelHousing,
    AlHousing,
    CuFoil,
    AlFoil,
    Lithium,
    Cobalt,
    Nickel,
    Manganese,
    AluminumNca,
    IronLfp,
    Carbon,
    Silicon,
    TitaniumLto,
    ModulePackAluminum,
    ModulePackSteel,
    ModulePackCopper,
};

inline constexpr int elementCount = 16;

// The index of an element in the inventory, the factor tables and the grids.
constexpr int elementIndex(Element element) { return static_cast<int>(element); }

// The module and pack materials, the last three entries; everything below
// is a cell material.
inline constexpr int modulePackAluminumElement = elementIndex(Element::ModulePackAluminum);
inline constexpr int modulePackSteelElement = elementIndex(Element::ModulePackSteel);
inline constexpr int modulePackCopperElement = elementIndex(Element::ModulePackCopper);
inline constexpr int firstModuleElement = modulePackAluminumElement;
inline constexpr int lastModuleElement = modulePackCopperElement;

// Carbon, credited separately on the regulation basis.
inline constexpr int carbonElement = elementIndex(Element::Carbon);

// The label of element `element` (0..15) as both grids show it.
std::string_view elementLabel(int element);

// True for the module and pack materials (13..15), the only entries that
// dismantling acts on.
constexpr bool isModuleElement(int element) { return element >= firstModuleElement; }

}  // namespace vantrelrec
