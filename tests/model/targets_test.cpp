/*
 * Checks the combined copper rate, the recovery targets and the comparison of recycling routes.
 * The broad tests walk through every pack and route setting, call recovery() for each, and hold
 * the derived figures against that result. The edge cases instead overwrite the figures of one
 * calculated recovery, so that a rate lands just where a target decides. Whether a target is met
 * follows from the rate as shown, so number and text have to agree.
 */
#include "model/targets.h"
#include "model/wording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "model/cells.h"
#include "model/comparison.h"
#include "model/inventory.h"
#include "model/numbers.h"
#include "model/pack.h"
#include "model/routes.h"

namespace vantrelrec {
namespace {

// Element indexes, used both to reach a mass in the pack and to find a recovery row by its element
// number.
constexpr int cuFoil = 2;
constexpr int lithium = 4;
constexpr int cobalt = 5;
constexpr int nickel = 6;

// Every pack, accepted process, slag choice and level.
std::vector<Scenario> everyScenario()
{
    // Processes count from 1 and go through processRouteCode(), because a route's code is not its
    // process number. The cell and the configuration are plain indexes from 0.
    std::vector<Scenario> scenarios;
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t configuration = 0; configuration < packConfigurations().size(); ++configuration) {
            const ConfirmedPack pack = confirmPack(cell, configuration);
            for (int process = 1; process <= processCount; ++process) {
                for (bool slag : {false, true}) {
                    for (DismantlingLevel level : dismantlingLevels) {
                        scenarios.push_back({pack, {processRouteCode(process), slag, level}});
                    }
                }
            }
        }
    }
    return scenarios;
}

// The element must have a row in the recovery. The reference points into the recovery's own rows,
// so the recovery has to outlive it; bind it to a named object, not to a temporary.
const RecoveryRow& rowOf(const Recovery& recovered, int element)
{
    const auto found = std::find_if(recovered.rows.begin(), recovered.rows.end(),
                                    [element](const RecoveryRow& row) { return row.element == element; });
    EXPECT_NE(found, recovered.rows.end());
    return *found;
}

TEST(CopperRate, BothEntriesTakenTogetherOnTheirUntruncatedMasses)
{
    for (const Scenario& scenario : everyScenario()) {
        const CombinedRate copper = copperRate(scenario);
        const double foilMass = scenario.pack.masses[cuFoil];
        const double packMass = scenario.pack.masses[modulePackCopperElement];
        // Both masses have to be above zero: the division below needs a whole, and rowOf() needs a
        // row for each of the two entries.
        ASSERT_GT(foilMass, 0.0);
        ASSERT_GT(packMass, 0.0);
        const double recovered = recoveredMass(scenario, cuFoil) + recoveredMass(scenario, modulePackCopperElement);
        EXPECT_EQ(copper.initialMass, foilMass + packMass);
        EXPECT_EQ(copper.recoveredMass, recovered);
        // The rate is cut, not rounded, to a tenth of a percent: a share of 0.8367 becomes 836.7,
        // then 836, then 0.836 and so 83.6%. The doubles are compared exactly, so the operations
        // must stay in this order.
        const double expected = std::trunc(recovered / (foilMass + packMass) * 1000.0) / 1000.0 * 100;
        EXPECT_EQ(copper.rate, expected) << scenarioDescription(scenario);
        EXPECT_EQ(copper.rateText, numberText(expected) + "%");

        // A share of the whole lies between the shares of its parts, and
        // truncation keeps that order.
        const Recovery recovered2 = recovery(scenario);
        const double foilRate = rowOf(recovered2, cuFoil).rate;
        const double packRate = rowOf(recovered2, modulePackCopperElement).rate;
        EXPECT_GE(copper.rate, std::min(foilRate, packRate)) << scenarioDescription(scenario);
        EXPECT_LE(copper.rate, std::max(foilRate, packRate)) << scenarioDescription(scenario);
    }
}

