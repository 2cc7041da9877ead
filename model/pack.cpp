#include "model/pack.h"

#include "model/numbers.h"

namespace vantrelrec {

namespace {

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
    auto& packmetal = result.packmetal;

    module.cells = numberText(fieldNumber(cellTotalText) * cellsPerModule);
    module.aluminum = moduleAluminum.text;
    module.plastic = modulePlastic.text;
    module.copper = moduleCopper.text;
    module.steel = moduleSteel.text;
    module.pcb = modulePcb.text;

    packmetal[moduleAluminumSlot] = moduleAluminum.number;
    packmetal[moduleSteelSlot] = moduleSteel.number;
    packmetal[moduleCopperSlot] = moduleCopper.number;

    const double moduleCells = fieldNumber(module.cells);
    const double moduleTotal =
        ((((moduleCells + packmetal[moduleAluminumSlot]) + packmetal[moduleSteelSlot]) + packmetal[moduleCopperSlot]) +
         fieldNumber(module.plastic)) +
        fieldNumber(module.pcb);
    module.total = numberText(moduleTotal);

    pack.modules = numberText(moduleCells * configuration.modules);
    pack.aluminum = configuration.aluminum.text;
    pack.plastic = configuration.plastic.text;
    pack.copper = configuration.copper.text;
    pack.steel = configuration.steel.text;
    pack.pcb = configuration.pcb.text;

    packmetal[packLevelAluminumSlot] = configuration.aluminum.number;
    packmetal[packLevelSteelSlot] = configuration.steel.number;
    packmetal[packLevelCopperSlot] = configuration.copper.number;

    // The module's own aluminium, plastic, copper, steel and PCB are not part
    // of the pack total: only the modules' cells and the pack-level parts.
    const double packTotal =
        ((((fieldNumber(pack.modules) + packmetal[packLevelAluminumSlot]) + packmetal[packLevelSteelSlot]) +
          packmetal[packLevelCopperSlot]) +
         fieldNumber(pack.plastic)) +
        fieldNumber(pack.pcb);
    pack.total = numberText(packTotal);

    return result;
}

}  // namespace vantrelrec
