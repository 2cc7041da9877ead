#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrelrec {

// A fixed catalogue value: the text shown exactly as written and the
// nearest double to it, which the arithmetic uses.
struct CatalogueValue {
    std::string_view text;
    double number;
};

// The fourteen composition fields of one cell, top to bottom as the
// battery window shows them.
enum class CellField {
    SteelHousing,
    CuFoils,
    Carbon,
    Silicon,
    Separator,
    Electrolyte,
    Sleeve,
    AlFoils,
    Cobalt,
    Nickel,
    AluminumNca,
    Manganese,
    Lithium,
    Total,
};

inline constexpr std::size_t cellFieldCount = 14;

constexpr std::size_t fieldIndex(CellField field) { return static_cast<std::size_t>(field); }

// One cylindrical 21700 cell: its name and its composition in grams.
// The total is a value of its own, more than the sum of the components.
struct Cell {
    std::string_view name;
    std::array<CatalogueValue, cellFieldCount> fields;

    const CatalogueValue& operator[](CellField field) const { return fields[fieldIndex(field)]; }
};

inline constexpr std::size_t cellCount = 5;

// The five cells in the order of their radio buttons; the first is the
// initial choice.
const std::array<Cell, cellCount>& cellCatalogue();

// Field values by CellField, as numbers.
using CellValues = std::array<double, cellFieldCount>;

// Field texts by CellField, as the battery window shows them.
using CellTexts = std::array<std::string, cellFieldCount>;

// The texts a cell puts into the fourteen fields.
CellTexts cellTexts(const Cell& cell);

// The number a field's text denotes; 0 for a text that is no number, which
// the tool's own fields never hold.
double fieldNumber(std::string_view text);

// The numbers the fourteen field texts denote.
CellValues fieldNumbers(const CellTexts& texts);

// The weight-percentage label of one component, "(18 wt.%)": its share of
// the cell total, truncated to a tenth of a percent, never rounded up.
std::string weightPercentageText(double component, double total);

// The fourteen weight-percentage labels by CellField, computed from the shown
// field numbers; the total's label is always "(100 wt.%)".
std::array<std::string, cellFieldCount> weightPercentageTexts(const CellValues& shown);

}  // namespace vantrelrec
