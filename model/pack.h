#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/cells.h"
#include "model/scenario.h"

namespace vantrelrec {

inline constexpr int cellsPerModule = 98;

// Fixed materials of one module, the same in every pack: aluminium,
// plastic, copper, steel and PCB.
inline constexpr CatalogueValue moduleAluminum{"12", 12.0};
inline constexpr CatalogueValue modulePlastic{"270", 270.0};
inline constexpr CatalogueValue moduleCopper{"43.1", 43.1};
inline constexpr CatalogueValue moduleSteel{"72", 72.0};
inline constexpr CatalogueValue modulePcb{"423", 423.0};

// A vehicle pack: its module count and the pack's own parts outside the
// modules (pack-level materials).
struct PackConfiguration {
    std::string_view name;
    int modules;
    CatalogueValue aluminum;
    CatalogueValue plastic;
    CatalogueValue copper;
    CatalogueValue steel;
    CatalogueValue pcb;
};

inline constexpr std::size_t packConfigurationCount = 2;

// "Renault ZOE" (26 modules), the initial choice, then "e. GO." (13 modules).
const std::array<PackConfiguration, packConfigurationCount>& packConfigurations();

// Cells of one configuration: modules × 98.
constexpr int cellsPerPack(const PackConfiguration& configuration)
{
    return configuration.modules * cellsPerModule;
}

// The texts of the "Module material" block.
struct ModuleBlock {
    std::string cells;  // textBoxmodbatt: the cells of one module
    std::string aluminum;
    std::string plastic;
    std::string copper;
    std::string steel;
    std::string pcb;
    std::string total;  // textBoxmodTot
};

// The texts of the "Pack material" block.
struct PackBlock {
    std::string modules;  // textBoxpackMod: the cells of all modules
    std::string aluminum;
    std::string plastic;
    std::string copper;
    std::string steel;
    std::string pcb;
    std::string total;  // textBoxpackTot: cells plus pack-level parts
};

// What a recomputation shows and records for one cell total and pack.
struct PackComposition {
    ModuleBlock module;
    PackBlock pack;
    // Aluminium, steel and copper of one module, then of the pack level.
    ModulePackMasses modulePackMasses{};
};

// The caption in front of the pack's module field, "26 × module =" followed
// by 21 blanks and "g" (UTF-8).
std::string moduleCountCaption(const PackConfiguration& configuration);

// Module block, pack block and module and pack-level masses for the cell total shown in the
// cell's Total field. Each sum reads back the shown numbers of the fields it
// adds, so 68.4 × 98 enters the pack as 6703.2.
PackComposition packComposition(std::string_view cellTotalText, const PackConfiguration& configuration);

}  // namespace vantrelrec