TEST(CopperRate, OneEntryAloneHasThatEntrysRate)
{
    Scenario scenario = {confirmPack(0, 0), {processRouteCode(1), false, DismantlingLevel::None}};
    // Without pack copper, the sums hold the foil alone, so the combined rate must match the
    // foil's row in both number and text.
    scenario.pack.masses[modulePackCopperElement] = 0.0;
    const Recovery recovered = recovery(scenario);
    const CombinedRate copper = copperRate(scenario);
    EXPECT_EQ(copper.rateText, rowOf(recovered, cuFoil).rateText);
    EXPECT_EQ(copper.rate, rowOf(recovered, cuFoil).rate);
}

TEST(CopperRate, NoCopperIsNoFigure)
{
    Scenario scenario = {confirmPack(0, 0), {processRouteCode(1), false, DismantlingLevel::None}};
    scenario.pack.masses[cuFoil] = 0.0;
    scenario.pack.masses[modulePackCopperElement] = 0.0;
    const CombinedRate copper = copperRate(scenario);
    // With both masses at zero there is no whole to divide by, and the rate comes out as a plain 0
    // with its text.
    EXPECT_EQ(copper.rate, 0.0);
    EXPECT_EQ(copper.rateText, "0%");
    const std::vector<TargetCheck> checks = checkTargets(scenario, recovery(scenario));
    // Index 4 is the earlier copper target. Here the check tells "no copper" apart from a recovery
    // of 0%: it has its own wording, is not met and carries no rate.
    EXPECT_EQ(checks[4].text, "no Copper in the pack");
    EXPECT_FALSE(checks[4].met);
    EXPECT_FALSE(checks[4].rate.has_value());
}

TEST(CopperRate, LeavesEveryRowAndTotalAsItWas)
{
    for (const Scenario& scenario : everyScenario()) {
        // The copper rate is worked out between two recoveries of the same scenario and its result
        // dropped. If the call left anything behind that recovery() reads, a row's rate or the
        // regulation total would differ afterwards.
        const Recovery before = recovery(scenario);
        (void)copperRate(scenario);
        const Recovery after = recovery(scenario);
        ASSERT_EQ(before.rows.size(), after.rows.size());
        for (std::size_t i = 0; i < before.rows.size(); ++i) {
            EXPECT_EQ(before.rows[i].rateText, after.rows[i].rateText);
        }
        EXPECT_EQ(before.regulation.percentText, after.regulation.percentText);
    }
}

