/*
 * Checks the state that the calculation shares and the catalogue of elements. The shared state
 * starts at zero and calculationState() returns the same object at each call, while pack-level
 * masses and the list of elements are read from a state passed in. Tests that need masses fill a
 * local CalculationState, so only one test writes to the shared object.
 */
#include "model/elements.h"
#include "model/state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrelrec {
namespace {

// Each test runs in a process of its own, so nothing has touched the
// shared state yet.
TEST(CalculationStateTest, StartsEmpty)
{
    const CalculationState& state = calculationState();
    EXPECT_TRUE(std::all_of(state.metal.begin(), state.metal.end(), [](double m) { return m == 0.0; }));
    EXPECT_TRUE(std::all_of(state.packmetal.begin(), state.packmetal.end(), [](double m) { return m == 0.0; }));
    EXPECT_TRUE(std::all_of(state.selele.begin(), state.selele.end(), [](int e) { return e == 0; }));
    EXPECT_EQ(state.total, 0.0);
    EXPECT_EQ(state.battotal, 0.0);
    EXPECT_EQ(state.cas, 0);
    EXPECT_EQ(state.dismant, 0);
    EXPECT_FALSE(state.hydrononmetal);
    EXPECT_EQ(state.iRow, 0);
    EXPECT_EQ(state.iRowRes, 0);
}

TEST(CalculationStateTest, IsOneInstanceForTheWholeRun)
{
    calculationState().cas = 7;
    EXPECT_EQ(calculationState().cas, 7);
    EXPECT_EQ(&calculationState(), &calculationState());
    // Puts the shared object back to its initial values, so the 7 doesn't outlive this test if
    // others run in the same process.
    calculationState() = CalculationState{};
}

TEST(CalculationStateTest, PackLevelMassOfAModuleElementIsItsPackmetalEntry)
{
    CalculationState state;
    // The module elements read the last three entries: aluminium index 3, steel 4, copper 5. All
    // six values differ, so a wrong index would show.
    state.packmetal = {12, 72, 43.1, 40.2, 52, 7};
    EXPECT_EQ(packLevelMass(state, modulePackAluminumElement), 40.2);
    EXPECT_EQ(packLevelMass(state, modulePackSteelElement), 52);
    EXPECT_EQ(packLevelMass(state, modulePackCopperElement), 7);
}

// Exactly zero is no row; any other mass, however small, is one.
TEST(CalculationStateTest, ListsTheElementsThatHaveAMassInElementOrder)
{
    CalculationState state;
    EXPECT_TRUE(listedElements(state).empty());
    // Filled out of order, so the expected 0, 8, 15 can only come from element order. -0.0
    // compares equal to zero and is left out.
    state.metal[15] = 1120.6;
    state.metal[0] = 29047.2;
    state.metal[8] = 1e-9;
    state.metal[4] = -0.0;
    EXPECT_EQ(listedElements(state), (std::vector<int>{0, 8, 15}));
}

TEST(ElementCatalogueTest, LabelsRunFromSteelHousingToModuleCopper)
{
    const char* expected[elementCount] = {
        "steel housing", "Al housing", "Cu foil", "Al foil", "Li", "Co", "Ni", "Mn", "Al (NCA)", "Fe (LFP)",
        "C", "Si", "Ti (LTO)", "Al (module/pack)", "Steel (module/pack)", "Cu (module/pack)"};
    for (int element = 0; element < elementCount; ++element) {
        EXPECT_EQ(elementLabel(element), expected[element]);
        EXPECT_EQ(isModuleElement(element), element >= 13);
    }
    EXPECT_EQ(elementLabel(modulePackAluminumElement), "Al (module/pack)");
    EXPECT_EQ(elementLabel(modulePackSteelElement), "Steel (module/pack)");
    EXPECT_EQ(elementLabel(modulePackCopperElement), "Cu (module/pack)");
}

}  // namespace
}  // namespace vantrelrec
