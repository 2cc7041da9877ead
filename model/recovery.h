#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/scenario.h"

namespace vantrelrec {

// The captions of the results, which the results window shows and a copied
// table repeats: the grid's column headings, the two bases and the caption of
// each total.
inline constexpr std::array<std::string_view, 4> recoveryHeadings = {
    "Element and/or component", "Initial weight (g)", "Element recovery rate (%)", "Recycled weight (g)"};
inline constexpr std::string_view wholePackHeading = "Based on whole battery pack:";
inline constexpr std::string_view regulationHeading = "Acc. to regulation 2012/493/EC:";
inline constexpr std::string_view initialTotalCaption = "Initial Total weight:";
inline constexpr std::string_view recycledTotalCaption = "Recycled Total weight:";
inline constexpr std::string_view totalRateCaption = "Total recovery rate:";

// Recovery of one element or component of the pack.
struct RecoveryRow {
    int element = 0;
    std::string_view label;
    double initialMass = 0.0;   // the inventory mass, not truncated
    double rate = 0.0;          // percent of the initial mass
    double recycledMass = 0.0;  // truncated to three decimals
    std::string initialMassText;
    std::string rateText;  // "83.6%"
    std::string recycledMassText;
};

// Initial mass, recycled mass and rate on one basis.
struct RecoveryBasis {
    double initialMass = 0.0;
    double recycledMass = 0.0;
    double rate = 0.0;
    std::string initialMassText;
    std::string recycledMassText;
    std::string percentText;  // "95.2%"
    std::string rateText;     // "Total recovery rate:   95.2%"
};

struct Recovery {
    // One row per non-zero mass, in element order.
    std::vector<RecoveryRow> rows;
    // wholePackHeading: the whole pack.
    RecoveryBasis wholePack;
    // regulationHeading: the cells only, with the carbon that
    // enters pyrometallurgy counted as recovered.
    RecoveryBasis regulation;

};

// Recycled mass of element `element` before truncation: the route's share of
// the processed mass plus 99.9 % of what dismantling removes.
double recoveredMass(const Scenario& scenario, int element);

// Carbon that reaches pyrometallurgy on the scenario's route; 0 on a route
// without pyrometallurgy.
double carbonIntoPyro(const Scenario& scenario);

// Rows and totals of the results window for the scenario's pack and route.
// A basis of 0 g has the rate 0.
Recovery recovery(const Scenario& scenario);

}  // namespace vantrelrec
