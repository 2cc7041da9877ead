/*
 * Works out what becomes of one element's mass on a scenario's route, and where the diagram's step
 * panels stand. materialFlow truncates the pack mass, takes off what dismantling removes and leads
 * the rest through a local FlowBuilder: thermal, mechanical, then pyrometallurgy or directly
 * mineral hydrometallurgy. Each box is turned into text and read back, so later steps start from
 * displayed figures, and the percentages follow once the boxes are filled. shownSteps and
 * panelPlacements need only the route and read the same variant rows, which keeps panels and boxes
 * in agreement.
 */
#include "model/flow.h"

#include <utility>

#include "model/elements.h"
#include "model/factors.h"
#include "model/numbers.h"

namespace vantrelrec {

namespace {

// Fills the boxes of one element step by step. Each block takes the mass
// that enters its step and returns what it passes on.
class FlowBuilder {
public:
    // The builder fills the caller's flow in place through a reference, so the flow has to outlive
    // it. The element picks the row in the factor tables and is not range-checked.
    FlowBuilder(MaterialFlow& flow, std::size_t element) : flow_(flow), e_(element) {}

    // Shows `value` in a box and returns the number the box text denotes,
    // which is what every later step reads.
    double show(FlowQuantity quantity, double value)
    {
        FlowBox box;
        box.text = numberText(value);
        // A text that textNumber cannot turn into a number counts as 0, and the later steps go on
        // from that.
        box.mass = textNumber(box.text).value_or(0.0);
        const double shown = box.mass;
        flow_.boxes[quantityIndex(quantity)] = std::move(box);
        return shown;
    }

    double thermalBlock(std::size_t t, double entering)
    {
        const double collected = show(FlowQuantity::ThermalCollected, entering);
        const double lost = show(FlowQuantity::ThermalLost, truncatedToHundredths(collected * thermal[e_][t][0]));
        // Passes on the remainder rather than using slot 1, so what truncation takes off the loss
        // stays in the flow: 0.5 of Al housing loses 0.005, shown as 0, and the full 0.5 goes on.
        return truncatedToHundredths(collected - lost);
    }

    double mechanicalBlock(std::size_t k, double entering)
    {
        // With 100 of steel housing entering, 91 are recycled, 6 are lost and the remaining 3 go
        // on; the pass-on share in slot 1 is not read.
        const double collected = show(FlowQuantity::MechanicalCollected, entering);
        const double recycled = show(FlowQuantity::MechanicalRecycled, truncatedToHundredths(collected * mechanical[e_][k][2]));
        const double lost = show(FlowQuantity::MechanicalLost, truncatedToHundredths(collected * mechanical[e_][k][0]));
        return truncatedToHundredths((collected - recycled) - lost);
    }

    void mineralHydroBlock(std::size_t q, double entering)
    {
        // Both results are truncated separately, so together they can fall short of the collected
        // mass: 0.5 of Li gives 0.39 recycled and 0.1 lost, 0.49 in all.
        const double collected = show(FlowQuantity::MineralHydroCollected, entering);
        show(FlowQuantity::MineralHydroRecycled, truncatedToHundredths(collected * nmhydro[e_][q][1]));
        show(FlowQuantity::MineralHydroLost, truncatedToHundredths(collected * nmhydro[e_][q][0]));
    }

