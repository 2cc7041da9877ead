#pragma once

#include <array>
#include <cstddef>

#include "model/elements.h"

namespace vantrelrec {

// Shares of the mass entering a step, indexed [element][variant][slot].
template <std::size_t Variants, std::size_t Slots>
using FactorTable = std::array<std::array<std::array<double, Slots>, Variants>, elementCount>;

// Thermal treatment: slot 0 lost, slot 1 passed on.
extern const FactorTable<4, 2> thermal;
// Mechanical treatment: slot 0 lost, slot 1 passed on, slot 2 recycled.
extern const FactorTable<4, 3> mechanical;
// Pyrometallurgy: slot 0 lost, slot 1 metal phase, slot 2 slag.
extern const FactorTable<4, 3> pyro;
// Mineral hydrometallurgy: slot 0 lost, slot 1 recycled; one variant per route code.
extern const FactorTable<8, 2> nmhydro;
// Metal hydrometallurgy: slot 0 lost, slot 1 recycled.
extern const FactorTable<4, 2> mhydro;

// Dismantling has no table: of the module and pack material it removes it
// loses 0.1 % and recycles the rest.
inline constexpr double dismantledLostShare = 0.001;
inline constexpr double dismantledRecycledShare = 0.999;

// Which variant row of each table a route reads; -1 where the route lacks
// the step. A table's variants count the routes that contain its step, in
// increasing route code; mineral hydrometallurgy, on every route, uses the
// route code itself.
struct RouteVariants {
    int thermal;
    int mechanical;
    int pyro;
    int mhydro;
    int nmhydro;
};

// The variant rows of route code `routeCode` (0..7).
RouteVariants routeVariants(int routeCode);

// The table index of a variant row; only for a step the route contains.
constexpr std::size_t variantRow(int variant) { return static_cast<std::size_t>(variant); }

}  // namespace vantrelrec
