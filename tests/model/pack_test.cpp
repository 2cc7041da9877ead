/*
 * Checks how the mass text of one cell grows into the module block and pack block of two pack
 * configurations. The composition starts from text, not from a double, so the expected results are
 * texts as well and match to the last digit. A table covers chosen pairs of cell and pack, and
 * further tests cover the numeric module and pack masses and the independence of the module block
 * from the pack.
 */
#include "model/pack.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vantrelrec {
namespace {

// Both helpers rely on the order of the configurations; swapping the two entries would exchange
// the expectations below.
const PackConfiguration& zoe() { return packConfigurations()[0]; }
const PackConfiguration& ego() { return packConfigurations()[1]; }

TEST(PackConfigurations, NamesModuleCountsAndCells)
{
    EXPECT_EQ(zoe().name, "Renault ZOE");
    EXPECT_EQ(zoe().modules, 26);
    // Each module holds 98 cells, so 26 × 98 = 2548 here and 13 × 98 = 1274 for the smaller pack.
    EXPECT_EQ(cellsPerPack(zoe()), 2548);
    EXPECT_EQ(ego().name, "e. GO.");
    EXPECT_EQ(ego().modules, 13);
    EXPECT_EQ(cellsPerPack(ego()), 1274);
}

TEST(PackConfigurations, ModuleCountCaptionEndsInTwentyOneBlanksAndTheUnit)
{
    const std::string blanks(21, ' ');
    EXPECT_EQ(moduleCountCaption(zoe()), "26 × module =" + blanks + "g");
    EXPECT_EQ(moduleCountCaption(ego()), "13 × module =" + blanks + "g");
    // The multiplication sign, not the letter x, in UTF-8.
    EXPECT_EQ(moduleCountCaption(zoe()).substr(3, 2), "\xC3\x97");
}

// Cell and configuration are positions in the two catalogues, not names, so reordering either
// catalogue changes what a row tests.
struct CompositionCase {
    std::size_t cell;
    std::size_t configuration;
    ModuleBlock module;
    PackBlock pack;
};

void PrintTo(const CompositionCase& c, std::ostream* os)
{
    *os << cellCatalogue()[c.cell].name << " in " << packConfigurations()[c.configuration].name;
}

class PackCompositionTexts : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(PackCompositionTexts, ModuleAndPackBlocks)
{
    const CompositionCase& c = GetParam();
    const PackComposition composition = packComposition(cellCatalogue()[c.cell][CellField::Total].text,
                                                        packConfigurations()[c.configuration]);
    EXPECT_EQ(composition.module.cells, c.module.cells);
    EXPECT_EQ(composition.module.aluminum, c.module.aluminum);
    EXPECT_EQ(composition.module.plastic, c.module.plastic);
    EXPECT_EQ(composition.module.copper, c.module.copper);
    EXPECT_EQ(composition.module.steel, c.module.steel);
    EXPECT_EQ(composition.module.pcb, c.module.pcb);
    // The total sums the six fields above it: 6703.2 + 12 + 270 + 43.1 + 72 + 423 = 7523.3 for the
    // first cell.
    EXPECT_EQ(composition.module.total, c.module.total);
    // This is the cell mass of one module times the module count: 6703.2 × 26 = 174283.2.
    EXPECT_EQ(composition.pack.modules, c.pack.modules);
    EXPECT_EQ(composition.pack.aluminum, c.pack.aluminum);
    EXPECT_EQ(composition.pack.plastic, c.pack.plastic);
    EXPECT_EQ(composition.pack.copper, c.pack.copper);
    EXPECT_EQ(composition.pack.steel, c.pack.steel);
    EXPECT_EQ(composition.pack.pcb, c.pack.pcb);
    // The total sums the fields of the pack block: 174283.2 + 40.2 + 5 = 174328.4.
    EXPECT_EQ(composition.pack.total, c.pack.total);
}

// Module block: cells, aluminium, plastic, copper, steel, PCB, total.
// Pack block: modules' cells, aluminium, plastic, copper, steel, PCB, total.
INSTANTIATE_TEST_SUITE_P(
    CellsAndPacks, PackCompositionTexts,
    ::testing::Values(
        CompositionCase{0, 0, {"6703.2", "12", "270", "43.1", "72", "423", "7523.3"},
                        {"174283.2", "40.2", "5", "0", "0", "0", "174328.4"}},
        CompositionCase{0, 1, {"6703.2", "12", "270", "43.1", "72", "423", "7523.3"},
                        {"87141.6", "0", "4.6", "0", "52", "0", "87198.2"}},
        CompositionCase{1, 0, {"6536.6", "12", "270", "43.1", "72", "423", "7356.7"},
                        {"169951.6", "40.2", "5", "0", "0", "0", "169996.8"}},
        CompositionCase{1, 1, {"6536.6", "12", "270", "43.1", "72", "423", "7356.7"},
                        {"84975.8", "0", "4.6", "0", "52", "0", "85032.4"}},
        CompositionCase{4, 1, {"6732.6", "12", "270", "43.1", "72", "423", "7552.7"},
                        {"87523.8", "0", "4.6", "0", "52", "0", "87580.4"}}));

TEST(PackComposition, ModuleAndPackLevelMassesOfEachConfiguration)
{
    // Three masses of one module come first, then three at pack level, both in the order
    // aluminium, steel, copper. The text blocks put copper before steel, so the positions don't
    // match.
    const ModulePackMasses zoeMetals = {12.0, 72.0, 43.1, 40.2, 0.0, 0.0};
    const ModulePackMasses egoMetals = {12.0, 72.0, 43.1, 0.0, 52.0, 0.0};
    for (const Cell& cell : cellCatalogue()) {
        SCOPED_TRACE(std::string(cell.name));
        EXPECT_EQ(packComposition(cell[CellField::Total].text, zoe()).modulePackMasses, zoeMetals);
        EXPECT_EQ(packComposition(cell[CellField::Total].text, ego()).modulePackMasses, egoMetals);
    }
}

// 68.4 × 98 is 6703.200000000001 as a double; the field shows 6703.2. A
// module of 1 g cells and an empty cell show the fixed module materials.
TEST(PackComposition, FollowsTheCellTotalText)
{
    EXPECT_EQ(packComposition("68.4", zoe()).module.cells, "6703.2");
    EXPECT_EQ(packComposition("1", zoe()).pack.modules, "2548");
    // 1274 cells of 1 g plus 4.6 plastic and 52 steel make 1330.6.
    EXPECT_EQ(packComposition("1", ego()).pack.total, "1330.6");
    // Without cell mass the fixed materials remain: 12 + 270 + 43.1 + 72 + 423 = 820.1.
    EXPECT_EQ(packComposition("0", zoe()).module.total, "820.1");
}

TEST(PackComposition, ModuleBlockDoesNotDependOnThePack)
{
    for (const Cell& cell : cellCatalogue()) {
        const PackComposition a = packComposition(cell[CellField::Total].text, zoe());
        const PackComposition b = packComposition(cell[CellField::Total].text, ego());
        EXPECT_EQ(a.module.cells, b.module.cells) << cell.name;
        EXPECT_EQ(a.module.total, b.module.total) << cell.name;
    }
}

}  // namespace
}  // namespace vantrelrec
