/*
 * Holds the fixed compositions of the selectable cells and turns them into what the battery window
 * shows. A cell's texts fill the fields, the texts are read back as numbers, and the
 * weight-percentage labels are computed from those numbers. Texts, numbers and labels are all
 * arrays indexed by CellField, so the order of the values in the table has to follow that
 * enumeration.
 */
#include "model/cells.h"

#include "model/numbers.h"

namespace vantrelrec {

namespace {

// Grams per cell, in CellField order.
constexpr std::array<Cell, cellCount> cells = {{
    {"LG INR21700 M50",
     {{{"11.4", 11.4},
       {"5.7", 5.7},
       {"12.6", 12.6},
       {"1.4", 1.4},
       {"1.5", 1.5},
       {"9.2", 9.2},
       {"0", 0.0},
       {"2.5", 2.5},
       {"0.569", 0.569},
       {"12.379", 12.379},
       {"0", 0.0},
       {"1.256", 1.256},
       {"1.699", 1.699},
       {"68.4", 68.4}}}},
    {"Samsung INR21700 48G",
     {{{"12.2", 12.2},
       {"6.3", 6.3},
       {"12.06", 12.06},
       {"1.34", 1.34},
       {"1.3", 1.3},
       {"8.1", 8.1},
       {"0.6", 0.6},
       {"2.4", 2.4},
       {"0.754", 0.754},
       {"12.645", 12.645},
       {"0.066", 0.066},
       {"0", 0.0},
       {"1.764", 1.764},
       {"66.7", 66.7}}}},
    {"Samsung INR21700 50E",
     {{{"12.9", 12.9},
       {"5.9", 5.9},
       {"12.15", 12.15},
       {"1.35", 1.35},
       {"1.7", 1.7},
       {"8.5", 8.5},
       {"0", 0.0},
       {"2.2", 2.2},
       {"0.951", 0.951},
       {"12.871", 12.871},
       {"0.211", 0.211},
       {"0", 0.0},
       {"1.812", 1.812},
       {"68.9", 68.9}}}},
    {"Sony 21700 52EM",
     {{{"11.1", 11.1},
       {"5.9", 5.9},
       {"11.52", 11.52},
       {"1.28", 1.28},
       {"1.4", 1.4},
       {"9.2", 9.2},
       {"0.5", 0.5},
       {"2.3", 2.3},
       {"0.29", 0.29},
       {"14.124", 14.124},
       {"0.209", 0.209},
       {"0", 0.0},
       {"1.796", 1.796},
       {"67.4", 67.4}}}},
    {"Sony 21700 50EL",
     {{{"11.5", 11.5},
       {"6.2", 6.2},
       {"14.7", 14.7},
       {"0", 0.0},
       {"1.3", 1.3},
       {"8.2", 8.2},
       {"0", 0.0},
       {"2.4", 2.4},
       {"0.577", 0.577},
       {"12.387", 12.387},
       {"0", 0.0},
       {"1.414", 1.414},
       {"1.786", 1.786},
       {"68.7", 68.7}}}},
}};

}  // namespace

// Hands out a reference to the constant table, so nothing is copied and the reference stays valid
// for the whole run.
const std::array<Cell, cellCount>& cellCatalogue() { return cells; }

// Copies the catalogue's text and does not format the number, so "68.4" appears exactly as it was
// entered.
CellTexts cellTexts(const Cell& cell)
{
    CellTexts texts;
    for (std::size_t i = 0; i < cellFieldCount; ++i) {
        texts[i] = std::string(cell.fields[i].text);
    }
    return texts;
}

// The fallback of 0 keeps this function from failing, but it also means a caller cannot tell an
// unreadable text from a real "0".
double fieldNumber(std::string_view text) { return textNumber(text).value_or(0.0); }

CellValues fieldNumbers(const CellTexts& texts)
{
    CellValues values{};
    for (std::size_t i = 0; i < cellFieldCount; ++i) {
        values[i] = fieldNumber(texts[i]);
    }
    return values;
}

// The share is cut to three decimals before it becomes a percentage, which leaves one decimal. For
// the first cell's nickel, 12.379 / 68.4 is 0.18098, cut to 0.180, so the label is "(18 wt.%)".
std::string weightPercentageText(double component, double total)
{
    const double fraction = truncatedToThousandths(component / total);
    std::string text = "(";
    text += numberText(fraction * 100);
    text += " wt.%)";
    return text;
}

std::array<std::string, cellFieldCount> weightPercentageTexts(const CellValues& shown)
{
    // Total is the last field, so its index is also the number of components, and the loop below
    // covers exactly those.
    const std::size_t totalIndex = fieldIndex(CellField::Total);
    std::array<std::string, cellFieldCount> labels;
    for (std::size_t i = 0; i < totalIndex; ++i) {
        // The divisor is the stated total, not the sum of the components. The first cell's
        // components add up to 60.203 g against a total of 68.4 g, so its labels come to about 88
        // and not 100.
        labels[i] = weightPercentageText(shown[i], shown[totalIndex]);
    }
    labels[totalIndex] = "(100 wt.%)";
    return labels;
}

}  // namespace vantrelrec
