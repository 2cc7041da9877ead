// Properties over every pack the tool models and every route it can hold:
// five cells, two packs, eight route codes, both slag choices, three
// dismantling levels, with the inventory that confirming the pack writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "confirmed_pack.h"
#include "model/flow.h"
#include "model/inventory.h"
#include "model/recovery.h"
#include "model/routes.h"

namespace vantrelrec {
namespace {

using Q = FlowQuantity;

// The name goes into the failure trace, because one test runs through many scenarios and the
// test's own name gives only the cell and pack.
struct NamedScenario {
    Scenario state;
    std::string name;
};

// Confirms the pack as the battery window does, then every combination of
// process answers as the process window does.
std::vector<NamedScenario> scenarios(std::size_t cellIndex, std::size_t packIndex)
{
    const Cell& cell = cellCatalogue()[cellIndex];
    const PackConfiguration& pack = packConfigurations()[packIndex];
    // The pack is confirmed once and copied into each scenario, so that all routes start from the
    // same inventory.
    const ConfirmedPack confirmed = confirmPack(cellIndex, packIndex);

    std::vector<NamedScenario> all;
    // Routes are built directly from their codes, so the codes that the process window rejects are
    // covered as well. Each pack gives 8 × 2 × 3 = 48 scenarios.
    for (int code = 0; code < routeCodeCount; ++code) {
        for (bool slag : {false, true}) {
            for (DismantlingLevel level : dismantlingLevels) {
                const Scenario state{confirmed, Route{code, slag, level}};
                all.push_back({state, std::string(cell.name) + " / " + std::string(pack.name) + " route " +
                                          std::to_string(code) + " slag " + std::to_string(slag) + " level " +
                                          std::to_string(static_cast<int>(level))});
            }
        }
    }
    return all;
}

class ScenarioSpace : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {
protected:
    // The list is built anew on each call. A range-based loop keeps the returned vector alive
    // until it ends, so the references taken from it stay valid.
    std::vector<NamedScenario> all() const { return scenarios(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};

TEST_P(ScenarioSpace, CoversEveryRouteCode)
{
    std::array<int, routeCodeCount> seen{};
    for (const NamedScenario& s : all()) {
        ++seen[static_cast<std::size_t>(s.state.route.code)];
    }
    for (int count : seen) {
        // Two slag choices times three dismantling levels give six scenarios for each code.
        EXPECT_EQ(count, 6);
    }
}

TEST_P(ScenarioSpace, RowsFollowTheInventory)
{
    for (const NamedScenario& s : all()) {
        SCOPED_TRACE(s.name);
        const Recovery result = recovery(s.state);
        std::vector<int> nonZero;
        for (int e = 0; e < elementCount; ++e) {
            // A row is expected exactly for each mass that isn't zero, in ascending element order,
            // whatever the route.
            if (s.state.pack.masses[static_cast<std::size_t>(e)] != 0.0) {
                nonZero.push_back(e);
            }
        }
        ASSERT_EQ(result.rows.size(), nonZero.size());
        for (std::size_t i = 0; i < nonZero.size(); ++i) {
            EXPECT_EQ(result.rows[i].element, nonZero[i]);
        }
        // Without this check, the subtraction below would wrap round on a shorter list and read
        // outside it.
        ASSERT_GE(result.rows.size(), 3u);
        // The regulation basis leaves out the last three rows by position, so they must be the
        // module and pack metals, in this order.
        EXPECT_EQ(result.rows[result.rows.size() - 3].element, modulePackAluminumElement);
        EXPECT_EQ(result.rows[result.rows.size() - 2].element, modulePackSteelElement);
        EXPECT_EQ(result.rows[result.rows.size() - 1].element, modulePackCopperElement);
    }
}

TEST_P(ScenarioSpace, RatesArePercentagesAndNothingIsRecycledTwice)
{
    for (const NamedScenario& s : all()) {
        SCOPED_TRACE(s.name);
        const Recovery result = recovery(s.state);
        for (const RecoveryRow& row : result.rows) {
            EXPECT_GE(row.rate, 0.0) << row.label;
            EXPECT_LE(row.rate, 100.0) << row.label;
            EXPECT_GE(row.recycledMass, 0.0) << row.label;
            EXPECT_LE(row.recycledMass, row.initialMass) << row.label;
        }
        for (const RecoveryBasis* basis : {&result.wholePack, &result.regulation}) {
            // A confirmed pack has mass on both bases, so the rates here are real quotients and
            // not the 0 used for an empty basis.
            EXPECT_GT(basis->initialMass, 0.0);
            EXPECT_GE(basis->rate, 0.0);
            EXPECT_LE(basis->rate, 100.0);
            EXPECT_GE(basis->recycledMass, 0.0);
            // On the regulation basis this also limits the carbon term, which is added to the rows
            // and must not push the sum above the mass of the cells.
            EXPECT_LE(basis->recycledMass, basis->initialMass);
        }
    }
}

// A mass shown with two decimals, in hundredths of a gram.
long long hundredths(const std::optional<FlowBox>& box) { return std::llround(box->mass * 100); }

// What a step hands on: lost, recycled and passed-on masses together must
// not exceed what entered, and may fall short only by what the truncation
// of each computed output can cut off, 0.01 g apiece.
void expectBalance(const std::optional<FlowBox>& entered, const std::vector<const std::optional<FlowBox>*>& outputs,
                   long long truncations, const char* step)
{
    // A failed check leaves only this helper; the calling loop goes on with the next step. It also
    // guards the reading of an empty box below.
    ASSERT_TRUE(entered.has_value()) << step;
    // Sums are kept as whole hundredths, so the comparison is exact and adding doubles can't cause
    // a false failure.
    long long out = 0;
    for (const auto* output : outputs) {
        ASSERT_TRUE(output->has_value()) << step;
        out += hundredths(*output);
    }
    EXPECT_LE(out, hundredths(entered)) << step;
    // With 100.00 g entering and one truncation allowed, outputs of 9999 or 10000 hundredths pass,
    // while 9998 or 10001 fail.
    EXPECT_GE(out, hundredths(entered) - truncations) << step;
}

// The box that receives what a step passes on: the next step of the route.
const std::optional<FlowBox>& nextCollected(const MaterialFlow& flow, std::initializer_list<Q> candidates)
{
    // Candidates must be given in route order, because the first filled box wins. The result
    // refers into the flow, which has to outlive it.
    for (Q quantity : candidates) {
        if (flow[quantity]) {
            return flow[quantity];
        }
    }
    // Routes without pyrometallurgy end in mineral hydrometallurgy. If that box is empty too, the
    // balance check reports it.
    return flow[Q::MineralHydroCollected];
}

TEST_P(ScenarioSpace, EveryFlowStepBalances)
{
    for (const NamedScenario& s : all()) {
        SCOPED_TRACE(s.name);
        // The loop keeps the temporary result alive because rows is a data member. Through a
        // function returning a reference, the rows could be gone before the first pass.
        for (const RecoveryRow& row : recovery(s.state).rows) {
            SCOPED_TRACE(std::string(row.label));
            const MaterialFlow flow = materialFlow(s.state, row.element);

            const auto& first =
                nextCollected(flow, {Q::ThermalCollected, Q::MechanicalCollected, Q::PyroCollected});
            // The box exists only where dismantling acts on this element; otherwise the input must
            // reach the first step undiminished, apart from one truncation.
            if (flow[Q::DismantlingLost]) {
                expectBalance(flow[Q::Input], {&flow[Q::DismantlingLost], &flow[Q::DismantlingRecycled], &first}, 1,
                              "dismantling");
            } else {
                expectBalance(flow[Q::Input], {&first}, 1, "input");
            }
            if (flow[Q::ThermalCollected]) {
                // Thermal treatment itself is no candidate: its own box is filled and would be
                // returned as its successor.
                const auto& next = nextCollected(flow, {Q::MechanicalCollected, Q::PyroCollected});
                expectBalance(flow[Q::ThermalCollected], {&flow[Q::ThermalLost], &next}, 1, "thermal");
            }
            if (flow[Q::MechanicalCollected]) {
                const auto& next = nextCollected(flow, {Q::PyroCollected});
                expectBalance(flow[Q::MechanicalCollected],
                              {&flow[Q::MechanicalRecycled], &flow[Q::MechanicalLost], &next}, 1, "mechanical");
            }
            if (flow[Q::PyroCollected]) {
                // After pyrometallurgy a mineral hydrometallurgy box means that the slag is
                // treated too. The step then has a third output and is allowed one more
                // truncation.
                if (flow[Q::MineralHydroCollected]) {
                    expectBalance(flow[Q::PyroCollected],
                                  {&flow[Q::PyroLost], &flow[Q::MineralHydroCollected], &flow[Q::MetalHydroCollected]},
                                  3, "pyrometallurgy with slag");
                } else {
                    expectBalance(flow[Q::PyroCollected], {&flow[Q::PyroLost], &flow[Q::MetalHydroCollected]}, 2,
                                  "pyrometallurgy");
                }
                // Both cases with pyrometallurgy pass metal on, so this step is checked with and
                // without slag.
                expectBalance(flow[Q::MetalHydroCollected], {&flow[Q::MetalHydroRecycled], &flow[Q::MetalHydroLost]},
                              2, "metal hydrometallurgy");
            }
            // This check stands outside the pyrometallurgy branch because the box is filled in two
            // ways: by slag, or by all the material on routes without pyrometallurgy.
            if (flow[Q::MineralHydroCollected]) {
                expectBalance(flow[Q::MineralHydroCollected],
                              {&flow[Q::MineralHydroRecycled], &flow[Q::MineralHydroLost]}, 2,
                              "mineral hydrometallurgy");
            }
        }
    }
}

// The results window and the material flow follow the same steps of the
// same route: what the flow recycles differs from the recovered mass only by
// its truncations, each of a box below 0.01 g and passed on by shares of at
// most 1, and by the recovery's own truncation below 0.001 g.
TEST_P(ScenarioSpace, FlowRecyclesWhatTheRecoveryRecovers)
{
    for (const NamedScenario& s : all()) {
        SCOPED_TRACE(s.name);
        for (const RecoveryRow& row : recovery(s.state).rows) {
            const MaterialFlow flow = materialFlow(s.state, row.element);
            double recycled = 0.0;
            // Thermal treatment and pyrometallurgy recycle nothing themselves, so four boxes make
            // up the sum; those not on the route are skipped.
            for (Q quantity :
                 {Q::DismantlingRecycled, Q::MechanicalRecycled, Q::MineralHydroRecycled, Q::MetalHydroRecycled}) {
                if (flow[quantity]) {
                    recycled += flow[quantity]->mass;
                }
            }
            const auto boxes = std::count_if(flow.boxes.begin(), flow.boxes.end(),
                                             [](const std::optional<FlowBox>& box) { return box.has_value(); });
            // The tolerance grows with the filled boxes: eight of them allow 0.08 g for the flow
            // plus 0.001 g for the recovery.
            EXPECT_NEAR(recycled, row.recycledMass, 0.01 * static_cast<double>(boxes) + 0.001) << row.label;
        }
    }
}

TEST_P(ScenarioSpace, FlowPercentagesStayWithinTheInput)
{
    for (const NamedScenario& s : all()) {
        SCOPED_TRACE(s.name);
        for (const RecoveryRow& row : recovery(s.state).rows) {
            const MaterialFlow flow = materialFlow(s.state, row.element);
            for (Q quantity : percentageOrder) {
                const auto& box = flow[quantity];
                // Which boxes are filled depends on the route and the element, so an empty one is
                // no failure here.
                if (!box) {
                    continue;
                }
                // An empty text has no last character to read, so this check must come before the
                // next one.
                ASSERT_FALSE(box->percentText.empty());
                ASSERT_EQ(box->percentText.back(), '%');
                // The percent sign is cut off first, as the rest has to be a plain number.
                // Checking the shown text covers its formatting along with the value.
                const double percent = fieldNumber(box->percentText.substr(0, box->percentText.size() - 1));
                EXPECT_GE(percent, 0.0) << row.label << " " << box->percentText;
                EXPECT_LE(percent, 100.0) << row.label << " " << box->percentText;
            }
        }
    }
}

// Each cell is paired with each pack. The end of a range is excluded, so the counts serve directly
// as limits and the last index is one below them.
INSTANTIATE_TEST_SUITE_P(CellsAndPacks, ScenarioSpace,
                         ::testing::Combine(::testing::Range<std::size_t>(0, cellCount),
                                            ::testing::Range<std::size_t>(0, packConfigurationCount)));

}  // namespace
}  // namespace vantrelrec
