/*
 * Supplies the shares that each treatment step loses, passes on or recycles, and tells which row
 * of each table a route reads. The shares are written once per element and spread over the variant
 * rows at compile time, so the public tables are ready before any run-time initialisation can read
 * them. A caller asks routeVariants for a route's rows, tests them for -1, and then indexes the
 * tables by element, row and slot.
 */
#include "model/factors.h"

namespace vantrelrec {

namespace {

// Every route that shares a step uses the same shares for it, so each table
// is written once per element and repeated over its variant rows.
template <std::size_t Variants, std::size_t Slots>
constexpr FactorTable<Variants, Slots> repeatOverVariants(
    const std::array<std::array<double, Slots>, elementCount>& shares)
{
    FactorTable<Variants, Slots> table{};
    for (std::size_t element = 0; element < elementCount; ++element) {
        for (auto& variant : table[element]) {
            variant = shares[element];
        }
    }
    return table;
}

// In all five share tables the rows follow the Element order, four to a line, and each row adds up
// to 1. The last three rows repeat those of the Al housing, the steel housing and the Cu foil.
constexpr std::array<std::array<double, 2>, elementCount> thermalShares = {{
    {0.02, 0.98}, {0.01, 0.99}, {0.01, 0.99}, {0.02, 0.98},
    {0.06, 0.94}, {0.01, 0.99}, {0.01, 0.99}, {0.06, 0.94},
    {0.06, 0.94}, {0.05, 0.95}, {0.07, 0.93}, {0.06, 0.94},
    {0.06, 0.94}, {0.01, 0.99}, {0.02, 0.98}, {0.01, 0.99},
}};

constexpr std::array<std::array<double, 3>, elementCount> mechanicalShares = {{
    {0.06, 0.03, 0.91}, {0.04, 0.02, 0.94}, {0.14, 0.05, 0.81}, {0.14, 0.05, 0.81},
    {0.12, 0.88, 0.0},  {0.12, 0.88, 0.0},  {0.12, 0.88, 0.0},  {0.12, 0.88, 0.0},
    {0.07, 0.88, 0.05}, {0.09, 0.88, 0.03}, {0.1, 0.9, 0.0},    {0.12, 0.88, 0.0},
    {0.12, 0.88, 0.0},  {0.04, 0.02, 0.94}, {0.06, 0.03, 0.91}, {0.14, 0.05, 0.81},
}};

constexpr std::array<std::array<double, 3>, elementCount> pyroShares = {{
    {0.02, 0.05, 0.93}, {0.01, 0.0, 0.99},  {0.01, 0.98, 0.01}, {0.01, 0.0, 0.99},
    {0.01, 0.0, 0.99},  {0.01, 0.96, 0.03}, {0.01, 0.97, 0.02}, {0.01, 0.0, 0.99},
    {0.01, 0.0, 0.99},  {0.02, 0.01, 0.97}, {1.0, 0.0, 0.0},    {0.01, 0.0, 0.99},
    {0.01, 0.0, 0.99},  {0.01, 0.0, 0.99},  {0.02, 0.05, 0.93}, {0.01, 0.98, 0.01},
}};

constexpr std::array<std::array<double, 2>, elementCount> nmhydroShares = {{
    {1.0, 0.0},   {1.0, 0.0},   {0.01, 0.99}, {1.0, 0.0},
    {0.21, 0.79}, {0.05, 0.95}, {0.05, 0.95}, {1.0, 0.0},
    {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},
    {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},   {0.01, 0.99},
}};

constexpr std::array<std::array<double, 2>, elementCount> mhydroShares = {{
    {1.0, 0.0},   {1.0, 0.0},   {0.01, 0.99}, {1.0, 0.0},
    {1.0, 0.0},   {0.01, 0.99}, {0.01, 0.99}, {1.0, 0.0},
    {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},
    {1.0, 0.0},   {1.0, 0.0},   {1.0, 0.0},   {0.01, 0.99},
}};

// Variant rows by route code: thermal, mechanical, pyro, mhydro, nmhydro.
constexpr std::array<RouteVariants, 8> variantsByRoute = {{
    {-1, -1, -1, -1, 0},
    {-1, -1, 0, 0, 1},
    {-1, 0, -1, -1, 2},
    {0, -1, -1, -1, 3},
    {-1, 1, 1, 1, 4},
    {1, -1, 2, 2, 5},
    {2, 2, -1, -1, 6},
    {3, 3, 3, 3, 7},
}};

}  // namespace

// The extern declarations in the header give these const tables external linkage; without them
// each would be private to this translation unit.
const FactorTable<4, 2> thermal = repeatOverVariants<4>(thermalShares);
const FactorTable<4, 3> mechanical = repeatOverVariants<4>(mechanicalShares);
const FactorTable<4, 3> pyro = repeatOverVariants<4>(pyroShares);
const FactorTable<8, 2> nmhydro = repeatOverVariants<8>(nmhydroShares);
const FactorTable<4, 2> mhydro = repeatOverVariants<4>(mhydroShares);

// A code outside 0..7 makes .at throw std::out_of_range, a negative one included, since the cast
// turns it into a huge index.
RouteVariants routeVariants(int routeCode) { return variantsByRoute.at(static_cast<std::size_t>(routeCode)); }

}  // namespace vantrelrec