// A hand-made recovery whose figures sit at a target's edge.
struct EdgeCase {
    const char* name;
    // Index into recoveryTargets, where the earlier and later target of a figure stand side by
    // side: efficiency 0 and 1, cobalt 2 and 3, copper 4 and 5, nickel 6 and 7, lithium 8 and 9.
    std::size_t target;
    double rate;
    const char* expected;
    bool met;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class TargetEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(TargetEdges, MetFromTheShownRate)
{
    const EdgeCase& c = GetParam();
    Scenario scenario = {confirmPack(0, 0), {processRouteCode(1), false, DismantlingLevel::None}};
    Recovery recovered = recovery(scenario);
    const std::string text = numberText(c.rate) + "%";
    // The same rate goes into the regulation total, which the efficiency targets read, and into
    // every row, which the cobalt, nickel and lithium targets read. Copper can't be tested this
    // way, because copperRate() works from the scenario and never sees these rows.
    recovered.regulation.rate = c.rate;
    recovered.regulation.percentText = text;
    for (RecoveryRow& row : recovered.rows) {
        row.rate = c.rate;
        row.rateText = text;
    }
    const TargetCheck check = checkTargets(scenario, recovered).at(c.target);
    // Compares addresses: a check refers to the entry in recoveryTargets itself, not to a copy.
    EXPECT_EQ(check.target, &recoveryTargets[c.target]);
    EXPECT_EQ(check.text, c.expected);
    EXPECT_EQ(check.met, c.met);
    EXPECT_EQ(check.rateText, text);
}

// Apart from the last, the cases sit on a target or a tenth of a percent beside it. Reaching a
// target is enough: 65 against 65 is met, 64.9 is not.
INSTANTIATE_TEST_SUITE_P(
    Examples, TargetEdges,
    ::testing::Values(EdgeCase{"EfficiencyJustMet", 0, 65.0, "met: 65%", true},
                      EdgeCase{"EfficiencyJustMissed", 0, 64.9, "not met: 64.9%", false},
                      EdgeCase{"EfficiencyLaterMissed", 1, 69.9, "not met: 69.9%", false},
                      // 0.95 × 100 is 95 as shown, whatever its last bit.
                      EdgeCase{"CobaltAtItsLaterTarget", 3, 0.95 * 100, "met: 95%", true},
                      EdgeCase{"CobaltEarlierMissed", 2, 89.9, "not met: 89.9%", false},
                      EdgeCase{"NickelEarlierMet", 6, 90.1, "met: 90.1%", true},
                      EdgeCase{"NickelLaterMissed", 7, 94.9, "not met: 94.9%", false},
                      EdgeCase{"LithiumEarlierMet", 8, 50.0, "met: 50%", true},
                      EdgeCase{"LithiumLaterMissed", 9, 79.9, "not met: 79.9%", false},
                      EdgeCase{"LithiumNone", 8, 0.0, "not met: 0%", false}));

TEST(Targets, TheRegulationsFiguresAndDates)
{
    // In the table's own order, which the fixed indexes in these tests rely on, such as 4 for the
    // earlier copper target.
    const std::vector<std::pair<TargetFigure, double>> expected = {
        {TargetFigure::RecyclingEfficiency, 65}, {TargetFigure::RecyclingEfficiency, 70},
        {TargetFigure::Cobalt, 90},              {TargetFigure::Cobalt, 95},
        {TargetFigure::Copper, 90},              {TargetFigure::Copper, 95},
        {TargetFigure::Nickel, 90},              {TargetFigure::Nickel, 95},
        {TargetFigure::Lithium, 50},             {TargetFigure::Lithium, 80}};
    ASSERT_EQ(expected.size(), recoveryTargets.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recoveryTargets[i].figure, expected[i].first);
        EXPECT_EQ(recoveryTargets[i].percent, expected[i].second);
        EXPECT_EQ(recoveryTargets[i].percentText, numberText(expected[i].second) + "%");
    }
    EXPECT_EQ(targetHeading(recoveryTargets[0]), "Recycling efficiency 65% by 31 December 2025");
    EXPECT_EQ(targetHeading(recoveryTargets[1]), "Recycling efficiency 70% by 31 December 2030");
    EXPECT_EQ(targetHeading(recoveryTargets[3]), "Cobalt 95% by 31 December 2031");
    EXPECT_EQ(targetHeading(recoveryTargets[8]), "Lithium 50% by 31 December 2027");
}

TEST(Targets, EachHeldAgainstItsFigure)
{
    for (const Scenario& scenario : everyScenario()) {
        const Recovery recovered = recovery(scenario);
        const std::vector<TargetCheck> checks = checkTargets(scenario, recovered);
        ASSERT_EQ(checks.size(), targetCount);
        // One rate per target, in table order. Each figure appears twice because its earlier and
        // later targets are held against the same rate.
        const std::array<std::string, targetCount> rates = {
            recovered.regulation.percentText,  recovered.regulation.percentText,
            rowOf(recovered, cobalt).rateText, rowOf(recovered, cobalt).rateText,
            copperRate(scenario).rateText,     copperRate(scenario).rateText,
            rowOf(recovered, nickel).rateText, rowOf(recovered, nickel).rateText,
            rowOf(recovered, lithium).rateText, rowOf(recovered, lithium).rateText};
        for (std::size_t i = 0; i < targetCount; ++i) {
            EXPECT_EQ(checks[i].rateText, rates[i]);
            // Drops the percent sign and reads the shown text back as a number, so the verdict
            // follows what is displayed and not the last bits of the stored rate. "94.9%" gives
            // 94.9, which is below 95.
            const bool met = *textNumber(rates[i].substr(0, rates[i].size() - 1)) >= recoveryTargets[i].percent;
            EXPECT_EQ(checks[i].met, met);
            EXPECT_EQ(checks[i].text, (met ? "met: " : "not met: ") + rates[i]);
        }
    }
}

