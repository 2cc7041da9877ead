#include "model/inventory.h"

#include <utility>

namespace vantrelrec {

namespace {

// Which cell field fills which entry of the pack inventory.
constexpr std::array<std::pair<int, CellField>, 10> cellMaterials = {{
    {0, CellField::SteelHousing},
    {2, CellField::CuFoils},
    {3, CellField::AlFoils},
    {4, CellField::Lithium},
    {5, CellField::Cobalt},
    {6, CellField::Nickel},
    {7, CellField::Manganese},
    {8, CellField::AluminumNca},
    {10, CellField::Carbon},
    {11, CellField::Silicon},
}};

}  // namespace

BatteryFields batteryFields(const Cell& cell, const PackConfiguration& configuration)
{
    PackComposition composition = packComposition(cell[CellField::Total].text, configuration);
    return {cellTexts(cell), std::move(composition.module), std::move(composition.pack)};
}

CalculationState withoutInventory(const CalculationState& before)
{
    CalculationState after = before;
    after.metal = {};
    after.battotal = 0.0;
    after.total = 0.0;
    return after;
}

CalculationState confirmBattery(const CalculationState& before, const BatteryFields& fields,
                                const PackConfiguration& configuration)
{
    // A new confirmation replaces the whole inventory, so entries this cell
    // lacks go back to 0.
    CalculationState after = withoutInventory(before);

    const int modules = configuration.modules;
    const double cells = static_cast<double>(modules * cellsPerModule);

    for (const auto& [element, field] : cellMaterials) {
        after.metal[static_cast<std::size_t>(element)] = fieldNumber(fields.cell[fieldIndex(field)]) * cells;
    }
    after.battotal = fieldNumber(fields.cell[fieldIndex(CellField::Total)]) * cells;

    const double moduleCount = static_cast<double>(modules);
    after.metal[modulePackAluminumElement] =
        fieldNumber(fields.pack.aluminum) + fieldNumber(fields.module.aluminum) * moduleCount;
    after.metal[modulePackSteelElement] =
        fieldNumber(fields.pack.steel) + fieldNumber(fields.module.steel) * moduleCount;
    after.metal[modulePackCopperElement] =
        fieldNumber(fields.pack.copper) + fieldNumber(fields.module.copper) * moduleCount;

    after.total = fieldNumber(fields.pack.total);
    return after;
}

}  // namespace vantrelrec
