/*
 * Checks the tables of shares that split an element's mass at each process step, and the lookup
 * that tells which table variant a route uses. The table tests go through each element, variant
 * and slot, then pin a few carbon and lithium shares. The route tests derive the expected variant
 * numbers by counting routes, independently of routeVariants.
 */
#include "model/factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace vantrelrec {
namespace {

// Checks one table: every variant repeats variant 0, every share lies in
// [0, 1] and the slots of one element and variant add up to 1.
template <std::size_t Variants, std::size_t Slots>
void expectSharesOfOneStep(const FactorTable<Variants, Slots>& table, const char* step)
{
    for (int element = 0; element < elementCount; ++element) {
        const auto& variants = table[static_cast<std::size_t>(element)];
        for (std::size_t variant = 0; variant < Variants; ++variant) {
            SCOPED_TRACE(testing::Message() << step << " element " << element << " variant " << variant);
            // As all variants must equal variant 0, the carbon and lithium tests can read variant
            // 0 alone.
            EXPECT_EQ(variants[variant], variants[0]);
            for (double share : variants[variant]) {
                EXPECT_GE(share, 0.0);
                EXPECT_LE(share, 1.0);
            }
            const double sum = std::accumulate(variants[variant].begin(), variants[variant].end(), 0.0);
            // Decimal shares such as 0.99 are not exact doubles, so their sum may miss 1 by a
            // rounding error.
            EXPECT_NEAR(sum, 1.0, 1e-12);
        }
    }
}

TEST(FactorTablesTest, SharesOfEveryStepAreConsistent)
{
    expectSharesOfOneStep(thermal, "thermal");
    expectSharesOfOneStep(mechanical, "mechanical");
    expectSharesOfOneStep(pyro, "pyro");
    expectSharesOfOneStep(nmhydro, "nmhydro");
    expectSharesOfOneStep(mhydro, "mhydro");
}

TEST(FactorTablesTest, CarbonIsLostEntirelyInPyrometallurgy)
{
    EXPECT_EQ(pyro[carbonElement][0][0], 1.0);
    EXPECT_EQ(pyro[carbonElement][0][1], 0.0);
    EXPECT_EQ(pyro[carbonElement][0][2], 0.0);
}

// Slot 2 of the pyro table is the slag share, and slot 1 of the two hydro tables is the recycled
// share. Lithium thus yields nothing through mhydro, while nmhydro recycles 0.79 of what reaches
// it.
TEST(FactorTablesTest, LithiumIsRecoveredOnlyFromTheSlag)
{
    constexpr int lithium = 4;
    EXPECT_EQ(pyro[lithium][0][2], 0.99);
    EXPECT_EQ(mhydro[lithium][0][1], 0.0);
    EXPECT_EQ(nmhydro[lithium][0][1], 0.79);
}

struct RouteCase {
    int code;
    bool thermal, mechanical, pyrometallurgy;
};

class RouteVariantsTest : public testing::TestWithParam<RouteCase> {};

// A table's variants count the routes that contain its step in increasing
// route code; mineral hydrometallurgy uses the code itself.
TEST_P(RouteVariantsTest, CountsTheRoutesThatContainEachStep)
{
    const RouteCase route = GetParam();
    // Must stay in increasing code order, because the loop below counts the entries before the
    // route under test and stops there.
    const RouteCase all[] = {{0, false, false, false}, {1, false, false, true}, {2, false, true, false},
                             {3, true, false, false},  {4, false, true, true},  {5, true, false, true},
                             {6, true, true, false},   {7, true, true, true}};
    int thermalBefore = 0;
    int mechanicalBefore = 0;
    int pyroBefore = 0;
    for (const RouteCase& earlier : all) {
        if (earlier.code == route.code) {
            break;
        }
        // A bool adds 0 or 1. For code 5 the earlier thermal route is 3, giving thermal variant 1;
        // the earlier pyro routes are 1 and 4, giving pyro variant 2.
        thermalBefore += earlier.thermal;
        mechanicalBefore += earlier.mechanical;
        pyroBefore += earlier.pyrometallurgy;
    }
    const RouteVariants variants = routeVariants(route.code);
    // A route without the step must report -1, so the result has to be tested before it is used as
    // an index.
    EXPECT_EQ(variants.thermal, route.thermal ? thermalBefore : -1);
    EXPECT_EQ(variants.mechanical, route.mechanical ? mechanicalBefore : -1);
    EXPECT_EQ(variants.pyro, route.pyrometallurgy ? pyroBefore : -1);
    EXPECT_EQ(variants.mhydro, variants.pyro);
    EXPECT_EQ(variants.nmhydro, route.code);
}

INSTANTIATE_TEST_SUITE_P(AllCodes, RouteVariantsTest,
                         testing::Values(RouteCase{0, false, false, false}, RouteCase{1, false, false, true},
                                         RouteCase{2, false, true, false}, RouteCase{3, true, false, false},
                                         RouteCase{4, false, true, true}, RouteCase{5, true, false, true},
                                         RouteCase{6, true, true, false}, RouteCase{7, true, true, true}));

// Literal variants, checked without the counting above. Route 7 comes after thermal routes 3, 5
// and 6, hence 3.
TEST(RouteVariantsTest, MatchesTheRouteTableOfTheRecoveryRoutes)
{
    EXPECT_EQ(routeVariants(7).thermal, 3);
    EXPECT_EQ(routeVariants(5).pyro, 2);
    EXPECT_EQ(routeVariants(4).mechanical, 1);
    EXPECT_EQ(routeVariants(6).thermal, 2);
}

}  // namespace
}  // namespace vantrelrec