TEST(Targets, EachFiguresEarlierTargetFirst)
{
    for (TargetFigure figure : {TargetFigure::RecyclingEfficiency, TargetFigure::Cobalt, TargetFigure::Copper,
                                TargetFigure::Nickel, TargetFigure::Lithium}) {
        const std::size_t first = firstTargetOf(figure);
        // The later target is read at first + 1, so that index must lie inside the table too.
        ASSERT_LT(first + 1, targetCount);
        EXPECT_EQ(recoveryTargets[first].figure, figure);
        EXPECT_EQ(recoveryTargets[first + 1].figure, figure);
        EXPECT_LT(recoveryTargets[first].percent, recoveryTargets[first + 1].percent);
        // No entry before it may have the same figure, or the index would not be the first.
        for (std::size_t target = 0; target < first; ++target) {
            EXPECT_NE(recoveryTargets[target].figure, figure);
        }
    }
    EXPECT_EQ(targetElement(TargetFigure::Cobalt), elementIndex(Element::Cobalt));
    EXPECT_EQ(targetElement(TargetFigure::Nickel), elementIndex(Element::Nickel));
    EXPECT_EQ(targetElement(TargetFigure::Lithium), elementIndex(Element::Lithium));
    // -1 means that no single element stands for the figure: copper joins two entries, and the
    // efficiency comes from the regulation total.
    EXPECT_EQ(targetElement(TargetFigure::Copper), -1);
    EXPECT_EQ(targetElement(TargetFigure::RecyclingEfficiency), -1);
}

TEST(Comparison, EveryColumnIsItsScenariosResults)
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t configuration = 0; configuration < packConfigurations().size(); ++configuration) {
            const ConfirmedPack pack = confirmPack(cell, configuration);
            for (bool slag : {false, true}) {
                for (DismantlingLevel level : dismantlingLevels) {
                    const RouteComparison comparison = compareRoutes(pack, slag, level);
                    const std::vector<std::string> headings = comparisonRowHeadings(comparison);
                    // Both bases give the positions of their rows, so these positions are checked
                    // by the headings found there.
                    for (const auto& [rows, basis] : {std::pair{wholePackRows(comparison), "Based on whole battery pack:"},
                                                     std::pair{regulationRows(comparison), "Acc. to regulation 2012/493/EC:"}}) {
                        EXPECT_EQ(headings.at(rows.heading), basis);
                        EXPECT_EQ(headings.at(rows.totalRate), "Total recovery rate:");
                    }
                    EXPECT_EQ(regulationRows(comparison).totalRate, headings.size() - 1);
                    // The best rates are gathered here separately from the comparison and can be
                    // judged only once all processes have been seen.
                    double bestWhole = 0;
                    double bestRegulation = 0;
                    for (int process = 1; process <= processCount; ++process) {
                        const Scenario scenario{pack, {processRouteCode(process), slag, level}};
                        const Recovery recovered = recovery(scenario);
                        bestWhole = std::max(bestWhole, recovered.wholePack.rate);
                        bestRegulation = std::max(bestRegulation, recovered.regulation.rate);
                        // Processes count from 1, columns and routes from 0.
                        const auto column = comparisonColumn(comparison, static_cast<std::size_t>(process - 1));
                        ASSERT_EQ(column.size(), headings.size());
                        // Two rows per element, recycled weight and rate, then four for each of
                        // the two bases.
                        ASSERT_EQ(column.size(), recovered.rows.size() * 2 + 8);
                        std::size_t i = 0;
                        for (const RecoveryRow& row : recovered.rows) {
                            EXPECT_EQ(headings[i], std::string(row.label) + ": Recycled weight (g)");
                            EXPECT_EQ(column[i++], (TableCell{row.recycledMassText, CellKind::Mass}));
                            EXPECT_EQ(headings[i], std::string(row.label) + ": Element recovery rate (%)");
                            EXPECT_EQ(column[i++], (TableCell{row.rateText, CellKind::Rate}));
                        }
                        for (const RecoveryBasis* basis : {&recovered.wholePack, &recovered.regulation}) {
                            // The row of a basis heading has no figure, so a route's column holds
                            // an empty text there to stay in step with the headings.
                            EXPECT_EQ(column[i++].text, "");
                            EXPECT_EQ(column[i++], (TableCell{basis->initialMassText, CellKind::Mass}));
                            EXPECT_EQ(column[i++], (TableCell{basis->recycledMassText, CellKind::Mass}));
                            EXPECT_EQ(column[i++], (TableCell{basis->percentText, CellKind::Rate}));
                        }
                        EXPECT_EQ(comparison.routes[static_cast<std::size_t>(process - 1)].scenario, scenario);
                    }
                    for (const ComparedRoute& compared : comparison.routes) {
                        // Equality marks every route that reaches the best rate, so routes that
                        // tie are all marked.
                        EXPECT_EQ(compared.bestWholePack, compared.recovered.wholePack.rate == bestWhole);
                        EXPECT_EQ(compared.bestRegulation, compared.recovered.regulation.rate == bestRegulation);
                    }
                }
            }
        }
    }
}

