#include "model/inventory.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/numbers.h"

namespace vantrelrec {
namespace {

CalculationState confirmed(std::size_t cell, std::size_t configuration, const CalculationState& before = {})
{
    const PackConfiguration& pack = packConfigurations()[configuration];
    return confirmBattery(before, batteryFields(cellCatalogue()[cell], pack), pack);
}

struct InventoryCase {
    std::size_t cell;
    std::size_t configuration;
    std::array<const char*, elementCount> metal;
    const char* battotal;
    const char* total;
};

void PrintTo(const InventoryCase& c, std::ostream* os)
{
    *os << cellCatalogue()[c.cell].name << " in " << packConfigurations()[c.configuration].name;
}

class BatteryConfirmation : public ::testing::TestWithParam<InventoryCase> {};

TEST_P(BatteryConfirmation, WritesTheInventoryToFifteenDigits)
{
    const InventoryCase& c = GetParam();
    const CalculationState state = confirmed(c.cell, c.configuration);
    for (std::size_t e = 0; e < elementCount; ++e) {
        EXPECT_EQ(numberText(state.metal[e]), c.metal[e]) << "element " << e;
    }
    EXPECT_EQ(numberText(state.battotal), c.battotal);
    EXPECT_EQ(numberText(state.total), c.total);
}

INSTANTIATE_TEST_SUITE_P(
    CellsAndPacks, BatteryConfirmation,
    ::testing::Values(
        InventoryCase{0,
                      0,
                      {"29047.2", "0", "14523.6", "6370", "4329.052", "1449.812", "31541.692", "3200.288", "0", "0",
                       "32104.8", "3567.2", "0", "352.2", "1872", "1120.6"},
                      "174283.2",
                      "174328.4"},
        InventoryCase{0,
                      1,
                      {"14523.6", "0", "7261.8", "3185", "2164.526", "724.906", "15770.846", "1600.144", "0", "0",
                       "16052.4", "1783.6", "0", "156", "988", "560.3"},
                      "87141.6",
                      "87198.2"},
        InventoryCase{1,
                      0,
                      {"31085.6", "0", "16052.4", "6115.2", "4494.672", "1921.192", "32219.46", "0", "168.168", "0",
                       "30728.88", "3414.32", "0", "352.2", "1872", "1120.6"},
                      "169951.6",
                      "169996.8"}));

// The pack total as computed is 174328.40000000002; the state keeps the
// number its field shows.
TEST(BatteryConfirmationNumbers, TotalIsTheShownPackTotal)
{
    EXPECT_EQ(confirmed(0, 0).total, 174328.4);
    EXPECT_EQ(confirmed(0, 1).total, 87198.2);
}

TEST(BatteryConfirmationNumbers, HalfThePackHalvesEveryCellMaterial)
{
    const CalculationState zoe = confirmed(0, 0);
    const CalculationState ego = confirmed(0, 1);
    for (int e = 0; e < firstModuleElement; ++e) {
        EXPECT_EQ(ego.metal[static_cast<std::size_t>(e)] * 2, zoe.metal[static_cast<std::size_t>(e)]) << e;
    }
}

TEST(BatteryConfirmationNumbers, CathodeAluminiumOfTheSamsungCell)
{
    const CalculationState state = confirmed(1, 0);
    EXPECT_EQ(state.metal[7], 0.0);
    EXPECT_EQ(state.metal[8], 0.066 * 2548.0);
}

// Everything but the inventory, battotal and total is left as it was:
// packmetal belongs to the configuration shown, the rest to other windows.
TEST(BatteryConfirmationState, KeepsWhatTheConfirmationDoesNotWrite)
{
    CalculationState before;
    before.packmetal = {1, 2, 3, 4, 5, 6};
    before.cas = 7;
    before.dismant = 2;
    before.hydrononmetal = true;
    before.iRow = 3;
    before.selele[1] = 9;
    before.iRowRes = 4;
    before.metal.fill(99.0);

    const CalculationState after = confirmed(2, 1, before);
    EXPECT_EQ(after.packmetal, before.packmetal);
    EXPECT_EQ(after.cas, 7);
    EXPECT_EQ(after.dismant, 2);
    EXPECT_TRUE(after.hydrononmetal);
    EXPECT_EQ(after.iRow, 3);
    EXPECT_EQ(after.selele, before.selele);
    EXPECT_EQ(after.iRowRes, 4);
    EXPECT_EQ(after.metal[1], 0.0);
    EXPECT_EQ(after.metal[9], 0.0);
    EXPECT_EQ(after.metal[12], 0.0);
}

// A second confirmation replaces the first inventory, so the cathode
// aluminium of the Samsung cell does not linger under the LG cell.
TEST(BatteryConfirmationState, ReplacesThePreviousInventory)
{
    const CalculationState first = confirmed(1, 0);
    ASSERT_GT(first.metal[8], 0.0);
    const CalculationState second = confirmed(0, 1, first);
    EXPECT_EQ(second.metal[8], 0.0);
    EXPECT_EQ(second.metal, confirmed(0, 1).metal);
    EXPECT_EQ(second.battotal, confirmed(0, 1).battotal);
}

// The confirmation reads the fields, not the catalogue: what the window
// shows is what enters the inventory.
TEST(BatteryConfirmationState, ComputesFromTheFieldTexts)
{
    const PackConfiguration& zoe = packConfigurations()[0];
    BatteryFields fields = batteryFields(cellCatalogue()[0], zoe);
    fields.cell[fieldIndex(CellField::Cobalt)] = std::string("1");
    fields.module.steel = std::string("10");
    fields.pack.steel = std::string("3");
    fields.pack.total = std::string("5");
    const CalculationState state = confirmBattery({}, fields, zoe);
    EXPECT_EQ(state.metal[5], 2548.0);
    EXPECT_EQ(state.metal[modulePackSteelElement], 263.0);
    EXPECT_EQ(state.total, 5.0);
}

TEST(BatteryConfirmationState, EveryConfirmedPackHasModuleAndPackMaterials)
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t pack = 0; pack < packConfigurationCount; ++pack) {
            const CalculationState state = confirmed(cell, pack);
            SCOPED_TRACE(testing::Message() << "cell " << cell << " pack " << pack);
            EXPECT_GT(state.metal[modulePackAluminumElement], 0.0);
            EXPECT_GT(state.metal[modulePackSteelElement], 0.0);
            EXPECT_GT(state.metal[modulePackCopperElement], 0.0);
            EXPECT_EQ(state.metal[1], 0.0);
            EXPECT_EQ(state.metal[9], 0.0);
            EXPECT_EQ(state.metal[12], 0.0);
        }
    }
}

// Clearing the inventory keeps what the other windows wrote.
TEST(WithoutInventoryTest, ClearsMassesAndTotalsOnly)
{
    CalculationState before = confirmed(0, 0);
    before.cas = 7;
    before.dismant = 2;
    before.hydrononmetal = true;
    before.packmetal = {12, 72, 43.1, 0, 52, 0};
    const CalculationState after = withoutInventory(before);
    EXPECT_EQ(after.metal, (std::array<double, elementCount>{}));
    EXPECT_EQ(after.total, 0.0);
    EXPECT_EQ(after.battotal, 0.0);
    EXPECT_EQ(after.packmetal, before.packmetal);
    EXPECT_EQ(after.cas, 7);
    EXPECT_EQ(after.dismant, 2);
    EXPECT_TRUE(after.hydrononmetal);
}

}  // namespace
}  // namespace vantrelrec
