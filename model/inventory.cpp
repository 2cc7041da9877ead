/*
 * Turns a catalogue cell and a pack configuration into display texts and, on confirmation, into
 * the masses of a whole pack. confirmPack calls batteryFields and reads the numbers back from its
 * texts, multiplying cell figures by the number of cells and module figures by the number of
 * modules.
 */
#include "model/inventory.h"

#include <utility>

namespace vantrelrec {

namespace {

// Which cell field fills which entry of the pack inventory.
constexpr std::array<std::pair<Element, CellField>, 10> cellMaterials = {{
    {Element::SteelHousing, CellField::SteelHousing},
    {Element::CuFoil, CellField::CuFoils},
    {Element::AlFoil, CellField::AlFoils},
    {Element::Lithium, CellField::Lithium},
    {Element::Cobalt, CellField::Cobalt},
    {Element::Nickel, CellField::Nickel},
    {Element::Manganese, CellField::Manganese},
    {Element::AluminumNca, CellField::AluminumNca},
    {Element::Carbon, CellField::Carbon},
    {Element::Silicon, CellField::Silicon},
}};

}  // namespace

BatteryFields batteryFields(const Cell& cell, const PackConfiguration& configuration)
{
    PackComposition composition = packComposition(cell[CellField::Total].text, configuration);
    CellTexts texts = cellTexts(cell);
    // The percentages are reckoned from the numbers the fields show.
    auto percentages = weightPercentageTexts(fieldNumbers(texts));
    // The texts may be moved only now, because the percentages above are computed from them.
    return {std::move(texts), std::move(percentages), std::move(composition.module), std::move(composition.pack)};
}

ConfirmedPack confirmPack(std::size_t cell, std::size_t configuration)
{
    const PackConfiguration& pack = packConfigurations().at(configuration);
    const Cell& chosen = cellCatalogue().at(cell);
    // The figures are read back from the texts the window shows, so that the
    // inventory carries the fields' display rounding.
    const BatteryFields fields = batteryFields(chosen, pack);

    ConfirmedPack confirmed;
    confirmed.cell = cell;
    confirmed.configuration = configuration;
    // Taken straight from packComposition, whereas the inventory entries below are read back from
    // field texts.
    confirmed.modulePackMasses = packComposition(chosen[CellField::Total].text, pack).modulePackMasses;

    const int modules = pack.modules;
    const double cells = static_cast<double>(modules * cellsPerModule);
    // Al housing, Fe (LFP) and Ti (LTO) have no pair in cellMaterials, so they keep the value a
    // new ConfirmedPack starts with.
    for (const auto& [element, field] : cellMaterials) {
        confirmed.masses[static_cast<std::size_t>(elementIndex(element))] = fieldNumber(fields.cell[fieldIndex(field)]) * cells;
    }
    confirmed.cellsMass = fieldNumber(fields.cell[fieldIndex(CellField::Total)]) * cells;

    const double moduleCount = static_cast<double>(modules);
    // The pack's own material counts once and a module's once per module: 200 in the pack and 50
    // per module make 600 with 8 modules.
    confirmed.masses[modulePackAluminumElement] =
        fieldNumber(fields.pack.aluminum) + fieldNumber(fields.module.aluminum) * moduleCount;
    confirmed.masses[modulePackSteelElement] =
        fieldNumber(fields.pack.steel) + fieldNumber(fields.module.steel) * moduleCount;
    confirmed.masses[modulePackCopperElement] =
        fieldNumber(fields.pack.copper) + fieldNumber(fields.module.copper) * moduleCount;

    // Read from the total's own field, not added up from the entries above, whose display rounding
    // could make the sum differ.
    confirmed.packMass = fieldNumber(fields.pack.total);
    return confirmed;
}

}  // namespace vantrelrec
