/*
 * Checks the catalogue of cells, the weight percentage labels worked out from it and the reading
 * of a field's text. The catalogue tests compare names, texts, numbers and totals; the label tests
 * run first over whole cells and then over single pairs of component and total. The expected
 * figures are written out here, so a changed catalogue value may need new labels as well.
 */
#include "model/cells.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/numbers.h"

namespace vantrelrec {
namespace {

// The tests below pick cells by these positions, so a new order would also break their expected
// figures.
TEST(CellCatalogue, ListsTheFiveCellsInRadioButtonOrder)
{
    const auto& cells = cellCatalogue();
    EXPECT_EQ(cells[0].name, "LG INR21700 M50");
    EXPECT_EQ(cells[1].name, "Samsung INR21700 48G");
    EXPECT_EQ(cells[2].name, "Samsung INR21700 50E");
    EXPECT_EQ(cells[3].name, "Sony 21700 52EM");
    EXPECT_EQ(cells[4].name, "Sony 21700 50EL");
}

// A value's text and number must be the same decimal, or the window would
// show one figure and compute with another.
TEST(CellCatalogue, EveryNumberIsTheNearestDoubleToItsText)
{
    for (const Cell& cell : cellCatalogue()) {
        for (const CatalogueValue& value : cell.fields) {
            SCOPED_TRACE(std::string(cell.name) + " " + std::string(value.text));
            // The pair closes the round trip. Texts such as "12.5" and "12.50" have the same
            // number and could both pass the first check, but only one of them can pass the
            // second.
            EXPECT_EQ(textNumber(value.text), value.number);
            EXPECT_EQ(numberText(value.number), value.text);
        }
    }
}

TEST(CellCatalogue, CompositionOfTheInitialCell)
{
    const Cell& lg = cellCatalogue()[0];
    EXPECT_EQ(lg[CellField::SteelHousing].text, "11.4");
    EXPECT_EQ(lg[CellField::Carbon].text, "12.6");
    EXPECT_EQ(lg[CellField::Sleeve].text, "0");
    EXPECT_EQ(lg[CellField::Nickel].text, "12.379");
    EXPECT_EQ(lg[CellField::Lithium].text, "1.699");
    EXPECT_EQ(lg[CellField::Total].text, "68.4");
    // The second cell's 12.06 and the first cell's 12.6 differ by a single digit and are easily
    // confused, so both are pinned.
    EXPECT_EQ(cellCatalogue()[1][CellField::Carbon].text, "12.06");
}

// The unitemised rest of each cell keeps the components 7 to 9 g below the total.
TEST(CellCatalogue, ComponentsFallShortOfTheTotal)
{
    for (const Cell& cell : cellCatalogue()) {
        double components = 0.0;
        // The bound stops one short of the end because the last field is the total, which must not
        // be added to its own components.
        for (std::size_t i = 0; i + 1 < cellFieldCount; ++i) {
            components += cell.fields[i].number;
        }
        SCOPED_TRACE(std::string(cell.name));
        EXPECT_GE(components, 59.0);
        EXPECT_LE(components, 61.0);
        // With the bounds above, the first cell's total of 68.4 leaves room for components of more
        // than 59.4 and at most 61 g.
        EXPECT_GT(cell[CellField::Total].number - components, 7.0);
        EXPECT_LT(cell[CellField::Total].number - components, 9.0);
    }
}

// A position in the catalogue and the labels expected for that cell, in the order of its fields.
struct WeightCase {
    std::size_t cell;
    std::array<const char*, cellFieldCount> labels;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside the type.
// A failure then names the cell.
void PrintTo(const WeightCase& c, std::ostream* os) { *os << cellCatalogue()[c.cell].name; }

class WeightPercentages : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightPercentages, LabelsOfEveryField)
{
    const WeightCase& c = GetParam();
    const Cell& cell = cellCatalogue()[c.cell];
    // The numbers are read back from the cell's texts, not taken from the catalogue. Steel housing
    // of the first cell is 11.4 of 68.4, or 16.66... percent, and its label is 16.6, where
    // rounding would give 16.7.
    const auto labels = weightPercentageTexts(fieldNumbers(cellTexts(cell)));
    for (std::size_t i = 0; i < cellFieldCount; ++i) {
        EXPECT_EQ(labels[i], c.labels[i]) << cell.name << " field " << i;
    }
}

// Steel housing, Cu foils, Carbon, Silicon, Separator, Electrolyte, Sleeve,
// Al foils, Cobalt, Nickel, Aluminum (NCA), Manganese, Lithium, Total.
INSTANTIATE_TEST_SUITE_P(
    EachCell, WeightPercentages,
    ::testing::Values(
        WeightCase{0,
                   {"(16.6 wt.%)", "(8.3 wt.%)", "(18.4 wt.%)", "(2 wt.%)", "(2.1 wt.%)", "(13.4 wt.%)", "(0 wt.%)",
                    "(3.6 wt.%)", "(0.8 wt.%)", "(18 wt.%)", "(0 wt.%)", "(1.8 wt.%)", "(2.4 wt.%)", "(100 wt.%)"}},
        WeightCase{1,
                   {"(18.2 wt.%)", "(9.4 wt.%)", "(18 wt.%)", "(2 wt.%)", "(1.9 wt.%)", "(12.1 wt.%)", "(0.8 wt.%)",
                    "(3.5 wt.%)", "(1.1 wt.%)", "(18.9 wt.%)", "(0 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        WeightCase{2,
                   {"(18.7 wt.%)", "(8.5 wt.%)", "(17.6 wt.%)", "(1.9 wt.%)", "(2.4 wt.%)", "(12.3 wt.%)", "(0 wt.%)",
                    "(3.1 wt.%)", "(1.3 wt.%)", "(18.6 wt.%)", "(0.3 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        WeightCase{3,
                   {"(16.4 wt.%)", "(8.7 wt.%)", "(17 wt.%)", "(1.8 wt.%)", "(2 wt.%)", "(13.6 wt.%)", "(0.7 wt.%)",
                    "(3.4 wt.%)", "(0.4 wt.%)", "(20.9 wt.%)", "(0.3 wt.%)", "(0 wt.%)", "(2.6 wt.%)", "(100 wt.%)"}},
        WeightCase{4,
                   {"(16.7 wt.%)", "(9 wt.%)", "(21.3 wt.%)", "(0 wt.%)", "(1.8 wt.%)", "(11.9 wt.%)", "(0 wt.%)",
                    "(3.4 wt.%)", "(0.8 wt.%)", "(18 wt.%)", "(0 wt.%)", "(2 wt.%)", "(2.5 wt.%)", "(100 wt.%)"}}));

// One component, its total and the label expected; only the ratio counts, so the two need just a
// common unit.
struct ShareCase {
    double component;
    double total;
    const char* label;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.component << " of " << c.total; }

class WeightPercentageRule : public ::testing::TestWithParam<ShareCase> {};

TEST_P(WeightPercentageRule, TruncatesTheShareToATenthOfAPercent)
{
    EXPECT_EQ(weightPercentageText(GetParam().component, GetParam().total), GetParam().label);
}

// 0.1899 of 1 is 18.99 percent and must show as 18.9, not 19. The last two pairs cover both ends,
// where the label has no decimal.
INSTANTIATE_TEST_SUITE_P(
    Shares, WeightPercentageRule,
    ::testing::Values(
        // Nickel of the LG cell, a share just above 0.18: truncated, not rounded up.
        ShareCase{12.379, 68.4, "(18 wt.%)"},
        // 0.57 × 100 is 56.99999999999999 as a double; fifteen digits show 57.
        ShareCase{57.0, 100.0, "(57 wt.%)"},
        ShareCase{0.1899, 1.0, "(18.9 wt.%)"},
        ShareCase{0.0, 68.4, "(0 wt.%)"},
        ShareCase{68.4, 68.4, "(100 wt.%)"}));

// The labels follow the numbers of the fields, whatever their total.
TEST(WeightPercentageLabels, TotalLabelIsAlwaysAHundredPercent)
{
    // The braces set every field to zero, so the components add up to 1 while the total says 8.
    // The 12.5 expected for cobalt is 1 / 8, which shows that the share is taken of the total
    // field and not of the sum of the components.
    CellValues values{};
    values[fieldIndex(CellField::Cobalt)] = 1.0;
    values[fieldIndex(CellField::Total)] = 8.0;
    const auto labels = weightPercentageTexts(values);
    EXPECT_EQ(labels[fieldIndex(CellField::Cobalt)], "(12.5 wt.%)");
    EXPECT_EQ(labels[fieldIndex(CellField::SteelHousing)], "(0 wt.%)");
    EXPECT_EQ(labels[fieldIndex(CellField::Total)], "(100 wt.%)");
}

TEST(FieldNumber, ReadsAFieldTextAndCountsANonNumberAsZero)
{
    // EXPECT_EQ compares doubles exactly, so the text must give the same double as the literal.
    EXPECT_EQ(fieldNumber("6703.2"), 6703.2);
    EXPECT_EQ(fieldNumber("-0.5"), -0.5);
    EXPECT_EQ(fieldNumber(""), 0.0);
    // A comma is no decimal point here, and the digits before it are not kept: the whole text
    // counts as zero, not as 12.
    EXPECT_EQ(fieldNumber("12,5"), 0.0);
}

}  // namespace
}  // namespace vantrelrec
