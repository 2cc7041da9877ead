/*
 * Checks how one element's mass moves through a recycling route and how the diagram of that route
 * is laid out. A Scenario joins a pack with a Route; materialFlow follows one element through it
 * and fills a box for each quantity of the steps taken, leaving the others empty. The example
 * tests compare the shown texts, and the step tests tie the filled boxes to shownSteps. The
 * placement tests then check where panelPlacements puts the panel of each step.
 */
#include "model/flow.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "confirmed_pack.h"
#include "model/inventory.h"

namespace vantrelrec {
namespace {

using Q = FlowQuantity;

// The texts are compared as shown, so the cut to two decimals and the dropped trailing zeros are
// part of the check. The input has an empty percentage.
struct Shown {
    Q quantity;
    const char* text;
    const char* percent;
};

// Boxes that are not listed must be absent, so a step that runs but passes nothing on still has to
// be listed with "0".
struct FlowCase {
    const char* name;
    Scenario state;
    int element;
    std::vector<Shown> boxes;  // every box shown; all others absent
};

// Takes the scenario by value, so the caller's pack stays as it was and one pack can serve many
// routes. Dismantling is 0 for none, 1 for module level and 2 for cell level; the cast does not
// check the range.
Scenario withRoute(Scenario state, std::int32_t code, bool slag, std::int32_t dismantling)
{
    state.route.code = code;
    state.route.slagToMineralHydro = slag;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    return state;
}

// Builds a pack that holds a single element, so the expected figures can be worked out by hand.
// The packLevel mass is a part of mass, not an addition to it: 988 with 52 means that 936 sits
// below pack level.
Scenario single(int element, double mass, double packLevel = 0.0)
{
    Scenario state;
    state.pack.masses[static_cast<std::size_t>(element)] = mass;
    // Only module elements have a pack-level slot, so for a cell material packLevel is ignored and
    // no slot is looked up.
    if (isModuleElement(element)) {
        state.pack.modulePackMasses[packLevelSlot(element)] = packLevel;
    }
    return state;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlowCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class FlowExamples : public ::testing::TestWithParam<FlowCase> {};

// Goes through every quantity rather than just the expected ones, so a box that should not be
// there fails as well.
TEST_P(FlowExamples, BoxesAndPercentages)
{
    const FlowCase& c = GetParam();
    const MaterialFlow flow = materialFlow(c.state, c.element);
    // Holds pointers into the boxes of the test parameter, which outlives the test body. If a case
    // listed a quantity twice, the later entry would win.
    std::map<Q, const Shown*> expected;
    for (const Shown& shown : c.boxes) {
        expected[shown.quantity] = &shown;
    }
    for (std::size_t i = 0; i < flowQuantityCount; ++i) {
        const auto quantity = static_cast<Q>(i);
        const auto& box = flow[quantity];
        const auto it = expected.find(quantity);
        if (it == expected.end()) {
            EXPECT_FALSE(box.has_value()) << "quantity " << i << " should be absent";
            continue;
        }
        // Stops the test before an empty box is dereferenced.
        ASSERT_TRUE(box.has_value()) << "quantity " << i;
        EXPECT_EQ(box->text, it->second->text) << "quantity " << i;
        EXPECT_EQ(box->percentText, it->second->percent) << "quantity " << i;
    }
}

// Each amount is cut, not rounded, to two decimals, and later steps work on the cut figure. For
// cobalt, 844.8 × 0.99 = 836.352 shows 836.35, and 836.35 of 1000 shows 83.63%. What a step passes
// on is what its other outputs leave: for steel at module level, 936.01 - 851.76 - 56.16 = 28.09,
// where a share of 0.03 would give 28.08. At module level dismantling takes its 0.1% loss from the
// pack-level 52, at cell level from all 988: 0.05 against 0.98.
INSTANTIATE_TEST_SUITE_P(
    Examples, FlowExamples,
    ::testing::Values(
        FlowCase{"CobaltMechanicalPyro",
                 withRoute(single(5, 1000.0), 4, false, 0),
                 5,
                 {{Q::Input, "1000", ""},
                  {Q::MechanicalCollected, "1000", "100%"},
                  {Q::MechanicalRecycled, "0", "0%"},
                  {Q::MechanicalLost, "120", "12%"},
                  {Q::PyroCollected, "880", "88%"},
                  {Q::PyroLost, "35.2", "3.52%"},
                  {Q::MetalHydroCollected, "844.8", "84.48%"},
                  {Q::MetalHydroRecycled, "836.35", "83.63%"},
                  {Q::MetalHydroLost, "8.44", "0.84%"}}},
        FlowCase{"ModuleSteelToModuleLevel",
                 withRoute(single(modulePackSteelElement, 988.0, 52.0), 4, false, 1),
                 modulePackSteelElement,
                 {{Q::Input, "988", ""},
                  {Q::DismantlingLost, "0.05", "0%"},
                  {Q::DismantlingRecycled, "51.94", "5.25%"},
                  {Q::MechanicalCollected, "936.01", "94.73%"},
                  {Q::MechanicalRecycled, "851.76", "86.21%"},
                  {Q::MechanicalLost, "56.16", "5.68%"},
                  {Q::PyroCollected, "28.09", "2.84%"},
                  {Q::PyroLost, "26.68", "2.7%"},
                  {Q::MetalHydroCollected, "1.4", "0.14%"},
                  {Q::MetalHydroRecycled, "0", "0%"},
                  {Q::MetalHydroLost, "1.4", "0.14%"}}},
        FlowCase{"ModuleSteelToCellLevel",
                 withRoute(single(modulePackSteelElement, 988.0, 52.0), 4, false, 2),
                 modulePackSteelElement,
                 {{Q::Input, "988", ""},
                  {Q::DismantlingLost, "0.98", "0.09%"},
                  {Q::DismantlingRecycled, "987.01", "99.89%"},
                  {Q::MechanicalCollected, "0", "0%"},
                  {Q::MechanicalRecycled, "0", "0%"},
                  {Q::MechanicalLost, "0", "0%"},
                  {Q::PyroCollected, "0", "0%"},
                  {Q::PyroLost, "0", "0%"},
                  {Q::MetalHydroCollected, "0", "0%"},
                  {Q::MetalHydroRecycled, "0", "0%"},
                  {Q::MetalHydroLost, "0", "0%"}}},
        // (352.2 - 0.35) - 351.84 falls just below 0.01.
        FlowCase{"ModuleAluminiumToCellLevel",
                 withRoute(lgZoe(), 0, false, 2),
                 modulePackAluminumElement,
                 {{Q::Input, "352.2", ""},
                  {Q::DismantlingLost, "0.35", "0.09%"},
                  {Q::DismantlingRecycled, "351.84", "99.89%"},
                  {Q::MineralHydroCollected, "0", "0%"},
                  {Q::MineralHydroRecycled, "0", "0%"},
                  {Q::MineralHydroLost, "0", "0%"}}},
        // The input shows 1120.6; truncated once more it enters the route as 1120.59.
        FlowCase{"ModuleCopperWithoutDismantling",
                 withRoute(lgZoe(), 1, true, 0),
                 modulePackCopperElement,
                 {{Q::Input, "1120.6", ""},
                  {Q::PyroCollected, "1120.59", "99.99%"},
                  {Q::PyroLost, "11.2", "0.99%"},
                  {Q::MineralHydroCollected, "11.2", "0.99%"},
                  {Q::MineralHydroRecycled, "11.08", "0.98%"},
                  {Q::MineralHydroLost, "0.11", "0%"},
                  {Q::MetalHydroCollected, "1098.17", "97.99%"},
                  {Q::MetalHydroRecycled, "1087.18", "97.01%"},
                  {Q::MetalHydroLost, "10.98", "0.97%"}}},
        // The Renault ZOE pack has no pack-level copper: dismantling to
        // module level removes nothing and truncates the input once more.
        FlowCase{"ModuleCopperWithoutPackLevelPart",
                 withRoute(lgZoe(), 0, false, 1),
                 modulePackCopperElement,
                 {{Q::Input, "1120.6", ""},
                  {Q::DismantlingLost, "0", "0%"},
                  {Q::DismantlingRecycled, "0", "0%"},
                  {Q::MineralHydroCollected, "1120.59", "99.99%"},
                  {Q::MineralHydroRecycled, "1109.38", "98.99%"},
                  {Q::MineralHydroLost, "11.2", "0.99%"}}},
        // A cell material passes dismantling untouched.
        FlowCase{"CobaltOfThePackAllStepsWithDismantling",
                 withRoute(lgZoe(), 7, true, 1),
                 5,
                 {{Q::Input, "1449.81", ""},
                  {Q::DismantlingLost, "0", "0%"},
                  {Q::DismantlingRecycled, "0", "0%"},
                  {Q::ThermalCollected, "1449.81", "100%"},
                  {Q::ThermalLost, "14.49", "0.99%"},
                  {Q::MechanicalCollected, "1435.32", "99%"},
                  {Q::MechanicalRecycled, "0", "0%"},
                  {Q::MechanicalLost, "172.23", "11.87%"},
                  {Q::PyroCollected, "1263.08", "87.12%"},
                  {Q::PyroLost, "12.63", "0.87%"},
                  {Q::MineralHydroCollected, "37.89", "2.61%"},
                  {Q::MineralHydroRecycled, "35.99", "2.48%"},
                  {Q::MineralHydroLost, "1.89", "0.13%"},
                  {Q::MetalHydroCollected, "1212.55", "83.63%"},
                  {Q::MetalHydroRecycled, "1200.42", "82.79%"},
                  {Q::MetalHydroLost, "12.12", "0.83%"}}},
        // 99 × 0.94 is just below 93.06 as a double, so mechanical
        // treatment recycles 93.05 and passes 1.99 on.
        FlowCase{"ModuleAluminiumThermalMechanical",
                 withRoute(single(modulePackAluminumElement, 100.0), 6, true, 0),
                 modulePackAluminumElement,
                 {{Q::Input, "100", ""},
                  {Q::ThermalCollected, "100", "100%"},
                  {Q::ThermalLost, "1", "1%"},
                  {Q::MechanicalCollected, "99", "99%"},
                  {Q::MechanicalRecycled, "93.05", "93.05%"},
                  {Q::MechanicalLost, "3.96", "3.96%"},
                  {Q::MineralHydroCollected, "1.99", "1.99%"},
                  {Q::MineralHydroRecycled, "0", "0%"},
                  {Q::MineralHydroLost, "1.99", "1.99%"}}},
        // Below 0.01 g the input shows 0: every percentage is 0%, not 0 / 0.
        FlowCase{"InputShownAsZero",
                 withRoute(single(5, 0.004), 4, true, 0),
                 5,
                 {{Q::Input, "0", ""},
                  {Q::MechanicalCollected, "0", "0%"},
                  {Q::MechanicalRecycled, "0", "0%"},
                  {Q::MechanicalLost, "0", "0%"},
                  {Q::PyroCollected, "0", "0%"},
                  {Q::PyroLost, "0", "0%"},
                  {Q::MineralHydroCollected, "0", "0%"},
                  {Q::MineralHydroRecycled, "0", "0%"},
                  {Q::MineralHydroLost, "0", "0%"},
                  {Q::MetalHydroCollected, "0", "0%"},
                  {Q::MetalHydroRecycled, "0", "0%"},
                  {Q::MetalHydroLost, "0", "0%"}}}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// The boxes a computation fills are exactly those of the steps the diagram shows.
TEST(FlowSteps, BoxesBelongToTheShownSteps)
{
    const Scenario pack = lgZoe();
    // Pairs each panel with the quantities it shows. The input belongs to no step panel, so it is
    // left out here and checked separately as present in every flow.
    const std::array<std::pair<FlowPanel, std::vector<Q>>, flowPanelCount> panels = {{
        {FlowPanel::Dismantle, {Q::DismantlingLost, Q::DismantlingRecycled}},
        {FlowPanel::Thermal, {Q::ThermalCollected, Q::ThermalLost}},
        {FlowPanel::Mechanical, {Q::MechanicalCollected, Q::MechanicalRecycled, Q::MechanicalLost}},
        {FlowPanel::Pyro, {Q::PyroCollected, Q::PyroLost}},
        {FlowPanel::MineralHydro, {Q::MineralHydroCollected, Q::MineralHydroRecycled, Q::MineralHydroLost}},
        {FlowPanel::MetalHydro, {Q::MetalHydroCollected, Q::MetalHydroRecycled, Q::MetalHydroLost}},
    }};
    // Covers 8 codes, 2 slag settings and 3 dismantling levels, which makes 48 routes, each with
    // two elements.
    for (std::int32_t code = 0; code < 8; ++code) {
        for (bool slag : {false, true}) {
            for (std::int32_t level : {0, 1, 2}) {
                const auto shown = shownSteps(Route{code, slag, static_cast<DismantlingLevel>(level)});
                // One cell material and one module material. Dismantling takes nothing from the
                // first, yet its boxes must still be filled, since the steps shown depend on the
                // route and not on the element.
                for (int element : {5, modulePackSteelElement}) {
                    const MaterialFlow flow = materialFlow(withRoute(pack, code, slag, level), element);
                    EXPECT_TRUE(flow[Q::Input].has_value());
                    for (const auto& [panel, quantities] : panels) {
                        for (Q quantity : quantities) {
                            // Compares both ways: a box without its panel fails just as a panel
                            // without its box does.
                            EXPECT_EQ(flow[quantity].has_value(), shown[panelIndex(panel)])
                                << "route " << code << " slag " << slag << " level " << level << " quantity "
                                << quantityIndex(quantity);
                        }
                    }
                }
            }
        }
    }
}

TEST(FlowSteps, PercentageOrderCoversEveryBoxButTheInputOnce)
{
    // The braces set all counts to zero, which the increments below rely on.
    std::array<int, flowQuantityCount> seen{};
    for (Q quantity : percentageOrder) {
        ++seen[quantityIndex(quantity)];
    }
    EXPECT_EQ(seen[quantityIndex(Q::Input)], 0);
    // Starts at 1 because the input is quantity 0. If the input moved to another place, its count
    // of 0 would fail here.
    for (std::size_t i = 1; i < flowQuantityCount; ++i) {
        EXPECT_EQ(seen[i], 1) << i;
    }
    // The counts above say nothing about order, so the first, sixth and last entries are pinned by
    // name.
    EXPECT_EQ(percentageOrder.front(), Q::DismantlingRecycled);
    EXPECT_EQ(percentageOrder[5], Q::MechanicalLost);
    EXPECT_EQ(percentageOrder.back(), Q::MetalHydroRecycled);
}

// The expected position of one visible step panel when nothing is dismantled.
struct Placement {
    FlowPanel panel;
    int x;
    int y;
};

// One route with the panels it shows. The dismantling panel is never listed, because the test
// derives it from the level.
struct PlacementCase {
    std::int32_t code;
    bool slag;
    std::vector<Placement> placed;  // with d = 0; every other step panel hidden
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << "route " << c.code << " slag " << c.slag; }

class PanelPlacements : public ::testing::TestWithParam<PlacementCase> {};

// Hidden panels keep their design positions.
constexpr std::array<std::pair<int, int>, flowPanelCount> design = {{
    {123, 1}, {298, 1}, {509, 1}, {720, 1}, {967, 1}, {827, 229},
}};

// Runs each case at all three dismantling levels, so the table needs to hold only the positions
// without dismantling. The two levels that dismantle must give the same layout.
TEST_P(PanelPlacements, ByRouteSlagAndDismantling)
{
    const PlacementCase& c = GetParam();
    for (std::int32_t dismantling : {0, 1, 2}) {
        // The dismantling panel takes the leftmost place at x = 123 and moves the others right by
        // 175. A first step at 123 then stands at 298, the design position of the thermal panel.
        const int d = dismantling == 0 ? 0 : 175;
        const auto placements = panelPlacements(Route{c.code, c.slag, static_cast<DismantlingLevel>(dismantling)});
        std::array<bool, flowPanelCount> visible{};
        for (const Placement& p : c.placed) {
            const PanelPlacement& got = placements[panelIndex(p.panel)];
            visible[panelIndex(p.panel)] = true;
            EXPECT_TRUE(got.visible) << "panel " << panelIndex(p.panel) << " dismantling " << dismantling;
            EXPECT_EQ(got.x, p.x + d) << "panel " << panelIndex(p.panel) << " dismantling " << dismantling;
            EXPECT_EQ(got.y, p.y) << "panel " << panelIndex(p.panel) << " dismantling " << dismantling;
        }
        // Set after the loop, as the cases do not list this panel. The comparison below needs the
        // whole array to be right, hidden panels included.
        visible[panelIndex(FlowPanel::Dismantle)] = dismantling != 0;
        for (std::size_t i = 0; i < flowPanelCount; ++i) {
            EXPECT_EQ(placements[i].visible, visible[i]) << "panel " << i << " dismantling " << dismantling;
            // The dismantling panel keeps its design position whether it is visible or not, so it
            // is checked here together with the hidden panels.
            if (!visible[i] || i == panelIndex(FlowPanel::Dismantle)) {
                EXPECT_EQ(placements[i].x, design[i].first) << "panel " << i << " dismantling " << dismantling;
                EXPECT_EQ(placements[i].y, design[i].second) << "panel " << i << " dismantling " << dismantling;
            }
        }
    }
}

using P = FlowPanel;

// Steps in the upper row stand 211 apart: 123, 334, 545. The metal hydro panel stands 107 right of
// the pyro panel in the lower row, and the mineral hydro panel 247 right of it, so for route 7
// pyro at 545 gives 652 and 792. In the routes without pyro (0, 2, 3 and 6) the slag setting
// changes nothing, and mineral hydro simply takes the next place in the row.
INSTANTIATE_TEST_SUITE_P(
    Routes, PanelPlacements,
    ::testing::Values(
        PlacementCase{0, false, {{P::MineralHydro, 123, 1}}},
        PlacementCase{0, true, {{P::MineralHydro, 123, 1}}},
        PlacementCase{1, false, {{P::Pyro, 123, 1}, {P::MetalHydro, 230, 229}}},
        PlacementCase{1, true, {{P::Pyro, 123, 1}, {P::MetalHydro, 230, 229}, {P::MineralHydro, 370, 1}}},
        PlacementCase{2, false, {{P::Mechanical, 123, 1}, {P::MineralHydro, 334, 1}}},
        PlacementCase{2, true, {{P::Mechanical, 123, 1}, {P::MineralHydro, 334, 1}}},
        PlacementCase{3, false, {{P::Thermal, 123, 1}, {P::MineralHydro, 334, 1}}},
        PlacementCase{3, true, {{P::Thermal, 123, 1}, {P::MineralHydro, 334, 1}}},
        PlacementCase{4, false, {{P::Mechanical, 123, 1}, {P::Pyro, 334, 1}, {P::MetalHydro, 441, 229}}},
        PlacementCase{4,
                      true,
                      {{P::Mechanical, 123, 1}, {P::Pyro, 334, 1}, {P::MetalHydro, 441, 229}, {P::MineralHydro, 581, 1}}},
        PlacementCase{5, false, {{P::Thermal, 123, 1}, {P::Pyro, 334, 1}, {P::MetalHydro, 441, 229}}},
        PlacementCase{5,
                      true,
                      {{P::Thermal, 123, 1}, {P::Pyro, 334, 1}, {P::MetalHydro, 441, 229}, {P::MineralHydro, 581, 1}}},
        PlacementCase{6, false, {{P::Thermal, 123, 1}, {P::Mechanical, 334, 1}, {P::MineralHydro, 545, 1}}},
        PlacementCase{6, true, {{P::Thermal, 123, 1}, {P::Mechanical, 334, 1}, {P::MineralHydro, 545, 1}}},
        PlacementCase{7,
                      false,
                      {{P::Thermal, 123, 1}, {P::Mechanical, 334, 1}, {P::Pyro, 545, 1}, {P::MetalHydro, 652, 229}}},
        PlacementCase{7,
                      true,
                      {{P::Thermal, 123, 1},
                       {P::Mechanical, 334, 1},
                       {P::Pyro, 545, 1},
                       {P::MetalHydro, 652, 229},
                       {P::MineralHydro, 792, 1}}}));

// Route 7 with dismantling and slag is the design arrangement itself.
TEST(PanelPlacementDesign, FullRouteWithDismantlingStandsAtTheDesignPositions)
{
    // Agrees with the shift in the cases above: 123, 334, 545, 652 and 792 plus 175 give 298, 509,
    // 720, 827 and 967.
    const auto placements = panelPlacements(Route{7, true, DismantlingLevel::ToModule});
    for (std::size_t i = 0; i < flowPanelCount; ++i) {
        EXPECT_TRUE(placements[i].visible) << i;
        EXPECT_EQ(placements[i].x, design[i].first) << i;
        EXPECT_EQ(placements[i].y, design[i].second) << i;
    }
}

}  // namespace
}  // namespace vantrelrec
