#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/flow.h"
#include "model/recovery.h"

namespace vantrelrec {

// What a cell holds, so that a spreadsheet can take it as a number.
enum class CellKind {
    Text,
    Mass,  // grams, a number text such as "1449.812"
    Rate,  // a percentage text such as "83.6%"
};

// One cell of a copied table: the text exactly as the window shows it.
struct TableCell {
    std::string text;
    CellKind kind = CellKind::Text;

    bool operator==(const TableCell&) const = default;
};

using TableRow = std::vector<TableCell>;
using FigureTable = std::vector<TableRow>;

// One result row as the results grid shows it: element, initial weight,
// recovery rate, recycled weight.
TableRow recoveryRowCells(const RecoveryRow& row);

// The whole results window: the scenario in words, the grid's header row,
// every row in grid order, then each basis as its heading and a row per
// total (label, figure).
FigureTable recoveryTable(const Scenario& scenario, const Recovery& recovered);

// One row per box the flow diagram shows: step, quantity, mass in g and
// percentage of the input (none for the input itself).
FigureTable flowRows(const MaterialFlow& flow);

// The flow of one element: the scenario in words, the element's label, the
// column headings, then flowRows.
FigureTable flowTable(const Scenario& scenario, std::string_view element, const MaterialFlow& flow);

// The fraction a percentage text denotes, as a decimal text with the point
// moved two places: "83.6%" gives "0.836", "85%" gives "0.85", "0%" gives
// "0". Built on the digits, so it carries no rounding of its own.
std::string percentFraction(std::string_view percentText);

}  // namespace vantrelrec