TEST(Comparison, TableWithDescriptionHeaderAndBasisHeadingsAlone)
{
    const RouteComparison comparison = compareRoutes(confirmPack(0, 0), true, DismantlingLevel::ToModule);
    const FigureTable table = comparisonTable(comparison);
    // The first route can stand for the others: all columns are as long as the shared headings, so
    // each route lists the same number of elements.
    const std::size_t listed = comparison.routes[0].recovered.rows.size();
    ASSERT_EQ(table.size(), 2 + listed * 2 + 8);
    EXPECT_EQ(table[0].size(), 1u);
    // The description leaves out the process, since that is what differs from column to column.
    EXPECT_EQ(table[0][0].text, std::string(cellCatalogue()[0].name) + ", " +
                                    std::string(packConfigurations()[0].name) +
                                    ", slag to hydrometallurgy, dismantling to module level");
    EXPECT_EQ(table[1], (TableRow{{"", CellKind::Text},
                                  {"Recycling process 1", CellKind::Text},
                                  {"Recycling process 2", CellKind::Text},
                                  {"Recycling process 3", CellKind::Text},
                                  {"Recycling process 4", CellKind::Text}}));
    const std::size_t wholeHeading = 2 + listed * 2;
    // A basis heading stands alone in its row: the empty cells that the route columns hold there
    // are not carried into the table.
    EXPECT_EQ(table[wholeHeading], (TableRow{{"Based on whole battery pack:", CellKind::Text}}));
    EXPECT_EQ(table[wholeHeading + 4], (TableRow{{"Acc. to regulation 2012/493/EC:", CellKind::Text}}));
    EXPECT_EQ(table.back()[0].text, "Total recovery rate:");
    // Cell 0 is the row's heading, so route index 3, process 4, is in cell 4.
    EXPECT_EQ(table.back()[4], (TableCell{comparison.routes[3].recovered.regulation.percentText, CellKind::Rate}));

    const FigureTable targets = targetsTable(comparison);
    // A header row and then one row per target, which puts target 0 in row 1 and route index 1 in
    // cell 2.
    ASSERT_EQ(targets.size(), 1 + targetCount);
    EXPECT_EQ(targets[1][0].text, "Recycling efficiency 65% by 31 December 2025");
    EXPECT_EQ(targets[1][2].text, comparison.routes[1].targets[0].text);
}

}  // namespace
}  // namespace vantrelrec
