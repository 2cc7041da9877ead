#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/recovery.h"
#include "model/scenario.h"

namespace vantrelrec {

// What a target of the EU Battery Regulation (EU) 2023/1542 is held
// against: the total recovery rate on the regulation basis (recycling
// efficiency), or one material's recovery rate.
enum class TargetFigure { RecyclingEfficiency, Cobalt, Copper, Nickel, Lithium };

// One target: its figure, the least rate in percent, and the date by which
// it applies.
struct RecoveryTarget {
    TargetFigure figure;
    std::string_view name;  // "Cobalt"
    double percent;         // 90
    std::string_view percentText;
    std::string_view deadline;  // "31 December 2027"
};

inline constexpr std::size_t targetCount = 10;

// The targets in the order the comparison lists them: recycling efficiency
// of lithium-based batteries, then material recovery of cobalt, copper,
// nickel and lithium, each with its earlier and its later date.
inline constexpr std::array<RecoveryTarget, targetCount> recoveryTargets = {{
    {TargetFigure::RecyclingEfficiency, "Recycling efficiency", 65.0, "65%", "31 December 2025"},
    {TargetFigure::RecyclingEfficiency, "Recycling efficiency", 70.0, "70%", "31 December 2030"},
    {TargetFigure::Cobalt, "Cobalt", 90.0, "90%", "31 December 2027"},
    {TargetFigure::Cobalt, "Cobalt", 95.0, "95%", "31 December 2031"},
    {TargetFigure::Copper, "Copper", 90.0, "90%", "31 December 2027"},
    {TargetFigure::Copper, "Copper", 95.0, "95%", "31 December 2031"},
    {TargetFigure::Nickel, "Nickel", 90.0, "90%", "31 December 2027"},
    {TargetFigure::Nickel, "Nickel", 95.0, "95%", "31 December 2031"},
    {TargetFigure::Lithium, "Lithium", 50.0, "50%", "31 December 2027"},
    {TargetFigure::Lithium, "Lithium", 80.0, "80%", "31 December 2031"},
}};

// The two copper entries of the inventory, which the copper target takes
// together.
inline constexpr std::array<int, 2> copperElements = {elementIndex(Element::CuFoil), modulePackCopperElement};

// A rate of several entries taken together: the sum of their untruncated
// recovered masses over the sum of their initial masses, truncated as every
// rate is.
struct CombinedRate {
    double initialMass = 0.0;    // not truncated
    double recoveredMass = 0.0;  // not truncated
    double rate = 0.0;           // percent; 0 when the entries have no mass
    std::string rateText;        // "93.4%"
};

// The rate of `elements` together in the scenario.
CombinedRate combinedRate(const Scenario& scenario, const std::vector<int>& elements);

// Copper: both copper entries together.
CombinedRate copperRate(const Scenario& scenario);

// The element whose own recovery rate a target is held against; -1 for the
// recycling efficiency and copper, which are held against totals.
int targetElement(TargetFigure figure);

// The first of recoveryTargets held against `figure`.
std::size_t firstTargetOf(TargetFigure figure);

// A target held against one scenario's figures.
struct TargetCheck {
    const RecoveryTarget* target = nullptr;
    // Empty when the pack holds none of the target's material.
    std::optional<double> rate;
    std::string rateText;
    bool met = false;
    // "met: 95.2%", "not met: 61.3%" or "no Cobalt in the pack".
    std::string text;
};

// The figure a target is held against, from the scenario and its recovery;
// empty when the pack holds none of that material.
std::optional<std::pair<double, std::string>> targetFigure(TargetFigure figure, const Scenario& scenario,
                                                           const Recovery& recovered);

// Every target, in the order of recoveryTargets. A target is met when the
// rate as shown is at least the target.
std::vector<TargetCheck> checkTargets(const Scenario& scenario, const Recovery& recovered);

}  // namespace vantrelrec
