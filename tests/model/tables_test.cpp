/*
 * Checks the tables of figures made from results: percentages turned into fractions, the recovery
 * table and the material flow table. The table tests take the scenario from lgZoe(), set its route
 * with routeSeven(), calculate, and compare the cells with the texts of that same result. What
 * they pin down is therefore mostly layout, wording and cell kinds, with a few totals written out
 * as literals.
 */
#include "model/tables.h"
#include "model/wording.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "confirmed_pack.h"
#include "model/elements.h"

namespace vantrelrec {
namespace {

struct FractionCase {
    const char* percent;
    const char* fraction;
};

// Names each case by its percentage, not by the addresses of its texts.
void PrintTo(const FractionCase& c, std::ostream* out) { *out << c.percent; }

class PercentFractionTest : public testing::TestWithParam<FractionCase> {};

TEST_P(PercentFractionTest, MovesThePointTwoPlaces)
{
    EXPECT_EQ(percentFraction(GetParam().percent), GetParam().fraction);
}

// The cases cover added zeros (5.2% to 0.052), a point that disappears (100% to 1), percentages
// over 100, a sign, and exponent form, where 1E-05% becomes 1E-7: the exponent drops by two and is
// written without its leading zero.
INSTANTIATE_TEST_SUITE_P(Rates, PercentFractionTest,
                         testing::Values(FractionCase{"83.6%", "0.836"}, FractionCase{"85%", "0.85"},
                                         FractionCase{"0%", "0"}, FractionCase{"5.2%", "0.052"},
                                         FractionCase{"100%", "1"}, FractionCase{"0.01%", "0.0001"},
                                         FractionCase{"83.63%", "0.8363"}, FractionCase{"150.25%", "1.5025"},
                                         FractionCase{"-12.5%", "-0.125"}, FractionCase{"1E-05%", "1E-7"}));

// Works on its own copy of the scenario and returns it. Code 7 is the route that the descriptions
// call "Recycling process 4"; a dismantling number of 0 reads as "no dismantling".
Scenario routeSeven(Scenario state, std::int32_t dismantling)
{
    state.route.code = 7;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    state.route.slagToMineralHydro = true;
    return state;
}

TEST(RecoveryTable, ScenarioThenHeaderRowsThenBothBases)
{
    const Scenario scenario = routeSeven(lgZoe(), 0);
    const Recovery recovered = recovery(scenario);
    const FigureTable table = recoveryTable(scenario, recovered);
    // The scenario and the header take two rows, each recovered element one, and the two bases
    // four each. The size is asserted because the indexes below would otherwise run past the end.
    ASSERT_EQ(table.size(), 2 + recovered.rows.size() + 8);
    EXPECT_EQ(table[0], (TableRow{{"LG INR21700 M50, Renault ZOE, Recycling process 4, slag to hydrometallurgy, "
                                   "no dismantling",
                                   CellKind::Text}}));
    EXPECT_EQ(table[1][0].text, "Element and/or component");
    for (std::size_t r = 0; r < recovered.rows.size(); ++r) {
        const RecoveryRow& row = recovered.rows[r];
        EXPECT_EQ(table[r + 2], (TableRow{{std::string(row.label), CellKind::Text},
                                          {row.initialMassText, CellKind::Mass},
                                          {row.rateText, CellKind::Rate},
                                          {row.recycledMassText, CellKind::Mass}}));
    }
    // First row after the elements. The whole-pack block fills totals to totals + 3 and the
    // regulation block totals + 4 to totals + 7, each from its heading to its rate.
    const std::size_t totals = 2 + recovered.rows.size();
    EXPECT_EQ(table[totals], (TableRow{{"Based on whole battery pack:", CellKind::Text}}));
    EXPECT_EQ(table[totals + 3], (TableRow{{"Total recovery rate:", CellKind::Text}, {"44.2%", CellKind::Rate}}));
    EXPECT_EQ(table[totals + 4], (TableRow{{"Acc. to regulation 2012/493/EC:", CellKind::Text}}));
    EXPECT_EQ(table[totals + 6],
              (TableRow{{"Recycled Total weight:", CellKind::Text}, {"101131.023", CellKind::Mass}}));
    EXPECT_EQ(table[totals + 7], (TableRow{{"Total recovery rate:", CellKind::Text}, {"58%", CellKind::Rate}}));
}

TEST(FlowTable, OneRowPerShownBox)
{
    const Scenario state = routeSeven(lgZoe(), 1);
    const int element = 13;
    const MaterialFlow flow = materialFlow(state, element);
    const FigureTable rows = flowRows(flow);
    // With dismantling and slag to mineral hydrometallurgy both switched on, no quantity is
    // hidden, so the rows match the full count.
    ASSERT_EQ(rows.size(), flowQuantityCount);
    // The input row ends at its mass, while the dismantling row below has a fourth cell for its
    // percentage.
    EXPECT_EQ(rows[0], (TableRow{{"Vantrel battery pack", CellKind::Text},
                                 {"input", CellKind::Text},
                                 {flow[FlowQuantity::Input]->text, CellKind::Mass}}));
    EXPECT_EQ(rows[2], (TableRow{{"dismantling", CellKind::Text},
                                 {"recycled", CellKind::Text},
                                 {flow[FlowQuantity::DismantlingRecycled]->text, CellKind::Mass},
                                 {flow[FlowQuantity::DismantlingRecycled]->percentText, CellKind::Rate}}));

    const FigureTable table = flowTable(state, elementLabel(element), flow);
    // The three extra rows are the scenario, the element's label and a header of four cells; the
    // flow rows follow unchanged.
    ASSERT_EQ(table.size(), rows.size() + 3);
    EXPECT_EQ(table[0][0].text, scenarioDescription(state));
    EXPECT_EQ(table[1], (TableRow{{"Al (module/pack)", CellKind::Text}}));
    EXPECT_EQ(table[2].size(), 4U);
    EXPECT_EQ(table.back(), rows.back());
}

TEST(FlowTable, LeavesOutTheStepsTheDiagramHides)
{
    Scenario state = routeSeven(lgZoe(), 0);
    // routeSeven() switches the slag step on, so it has to be cleared after that call. Together
    // with level 0 this hides both optional steps.
    state.route.slagToMineralHydro = false;
    // Input, thermal 2, mechanical 3, pyrometallurgy 2, metal hydrometallurgy 3.
    const FigureTable rows = flowRows(materialFlow(state, 5));
    ASSERT_EQ(rows.size(), 11U);
    for (const TableRow& row : rows) {
        EXPECT_NE(row[0].text, "dismantling");
        EXPECT_NE(row[0].text, "Hydrometallurgy (mineral)");
    }
}

}  // namespace
}  // namespace vantrelrec
