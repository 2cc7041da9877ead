/*
 * Holds a scenario's recovery rates against the listed targets. For each target checkTargets asks
 * targetFigure for the rate and its text, then forms the verdict and the wording. Copper is
 * computed from the scenario, while the other figures are read from the recovery passed in, so
 * both arguments must belong to the same scenario.
 */
#include "model/targets.h"

#include <cstddef>

#include "model/numbers.h"

namespace vantrelrec {

namespace {

// The recovery row of `element`, if the pack lists it.
const RecoveryRow* rowOf(const Recovery& recovered, int element)
{
    for (const RecoveryRow& row : recovered.rows) {
        if (row.element == element) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

int targetElement(TargetFigure figure)
{
    switch (figure) {
    case TargetFigure::Cobalt:
        return elementIndex(Element::Cobalt);
    case TargetFigure::Nickel:
        return elementIndex(Element::Nickel);
    case TargetFigure::Lithium:
        return elementIndex(Element::Lithium);
    default:
        return -1;
    }
}

// The search stops at the last index even without a match, so the result can always index
// recoveryTargets. Nickel gives 6.
std::size_t firstTargetOf(TargetFigure figure)
{
    std::size_t target = 0;
    while (target + 1 < targetCount && recoveryTargets[target].figure != figure) {
        ++target;
    }
    return target;
}

// Each element is used directly as an index into the pack's masses, so -1 must not be passed, and
// an element listed twice counts twice.
CombinedRate combinedRate(const Scenario& scenario, const std::vector<int>& elements)
{
    CombinedRate combined;
    for (int element : elements) {
        const double mass = scenario.pack.masses[static_cast<std::size_t>(element)];
        if (mass == 0.0) {
            continue;
        }
        combined.initialMass += mass;
        combined.recoveredMass += recoveredMass(scenario, element);
    }
    // Without any mass the division is skipped and the rate stays 0; callers tell this case apart
    // by initialMass.
    if (combined.initialMass != 0.0) {
        // The ratio is cut before it is scaled: 0.9347 becomes 0.934 and then 93.4 percent.
        combined.rate = truncatedToThousandths(combined.recoveredMass / combined.initialMass) * 100;
    }
    combined.rateText = numberText(combined.rate) + "%";
    return combined;
}

CombinedRate copperRate(const Scenario& scenario)
{
    return combinedRate(scenario, {copperElements.begin(), copperElements.end()});
}

std::optional<std::pair<double, std::string>> targetFigure(TargetFigure figure, const Scenario& scenario,
                                                           const Recovery& recovered)
{
    switch (figure) {
    case TargetFigure::RecyclingEfficiency:
        return std::pair{recovered.regulation.rate, recovered.regulation.percentText};
    case TargetFigure::Copper: {
        const CombinedRate copper = copperRate(scenario);
        if (copper.initialMass == 0.0) {
            return std::nullopt;
        }
        return std::pair{copper.rate, copper.rateText};
    }
    // Cobalt, nickel and lithium arrive here, each with an element of its own, so rowOf is not
    // asked for -1.
    default:
        if (const RecoveryRow* row = rowOf(recovered, targetElement(figure))) {
            return std::pair{row->rate, row->rateText};
        }
        return std::nullopt;
    }
}

std::vector<TargetCheck> checkTargets(const Scenario& scenario, const Recovery& recovered)
{
    std::vector<TargetCheck> checks;
    for (const RecoveryTarget& target : recoveryTargets) {
        TargetCheck check;
        // The pointer refers to the constant array recoveryTargets, so it stays valid after the
        // checks are returned.
        check.target = &target;
        // With no figure, rate stays empty and met stays false, so met alone does not tell a
        // missed target from an absent material.
        if (const auto figure = targetFigure(target.figure, scenario, recovered)) {
            check.rate = figure->first;
            check.rateText = figure->second;
            // The rate as the user reads it, so that a shown "95%" meets 95 %.
            check.met = shownNumber(figure->first) >= target.percent;
            check.text = (check.met ? "met: " : "not met: ") + check.rateText;
        } else {
            check.text = "no " + std::string(target.name) + " in the pack";
        }
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace vantrelrec