    void pyroBlock(std::size_t p, std::size_t q, std::size_t m, bool slagToHydro, double entering)
    {
        const double collected = show(FlowQuantity::PyroCollected, entering);
        // With 100 of steel housing entering and the slag sent on, 2 are lost and 93 enter mineral
        // hydrometallurgy; otherwise 2 + 93 = 95 are lost. Either way 5 form the metal phase
        // below.
        if (slagToHydro) {
            show(FlowQuantity::PyroLost, truncatedToHundredths(collected * pyro[e_][p][0]));
            mineralHydroBlock(q, truncatedToHundredths(collected * pyro[e_][p][2]));
        } else {
            // Slag that does not go on to mineral hydrometallurgy is lost.
            show(FlowQuantity::PyroLost, truncatedToHundredths(collected * (pyro[e_][p][0] + pyro[e_][p][2])));
        }
        const double metalPhase = show(FlowQuantity::MetalHydroCollected, truncatedToHundredths(collected * pyro[e_][p][1]));
        show(FlowQuantity::MetalHydroRecycled, truncatedToHundredths(metalPhase * mhydro[e_][m][1]));
        show(FlowQuantity::MetalHydroLost, truncatedToHundredths(metalPhase * mhydro[e_][m][0]));
    }

private:
    MaterialFlow& flow_;
    std::size_t e_;
};

// The percentage label of a shown mass: its share of the shown input.
std::string percentText(double mass, double input)
{
    // Avoids dividing by zero, also for a pack mass below 0.01, which is truncated to an input of
    // 0. Otherwise a mass of 1 out of 3 gives 33.33%.
    if (input == 0.0) {
        return "0%";
    }
    return numberText(truncatedToHundredths((mass * 100) / input)) + "%";
}

// x of the first step right of the input panel, and of metal
// hydrometallurgy below pyrometallurgy.
constexpr int firstStepX = 123;
constexpr int topRowY = 1;
constexpr int metalHydroOffsetX = 107;
constexpr int metalHydroY = 229;

// Design positions, by FlowPanel: route 7 with dismantling.
constexpr std::array<PanelPlacement, flowPanelCount> designPlacements = {{
    {false, 123, 1},
    {false, 298, 1},
    {false, 509, 1},
    {false, 720, 1},
    {false, 967, 1},
    {false, 827, 229},
}};

}  // namespace

MaterialFlow materialFlow(const Scenario& scenario, int element)
{
    const ConfirmedPack& pack = scenario.pack;
    const Route& route = scenario.route;
    const auto e = static_cast<std::size_t>(element);
    MaterialFlow flow;
    FlowBuilder builder(flow, e);

    const double input = builder.show(FlowQuantity::Input, truncatedToHundredths(pack.masses[e]));

    double first = 0.0;
    if (route.dismantling != DismantlingLevel::None) {
        // Dismantling removes nothing of a cell material; of a module and
        // pack material it removes the pack-level part (module level) or all
        // of it (cell level), reckoned on the unrounded masses.
        double lost = 0.0;
        double recycled = 0.0;
        if (isModuleElement(element)) {
            const double removed =
                route.dismantling == DismantlingLevel::ToModule ? packLevelMass(pack, element) : pack.masses[e];
            lost = truncatedToHundredths(removed * dismantledLostShare);
            recycled = truncatedToHundredths(removed * dismantledRecycledShare);
        }
        // A cell material gets these two boxes as well, both showing 0. For a module material with
        // 1000 removed they show 1 lost and 999 recycled.
        lost = builder.show(FlowQuantity::DismantlingLost, lost);
        recycled = builder.show(FlowQuantity::DismantlingRecycled, recycled);
        first = truncatedToHundredths((input - lost) - recycled);
    } else {
        first = truncatedToHundredths(input);
    }

    const RouteVariants v = routeVariants(route.code);
    double entering = first;
    // A step the route lacks is -1, which variantRow would cast to a huge index, so each optional
    // step is tested first.
    if (v.thermal >= 0) {
        entering = builder.thermalBlock(variantRow(v.thermal), entering);
    }
    if (v.mechanical >= 0) {
        entering = builder.mechanicalBlock(variantRow(v.mechanical), entering);
    }
    if (v.pyro >= 0) {
        // The route table gives every route with pyrometallurgy a metal hydrometallurgy row too,
        // so v.mhydro needs no test of its own.
        builder.pyroBlock(variantRow(v.pyro), variantRow(v.nmhydro), variantRow(v.mhydro), route.slagToMineralHydro,
                          entering);
    } else {
        builder.mineralHydroBlock(variantRow(v.nmhydro), entering);
    }

    // The input is not in percentageOrder, so its label stays empty. A label depends only on its
    // own box and the input, so the order does not affect the result.
    for (FlowQuantity quantity : percentageOrder) {
        auto& box = flow.boxes[quantityIndex(quantity)];
        if (box) {
            box->percentText = percentText(box->mass, input);
        }
    }
    return flow;
}

FlowBoxName flowBoxName(FlowQuantity quantity)
{
    // The entries below must stay in FlowQuantity order. Their views point at string literals and
    // remain valid after the return.
    constexpr auto step = [](FlowPanel panel) { return flowStepNames[panelIndex(panel)]; };
    // By FlowQuantity.
    constexpr std::array<FlowBoxName, flowQuantityCount> names = {{
        {"Vantrel battery pack", "input"},
        {step(FlowPanel::Dismantle), "lost"},
        {step(FlowPanel::Dismantle), "recycled"},
        {step(FlowPanel::Thermal), "collected"},
        {step(FlowPanel::Thermal), "lost"},
        {step(FlowPanel::Mechanical), "collected"},
        {step(FlowPanel::Mechanical), "recycled"},
        {step(FlowPanel::Mechanical), "lost"},
        {step(FlowPanel::Pyro), "collected"},
        {step(FlowPanel::Pyro), "lost"},
        {step(FlowPanel::MineralHydro), "collected"},
        {step(FlowPanel::MineralHydro), "recycled"},
        {step(FlowPanel::MineralHydro), "lost"},
        {step(FlowPanel::MetalHydro), "collected"},
        {step(FlowPanel::MetalHydro), "recycled"},
        {step(FlowPanel::MetalHydro), "lost"},
    }};
    return names[quantityIndex(quantity)];
}

std::array<bool, flowPanelCount> shownSteps(const Route& route)
{
    const RouteVariants v = routeVariants(route.code);
    std::array<bool, flowPanelCount> shown{};
    shown[panelIndex(FlowPanel::Dismantle)] = route.dismantling != DismantlingLevel::None;
    shown[panelIndex(FlowPanel::Thermal)] = v.thermal >= 0;
    shown[panelIndex(FlowPanel::Mechanical)] = v.mechanical >= 0;
    shown[panelIndex(FlowPanel::Pyro)] = v.pyro >= 0;
    shown[panelIndex(FlowPanel::MetalHydro)] = v.pyro >= 0;
    // Without pyrometallurgy everything passed on ends in mineral
    // hydrometallurgy; with it only the slag can go there.
    shown[panelIndex(FlowPanel::MineralHydro)] = v.pyro < 0 || route.slagToMineralHydro;
    return shown;
}

std::array<PanelPlacement, flowPanelCount> panelPlacements(const Route& route)
{
    const std::array<bool, flowPanelCount> shown = shownSteps(route);
    std::array<PanelPlacement, flowPanelCount> placements = designPlacements;
    const auto at = [&placements](FlowPanel panel) -> PanelPlacement& { return placements[panelIndex(panel)]; };
    const auto isShown = [&shown](FlowPanel panel) { return shown[panelIndex(panel)]; };

    at(FlowPanel::Dismantle).visible = isShown(FlowPanel::Dismantle);

    // Each shown step starts where the one before it ends.
    int x = firstStepX + (isShown(FlowPanel::Dismantle) ? panelWidths[panelIndex(FlowPanel::Dismantle)] : 0);
    const auto placeNext = [&](FlowPanel panel) {
        if (isShown(panel)) {
            at(panel) = {true, x, topRowY};
            x += panelWidths[panelIndex(panel)];
        }
    };
    placeNext(FlowPanel::Thermal);
    placeNext(FlowPanel::Mechanical);
    // Here x is still the left edge of pyrometallurgy; placed after that panel, this one would
    // land 247 pixels too far right. Route 1 without dismantling puts pyrometallurgy at 123, this
    // panel at 230 and, if the slag goes on, mineral hydrometallurgy at 370.
    if (isShown(FlowPanel::MetalHydro)) {
        at(FlowPanel::MetalHydro) = {true, x + metalHydroOffsetX, metalHydroY};
    }
    placeNext(FlowPanel::Pyro);
    placeNext(FlowPanel::MineralHydro);
    return placements;
}

}  // namespace vantrelrec
