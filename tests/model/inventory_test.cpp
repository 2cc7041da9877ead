/*
 * Checks the pack inventory that confirmPack builds from a cell index and a configuration index,
 * and the functions that read it. The first tests compare masses as text through numberText; the
 * later ones compare doubles exactly or look at one rule at a time. The last tests cover which
 * elements are listed, where pack-level masses are found and how a scenario is put into words.
 */
#include "model/inventory.h"
#include "model/wording.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/numbers.h"

namespace vantrelrec {
namespace {

// Expected masses stand in element order and are kept as text, so a stray digit such as
// 174328.40000000002 would show up as a difference.
struct InventoryCase {
    std::size_t cell;
    std::size_t configuration;
    std::array<const char*, elementCount> masses;
    const char* cellsMass;
    const char* packMass;
};

void PrintTo(const InventoryCase& c, std::ostream* os)
{
    *os << cellCatalogue()[c.cell].name << " in " << packConfigurations()[c.configuration].name;
}

class PackConfirmation : public ::testing::TestWithParam<InventoryCase> {};

TEST_P(PackConfirmation, WritesTheInventoryToFifteenDigits)
{
    const InventoryCase& c = GetParam();
    const ConfirmedPack pack = confirmPack(c.cell, c.configuration);
    EXPECT_EQ(pack.cell, c.cell);
    EXPECT_EQ(pack.configuration, c.configuration);
    for (std::size_t e = 0; e < elementCount; ++e) {
        EXPECT_EQ(numberText(pack.masses[e]), c.masses[e]) << "element " << e;
    }
    EXPECT_EQ(numberText(pack.cellsMass), c.cellsMass);
    EXPECT_EQ(numberText(pack.packMass), c.packMass);
}

// The first and third cases share a configuration but not a cell. They therefore end in the same
// three module masses and have the same gap of 45.2 between cellsMass and packMass.
INSTANTIATE_TEST_SUITE_P(
    CellsAndPacks, PackConfirmation,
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

// The pack total as computed is 174328.40000000002; the pack keeps the
// number its field shows.
TEST(PackConfirmationNumbers, TotalIsTheShownPackTotal)
{
    EXPECT_EQ(confirmPack(0, 0).packMass, 174328.4);
    EXPECT_EQ(confirmPack(0, 1).packMass, 87198.2);
}

// Exact equality is fair here because doubling a double adds no rounding error: 14523.6 * 2 is
// 29047.2. Module materials are left out as they do not halve, for example 352.2 against 156.
TEST(PackConfirmationNumbers, HalfThePackHalvesEveryCellMaterial)
{
    const ConfirmedPack zoe = confirmPack(0, 0);
    const ConfirmedPack ego = confirmPack(0, 1);
    for (int e = 0; e < firstModuleElement; ++e) {
        EXPECT_EQ(ego.masses[static_cast<std::size_t>(e)] * 2, zoe.masses[static_cast<std::size_t>(e)]) << e;
    }
}

TEST(PackConfirmationNumbers, CathodeAluminiumOfTheSamsungCell)
{
    const ConfirmedPack pack = confirmPack(1, 0);
    EXPECT_EQ(pack.masses[7], 0.0);
    // The product 168.168 is compared as a double, so the stored mass must be the plain product
    // and not a value cut for display.
    EXPECT_EQ(pack.masses[8], 0.066 * 2548.0);
}

// The module and pack-level masses belong to the confirmed configuration,
// whatever the battery window showed before.
TEST(PackConfirmationNumbers, ModuleAndPackLevelMassesOfTheConfirmedConfiguration)
{
    // Slots 3 to 5 hold the pack-level aluminium, steel and copper. The first configuration has
    // 40.2 of aluminium and no steel, the second 52 of steel and no aluminium.
    EXPECT_EQ(confirmPack(0, 0).modulePackMasses, (ModulePackMasses{12, 72, 43.1, 40.2, 0, 0}));
    EXPECT_EQ(confirmPack(0, 1).modulePackMasses, (ModulePackMasses{12, 72, 43.1, 0, 52, 0}));
}

TEST(PackConfirmationNumbers, EveryConfirmedPackHasModuleAndPackMaterials)
{
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        for (std::size_t configuration = 0; configuration < packConfigurationCount; ++configuration) {
            const ConfirmedPack pack = confirmPack(cell, configuration);
            SCOPED_TRACE(testing::Message() << "cell " << cell << " pack " << configuration);
            EXPECT_GT(pack.masses[modulePackAluminumElement], 0.0);
            EXPECT_GT(pack.masses[modulePackSteelElement], 0.0);
            EXPECT_GT(pack.masses[modulePackCopperElement], 0.0);
            // Aluminium housing, Fe (LFP) and Ti (LTO) are zero for every cell in the catalogue,
            // so a new cell that uses one of them would fail here.
            EXPECT_EQ(pack.masses[1], 0.0);
            EXPECT_EQ(pack.masses[9], 0.0);
            EXPECT_EQ(pack.masses[12], 0.0);
        }
    }
}

// Listed elements: exactly zero is no row; any other mass, however small, is one.
TEST(ListedElements, ThoseThatHaveAMassInElementOrder)
{
    ConfirmedPack pack;
    EXPECT_TRUE(listedElements(pack).empty());
    pack.masses[15] = 1120.6;
    pack.masses[0] = 29047.2;
    pack.masses[8] = 1e-9;
    pack.masses[4] = -0.0;
    // The masses were set out of order, yet the result ascends. The negative zero at 4 equals zero
    // and is left out, while 1e-9 is listed.
    EXPECT_EQ(listedElements(pack), (std::vector<int>{0, 8, 15}));
}

TEST(ListedElements, PackLevelMassOfAModuleElementIsItsSlot)
{
    ConfirmedPack pack;
    // All six values differ, so a mix-up of slots cannot go unnoticed.
    pack.modulePackMasses = {12, 72, 43.1, 40.2, 52, 7};
    EXPECT_EQ(packLevelMass(pack, modulePackAluminumElement), 40.2);
    EXPECT_EQ(packLevelMass(pack, modulePackSteelElement), 52);
    EXPECT_EQ(packLevelMass(pack, modulePackCopperElement), 7);
}

TEST(ScenarioDescription, NamesCellPackProcessSlagAndLevel)
{
    // The text gives the process number, not the route code: code 1 reads as process 3 and code 7
    // as process 4.
    EXPECT_EQ(scenarioDescription({confirmPack(0, 0), Route{1, true, DismantlingLevel::ToModule}}),
              "LG INR21700 M50, Renault ZOE, Recycling process 3, slag to hydrometallurgy, dismantling to module "
              "level");
    EXPECT_EQ(scenarioDescription({confirmPack(1, 1), Route{7, false, DismantlingLevel::None}}),
              "Samsung INR21700 48G, e. GO., Recycling process 4, slag not to hydrometallurgy, no dismantling");
}

}  // namespace
}  // namespace vantrelrec
