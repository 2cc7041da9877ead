/*
 * Holds the pack configurations and builds the module and pack blocks from a cell total. Data
 * flows one way: the cell total gives the cells of a module, and those give both the module total
 * and the cells of the pack. Each computed mass becomes text first and is read back before the
 * next step, so later figures agree with what is shown.
 */
#include "model/pack.h"

#include "model/numbers.h"

namespace vantrelrec {

namespace {

// Each value pairs its text with its number. The text goes into the pack block and the number into
// the masses, so the two must agree.
constexpr std::array<PackConfiguration, packConfigurationCount> configurations = {{
    {"Renault ZOE", 26, {"40.2", 40.2}, {"5", 5.0}, {"0", 0.0}, {"0", 0.0}, {"0", 0.0}},
    {"e. GO.", 13, {"0", 0.0}, {"4.6", 4.6}, {"0", 0.0}, {"52", 52.0}, {"0", 0.0}},
}};

}  // namespace

const std::array<PackConfiguration, packConfigurationCount>& packConfigurations() { return configurations; }

std::string moduleCountCaption(const PackConfiguration& configuration)
{
    // "\xC3\x97" is the multiplication sign in UTF-8.
    return std::to_string(configuration.modules) + " \xC3\x97 module =" + std::string(21, ' ') + "g";
}

PackComposition packComposition(std::string_view cellTotalText, const PackConfiguration& configuration)
{
    PackComposition result;
    ModuleBlock& module = result.module;
    PackBlock& pack = result.pack;
    auto& masses = result.modulePackMasses;

    module.cells = numberText(fieldNumber(cellTotalText) * cellsPerModule);
    module.aluminum = moduleAluminum.text;
    module.plastic = modulePlastic.text;
    module.copper = moduleCopper.text;
    module.steel = moduleSteel.text;
    module.pcb = modulePcb.text;

    // Slots run aluminium, steel, copper, unlike the block's field order. Plastic and PCB have no
    // slot and enter the total through their texts.
    masses[moduleAluminumSlot] = moduleAluminum.number;
    masses[moduleSteelSlot] = moduleSteel.number;
    masses[moduleCopperSlot] = moduleCopper.number;

    // Needs module.cells to be set already. A cell total of 68.4 gives 6703.2 here and a module
    // total of 7523.3. The additions keep a fixed grouping because regrouping floating-point sums
    // can change the last bit.
    const double moduleCells = fieldNumber(module.cells);
    const double moduleTotal =
        ((((moduleCells + masses[moduleAluminumSlot]) + masses[moduleSteelSlot]) + masses[moduleCopperSlot]) +
         fieldNumber(module.plastic)) +
        fieldNumber(module.pcb);
    module.total = numberText(moduleTotal);

    pack.modules = numberText(moduleCells * configuration.modules);
    pack.aluminum = configuration.aluminum.text;
    pack.plastic = configuration.plastic.text;
    pack.copper = configuration.copper.text;
    pack.steel = configuration.steel.text;
    pack.pcb = configuration.pcb.text;

    // Pack-level parts count once per pack and are not multiplied by the module count. With 6703.2
    // per module and 26 modules, the cells give 174283.2, and adding 40.2 and 5 gives 174328.4.
    masses[packLevelAluminumSlot] = configuration.aluminum.number;
    masses[packLevelSteelSlot] = configuration.steel.number;
    masses[packLevelCopperSlot] = configuration.copper.number;

    // The module's own aluminium, plastic, copper, steel and PCB are not part
    // of the pack total: only the modules' cells and the pack-level parts.
    const double packTotal =
        ((((fieldNumber(pack.modules) + masses[packLevelAluminumSlot]) + masses[packLevelSteelSlot]) +
          masses[packLevelCopperSlot]) +
         fieldNumber(pack.plastic)) +
        fieldNumber(pack.pcb);
    pack.total = numberText(packTotal);

    return result;
}

}  // namespace vantrelrec
