/*
 * Checks how much of each element a recycling route recovers, and the two totals built from those
 * rows. Small helpers put a route on a scenario or fill a single element, so that a result can be
 * traced to one mass; the confirmed pack supplies realistic sums. The totals use two bases: the
 * whole pack, and the cells alone with the carbon that enters pyrometallurgy. Masses are shown cut
 * to three decimals and rates to one, while recoveredMass is compared before any cut. Empty packs
 * are checked too, since a rate divides by the basis.
 */
#include "model/recovery.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "confirmed_pack.h"
#include "model/inventory.h"
#include "model/numbers.h"

namespace vantrelrec {
namespace {

// The scenario is taken by value, so a test can derive many routes from one pack without changing
// it. The level is cast from an integer: 0 is no dismantling, 1 to module level, 2 to cell level.
Scenario route(Scenario state, std::int32_t code, bool slag, std::int32_t dismantling)
{
    state.route.code = code;
    state.route.slagToMineralHydro = slag;
    state.route.dismantling = static_cast<DismantlingLevel>(dismantling);
    return state;
}

// One element of the given mass, everything else empty.
Scenario single(int element, double mass)
{
    // Only the element mass is set. The basis masses stay at zero, so rows can be checked with
    // this scenario, but its total rates come out as 0.
    Scenario state;
    state.pack.masses[static_cast<std::size_t>(element)] = mass;
    return state;
}

struct RowCase {
    // This becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    int element;
    double mass;
    // This is the part of the mass that sits at pack level, already included in it and not added
    // on top. The steel rows use 988 g: 13 modules × 72 g = 936 g, plus 52 g at pack level.
    double packLevelSteel;
    std::int32_t code;
    bool slag;
    std::int32_t dismantling;
    const char* recycled;
    const char* rate;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RecoveryRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(RecoveryRows, RecycledMassAndRate)
{
    const RowCase& c = GetParam();
    Scenario state = single(c.element, c.mass);
    // Dismantling to module level takes out just the pack-level part, so the split has to be known
    // besides the total.
    state.pack.modulePackMasses[packLevelSteelSlot] = c.packLevelSteel;
    const Recovery result = recovery(route(state, c.code, c.slag, c.dismantling));
    // The check stops the test here if the row is missing, before the first row is read.
    ASSERT_EQ(result.rows.size(), 1u);
    const RecoveryRow& row = result.rows[0];
    EXPECT_EQ(row.element, c.element);
    EXPECT_EQ(row.label, elementLabel(c.element));
    EXPECT_EQ(row.initialMass, c.mass);
    EXPECT_EQ(row.initialMassText, numberText(c.mass));
    EXPECT_EQ(row.recycledMassText, c.recycled);
    EXPECT_EQ(row.rateText, c.rate);
    // The number and its text must agree, so the stored values are already cut and not merely
    // shown that way.
    EXPECT_EQ(numberText(row.recycledMass), c.recycled);
    EXPECT_EQ(numberText(row.rate) + "%", c.rate);
}

// For steel without dismantling, 988 × 0.91 = 899.08. At module level 52 × 0.999 = 51.948 is taken
// out first and the other 936 g follow the route: 936 × 0.91 = 851.76, together 903.708. The rate
// 91.468 is cut to 91.4, not rounded to 91.5.
INSTANTIATE_TEST_SUITE_P(
    Examples, RecoveryRows,
    ::testing::Values(
        RowCase{"CobaltMechanicalPyro", 5, 1000.0, 0.0, 4, false, 0, "836.352", "83.6%"},
        // R is 950.3999999999999 and 978.8999999999999: truncation meets the last bit.
        RowCase{"CobaltPyroOnly", 5, 1000.0, 0.0, 1, false, 0, "950.399", "95%"},
        RowCase{"CobaltPyroOnlyWithSlag", 5, 1000.0, 0.0, 1, true, 0, "978.899", "97.8%"},
        RowCase{"ModuleSteelNoDismantling", modulePackSteelElement, 988.0, 52.0, 4, false, 0, "899.08", "91%"},
        RowCase{"ModuleSteelToModuleLevel", modulePackSteelElement, 988.0, 52.0, 4, false, 1, "903.708", "91.4%"},
        // 987.012 / 988 lies just below 0.999.
        RowCase{"ModuleSteelToCellLevel", modulePackSteelElement, 988.0, 52.0, 4, false, 2, "987.012", "99.8%"},
        // Lithium goes to the slag; only mineral hydrometallurgy recovers it.
        RowCase{"LithiumPyroOnly", 4, 1000.0, 0.0, 1, false, 0, "0", "0%"},
        RowCase{"LithiumMechanicalPyro", 4, 1000.0, 0.0, 4, false, 0, "0", "0%"},
        RowCase{"LithiumThermalPyro", 4, 1000.0, 0.0, 5, false, 0, "0", "0%"},
        RowCase{"LithiumAllSteps", 4, 1000.0, 0.0, 7, false, 2, "0", "0%"},
        RowCase{"LithiumPyroOnlyWithSlag", 4, 1000.0, 0.0, 1, true, 0, "782.1", "78.2%"},
        RowCase{"LithiumMechanicalPyroWithSlag", 4, 1000.0, 0.0, 4, true, 0, "688.247", "68.8%"},
        RowCase{"LithiumThermalPyroWithSlag", 4, 1000.0, 0.0, 5, true, 0, "735.174", "73.5%"},
        RowCase{"LithiumAllStepsWithSlag", 4, 1000.0, 0.0, 7, true, 0, "646.953", "64.6%"},
        // Routes without pyrometallurgy send everything to mineral hydrometallurgy.
        RowCase{"CobaltHydroOnly", 5, 1000.0, 0.0, 0, false, 0, "950", "95%"},
        RowCase{"CopperFoilMechanical", 2, 1000.0, 0.0, 2, false, 0, "859.5", "85.9%"},
        RowCase{"CobaltThermal", 5, 1000.0, 0.0, 3, true, 0, "940.5", "94%"},
        RowCase{"CopperFoilThermalMechanical", 2, 1000.0, 0.0, 6, false, 0, "850.905", "85%"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Dismantling to cell level takes all module and pack material out before
// the route: 99.9 % of it, whatever the route.
TEST(RecoveryDismantling, CellLevelMakesModuleMaterialsIndependentOfTheRoute)
{
    const Scenario pack = lgZoe();
    for (std::int32_t code = 0; code < 8; ++code) {
        for (bool slag : {false, true}) {
            const Scenario state = route(pack, code, slag, 2);
            for (int e = firstModuleElement; e <= lastModuleElement; ++e) {
                const double mass = state.pack.masses[static_cast<std::size_t>(e)];
                // Exact equality works because the untruncated mass is compared with the same
                // single multiplication. Elements with no mass give 0 on both sides.
                EXPECT_EQ(recoveredMass(state, e), mass * 0.999) << "route " << code << " element " << e;
            }
        }
    }
}

TEST(RecoveryDismantling, NeverChangesCellMaterials)
{
    const Scenario pack = lgZoe();
    for (std::int32_t code = 0; code < 8; ++code) {
        for (bool slag : {false, true}) {
            // No dismantling is the reference for the same route and slag choice, so that the
            // level is the only difference left.
            const Recovery none = recovery(route(pack, code, slag, 0));
            for (std::int32_t level : {1, 2}) {
                const Recovery dismantled = recovery(route(pack, code, slag, level));
                // Rows are compared by position, which needs equal counts; the check also keeps
                // the index inside both lists.
                ASSERT_EQ(dismantled.rows.size(), none.rows.size());
                for (std::size_t i = 0; i < none.rows.size(); ++i) {
                    // Module and pack materials do change with the level, as the steel rows above
                    // show, so they are left out.
                    if (isModuleElement(none.rows[i].element)) {
                        continue;
                    }
                    EXPECT_EQ(dismantled.rows[i].recycledMass, none.rows[i].recycledMass);
                    EXPECT_EQ(dismantled.rows[i].rate, none.rows[i].rate);
                }
            }
        }
    }
}

// With no pack-level part, dismantling to module level removes nothing.
TEST(RecoveryDismantling, ModuleLevelWithoutPackLevelPartIsNoDismantling)
{
    // The helper leaves the pack-level masses at zero. The 1120.6 g are the copper of 26 modules
    // at 43.1 g each.
    const Scenario state = single(modulePackCopperElement, 1120.6);
    EXPECT_EQ(recoveredMass(route(state, 7, true, 1), modulePackCopperElement),
              recoveredMass(route(state, 7, true, 0), modulePackCopperElement));
}

TEST(RecoveryRowsOfAPack, ElementOrderLabelsAndRowCount)
{
    const Recovery result = recovery(route(lgZoe(), 4, false, 1));
    // Elements with zero mass get no row, so 1, 8, 9 and 12 are missing and a row's position isn't
    // its element number.
    const std::array<int, 12> elements = {0, 2, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15};
    ASSERT_EQ(result.rows.size(), elements.size());
    EXPECT_EQ(result.rows.size(), 12u);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(result.rows[i].element, elements[i]);
        EXPECT_EQ(result.rows[i].label, elementLabel(elements[i]));
    }
    // Row 3 holds element 4, and row 2 below holds element 3, because element 1 has been skipped.
    EXPECT_EQ(result.rows[3].initialMassText, "4329.052");
    EXPECT_EQ(result.rows[2].initialMassText, "6370");
}

// Each basis has its own mass and rate, since the two differ in both parts of the quotient. On
// route 0, 50249.637 / 174328.4 gives 28.8 % and 49140.243 / 174283.2 gives 28.1 %.
struct TotalsCase {
    std::int32_t code;
    bool slag;
    std::int32_t dismantling;
    const char* wholeRecycled;
    const char* wholeRate;
    const char* regulationRecycled;
    const char* regulationRate;
};

void PrintTo(const TotalsCase& c, std::ostream* os)
{
    *os << "route " << c.code << " slag " << c.slag << " level " << c.dismantling;
}

class RecoveryTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(RecoveryTotals, BothBasesOfTheLgZoePack)
{
    const TotalsCase& c = GetParam();
    const Recovery result = recovery(route(lgZoe(), c.code, c.slag, c.dismantling));
    EXPECT_EQ(result.wholePack.initialMassText, "174328.4");
    EXPECT_EQ(result.wholePack.recycledMassText, c.wholeRecycled);
    // The three blanks after the colon belong to the shown text.
    EXPECT_EQ(result.wholePack.rateText, std::string("Total recovery rate:   ") + c.wholeRate);
    // The regulation basis is the mass of the cells alone, 45.2 g below the whole pack.
    EXPECT_EQ(result.regulation.initialMassText, "174283.2");
    // This mass may exceed the one for the whole pack: on route 4 it is 100822.928 against
    // 74927.613, because of the carbon.
    EXPECT_EQ(result.regulation.recycledMassText, c.regulationRecycled);
    EXPECT_EQ(result.regulation.rateText, std::string("Total recovery rate:   ") + c.regulationRate);
}

// The regulation basis leaves out the module and pack rows, so dismantling
// never changes it; carbon into pyrometallurgy counts as recovered.
INSTANTIATE_TEST_SUITE_P(Routes, RecoveryTotals,
                         ::testing::Values(TotalsCase{0, false, 0, "50249.637", "28.8%", "49140.243", "28.1%"},
                                           TotalsCase{1, true, 0, "51026.629", "29.2%", "82033.129", "47%"},
                                           TotalsCase{1, false, 2, "49099.637", "28.1%", "77862.983", "44.6%"},
                                           TotalsCase{2, true, 1, "77666.252", "44.5%", "74666.138", "42.8%"},
                                           TotalsCase{3, false, 2, "51819.296", "29.7%", "48477.842", "27.8%"},
                                           TotalsCase{4, false, 1, "74927.613", "42.9%", "100822.928", "57.8%"},
                                           TotalsCase{5, true, 1, "50387.235", "28.9%", "79117.223", "45.3%"},
                                           TotalsCase{6, false, 2, "76794.525", "44%", "73453.071", "42.1%"},
                                           TotalsCase{7, true, 2, "77600.76", "44.5%", "101131.023", "58%"}));

struct CarbonCase {
    std::int32_t code;
    double carbon;
};

void PrintTo(const CarbonCase& c, std::ostream* os) { *os << "route " << c.code; }

class CarbonIntoPyro : public ::testing::TestWithParam<CarbonCase> {};

TEST_P(CarbonIntoPyro, CarbonThatReachesPyrometallurgy)
{
    Scenario state = single(carbonElement, 1000.0);
    // The slag choice acts after pyrometallurgy and can't change what enters it, so both choices
    // share one expected value.
    for (bool slag : {false, true}) {
        EXPECT_EQ(carbonIntoPyro(route(state, GetParam().code, slag, 0)), GetParam().carbon);
    }
}

// Route codes without pyrometallurgy give 0. For route 7 the product is written in the order of
// the steps, 0.93 first and then 0.9, because another order could differ in the last bit and fail
// the exact comparison.
INSTANTIATE_TEST_SUITE_P(Routes, CarbonIntoPyro,
                         ::testing::Values(CarbonCase{0, 0.0}, CarbonCase{1, 1000.0}, CarbonCase{2, 0.0},
                                           CarbonCase{3, 0.0}, CarbonCase{4, 900.0}, CarbonCase{5, 930.0},
                                           CarbonCase{6, 0.0}, CarbonCase{7, (0.93 * 1000.0) * 0.9}));

// With three rows or fewer there are no cell rows before the module and
// pack rows; the carbon term is added all the same, untruncated, before
// the sum is truncated.
TEST(RecoveryRegulationBasis, SumsAllButTheLastThreeRowsPlusCarbon)
{
    Scenario state;
    state.pack.masses[5] = 1000.0;
    state.pack.masses[10] = 0.0012;
    // These three masses only provide the last three rows, which the sum must leave out; their
    // recycled masses would show up in the result.
    state.pack.masses[modulePackAluminumElement] = 1.0;
    state.pack.masses[modulePackSteelElement] = 1.0;
    state.pack.masses[modulePackCopperElement] = 1.0;
    // The two bases differ so that a mix-up is noticed: 950.4 / 2000 gives 47.5 %, but 950.4 /
    // 2003 would give 47.4 %.
    state.pack.cellsMass = 2000.0;
    state.pack.packMass = 2003.0;
    const Recovery result = recovery(route(state, 1, false, 0));
    ASSERT_EQ(result.rows.size(), 5u);
    // Cobalt 950.399, carbon row 0, carbon into pyrometallurgy 0.0012.
    EXPECT_EQ(result.regulation.recycledMassText, "950.4");
    EXPECT_EQ(result.regulation.rateText, "Total recovery rate:   47.5%");

    // With two rows, an unsigned row count minus three would wrap round to a huge number, so short
    // lists need a case of their own.
    Scenario fewRows = single(5, 1000.0);
    fewRows.pack.masses[10] = 500.0;
    fewRows.pack.cellsMass = 1000.0;
    const Recovery few = recovery(route(fewRows, 1, false, 0));
    ASSERT_EQ(few.rows.size(), 2u);
    // Cobalt counts among the last three rows and is left out, so only the 500 g of carbon remain.
    // The whole pack still counts the cobalt.
    EXPECT_EQ(few.regulation.recycledMassText, "500");
    EXPECT_EQ(few.wholePack.recycledMassText, "950.399");
}

// Before any pack is confirmed both bases are 0 g; the rates are 0, not the
// quotient 0 / 0.
TEST(RecoveryEmptyBasis, NoPackConfirmed)
{
    // Every route code is tried, so that no route brings in a mass or a rate of its own when there
    // is no pack.
    for (std::int32_t code = 0; code < 8; ++code) {
        const Recovery result = recovery(route({}, code, true, 1));
        EXPECT_TRUE(result.rows.empty());
        EXPECT_EQ(result.rows.size(), 0u);
        for (const RecoveryBasis* basis : {&result.wholePack, &result.regulation}) {
            EXPECT_EQ(basis->initialMassText, "0");
            EXPECT_EQ(basis->recycledMassText, "0");
            EXPECT_EQ(basis->rate, 0.0);
            EXPECT_EQ(basis->rateText, "Total recovery rate:   0%");
        }
    }
}

// Masses without a basis would divide a recycled mass by 0 g.
TEST(RecoveryEmptyBasis, RecycledMassOnAnEmptyBasis)
{
    // The element has a mass but both bases are zero: 950.399 g are recovered, and the rate is
    // still 0 rather than infinite.
    const Recovery result = recovery(route(single(5, 1000.0), 1, false, 0));
    EXPECT_EQ(result.wholePack.recycledMassText, "950.399");
    EXPECT_EQ(result.wholePack.rateText, "Total recovery rate:   0%");
    EXPECT_EQ(result.regulation.rateText, "Total recovery rate:   0%");
}

}  // namespace
}  // namespace vantrelrec
