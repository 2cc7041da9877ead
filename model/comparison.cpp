/*
 * Computes every recycling process for one pack and one set of choices, marks the best rates, and
 * lays the outcome out as tables. compareRoutes fills the comparison, and the other functions only
 * read it. Row headings and figure columns are built separately and matched by position alone, so
 * both must add the same rows in the same order, and the row positions computed for the two bases
 * depend on that layout as well.
 */
#include "model/comparison.h"
#include "model/wording.h"

#include <cstddef>
#include <utility>

namespace vantrelrec {

namespace {

// These three tag a text with its kind, so whoever uses a table can tell weights and rates from
// plain text without parsing them.
TableCell text(std::string value) { return {std::move(value), CellKind::Text}; }
TableCell mass(std::string value) { return {std::move(value), CellKind::Mass}; }
TableCell rate(std::string value) { return {std::move(value), CellKind::Rate}; }

// A basis takes four rows: its heading, initial weight, recycled weight
// and total recovery rate.
constexpr std::size_t basisRowCount = 4;

// Adds the figures for the four rows that appendBasisHeadings names, in the same order. The empty
// first cell stands beside the basis heading, and comparisonTable recognises a heading row by it.
void appendBasis(std::vector<TableCell>& column, const RecoveryBasis& basis)
{
    column.push_back(text(""));
    column.push_back(mass(basis.initialMassText));
    column.push_back(mass(basis.recycledMassText));
    column.push_back(rate(basis.percentText));
}

void appendBasisHeadings(std::vector<std::string>& headings, std::string_view basis)
{
    headings.emplace_back(basis);
    headings.emplace_back(initialTotalCaption);
    headings.emplace_back(recycledTotalCaption);
    headings.emplace_back(totalRateCaption);
}

}  // namespace

// Works in two passes, because no route can be marked as best before the rates of all of them are
// known.
RouteComparison compareRoutes(const ConfirmedPack& pack, bool slagToMineralHydro, DismantlingLevel dismantling)
{
    RouteComparison comparison{pack, slagToMineralHydro, dismantling, {}};
    for (int process = 1; process <= processCount; ++process) {
        // Processes count from 1 and the array from 0, so process 1 is stored at index 0.
        ComparedRoute& compared = comparison.routes[static_cast<std::size_t>(process - 1)];
        compared.scenario = {pack, {processRouteCode(process), slagToMineralHydro, dismantling}};
        compared.recovered = recovery(compared.scenario);
        compared.targets = checkTargets(compared.scenario, compared.recovered);
    }
    // The search starts from the first route's own rates, not from 0, so the best value is always
    // one that a route really has.
    double bestWhole = comparison.routes[0].recovered.wholePack.rate;
    double bestRegulation = comparison.routes[0].recovered.regulation.rate;
    for (const ComparedRoute& compared : comparison.routes) {
        if (compared.recovered.wholePack.rate > bestWhole) {
            bestWhole = compared.recovered.wholePack.rate;
        }
        if (compared.recovered.regulation.rate > bestRegulation) {
            bestRegulation = compared.recovered.regulation.rate;
        }
    }
    for (ComparedRoute& compared : comparison.routes) {
        // Exact comparison of doubles works here because the best value is a copy of one of these
        // rates. With rates of 50, 62, 62 and 40, the second and third routes are both marked.
        compared.bestWholePack = compared.recovered.wholePack.rate == bestWhole;
        compared.bestRegulation = compared.recovered.regulation.rate == bestRegulation;
    }
    return comparison;
}

std::string comparisonDescription(const RouteComparison& comparison)
{
    return packChoicesDescription(comparison.pack, comparison.slagToMineralHydro, comparison.dismantling);
}

std::vector<std::string> comparisonRowHeadings(const RouteComparison& comparison)
{
    std::vector<std::string> headings;
    // The first route's elements name the rows for all processes, so every route has to list the
    // same elements in the same order.
    for (const RecoveryRow& row : comparison.routes[0].recovered.rows) {
        // Index 3 comes before index 2 on purpose: comparisonColumn puts the recycled weight
        // before the rate, the reverse of the order in recoveryHeadings.
        headings.push_back(std::string(row.label) + ": " + std::string(recoveryHeadings[3]));
        headings.push_back(std::string(row.label) + ": " + std::string(recoveryHeadings[2]));
    }
    appendBasisHeadings(headings, wholePackHeading);
    appendBasisHeadings(headings, regulationHeading);
    return headings;
}

BasisRows wholePackRows(const RouteComparison& comparison)
{
    // Each element takes two rows, so the first basis starts right after them. With 5 elements its
    // heading is row 10 and its total rate row 13, counted from 0.
    const std::size_t heading = 2 * comparison.routes[0].recovered.rows.size();
    return {heading, heading + basisRowCount - 1};
}

BasisRows regulationRows(const RouteComparison& comparison)
{
    // Follows directly on the whole pack's four rows: with 5 elements the heading is row 14 and
    // the total rate row 17.
    const std::size_t heading = wholePackRows(comparison).heading + basisRowCount;
    return {heading, heading + basisRowCount - 1};
}

std::vector<TableCell> comparisonColumn(const RouteComparison& comparison, std::size_t process)
{
    // The index starts at 0, and one beyond the last process throws std::out_of_range.
    const Recovery& recovered = comparison.routes.at(process).recovered;
    std::vector<TableCell> column;
    // Two cells per element and four per basis, exactly as in comparisonRowHeadings; a row added
    // in one of them must be added in the other.
    for (const RecoveryRow& row : recovered.rows) {
        column.push_back(mass(row.recycledMassText));
        column.push_back(rate(row.rateText));
    }
    appendBasis(column, recovered.wholePack);
    appendBasis(column, recovered.regulation);
    return column;
}

FigureTable comparisonTable(const RouteComparison& comparison)
{
    // The first row holds the description alone, so rows of this table differ in length.
    FigureTable table = {{text(comparisonDescription(comparison))}};
    TableRow header = {text("")};
    for (const ComparedRoute& compared : comparison.routes) {
        header.push_back(text(processName(compared.scenario.route.code)));
    }
    table.push_back(header);
    const std::vector<std::string> headings = comparisonRowHeadings(comparison);
    // The figures come by process but the table is filled by row, so all columns are built once
    // before the rows are put together.
    std::array<std::vector<TableCell>, processCount> columns;
    for (std::size_t process = 0; process < processCount; ++process) {
        columns[process] = comparisonColumn(comparison, process);
    }
    for (std::size_t row = 0; row < headings.size(); ++row) {
        TableRow cells = {text(headings[row])};
        // A basis heading stands alone on its row, as in a copied results table.
        if (columns[0][row].text.empty()) {
            table.push_back(cells);
            continue;
        }
        for (const auto& column : columns) {
            cells.push_back(column[row]);
        }
        table.push_back(cells);
    }
    return table;
}

std::string targetHeading(const RecoveryTarget& target)
{
    return std::string(target.name) + " " + std::string(target.percentText) + " by " + std::string(target.deadline);
}

FigureTable targetsTable(const RouteComparison& comparison)
{
    FigureTable table;
    TableRow header = {text("EU Battery Regulation (EU) 2023/1542 target")};
    for (const ComparedRoute& compared : comparison.routes) {
        header.push_back(text(processName(compared.scenario.route.code)));
    }
    table.push_back(header);
    // Target and check are matched by index, so each route's checks have to follow the order of
    // recoveryTargets, with one entry for each target.
    for (std::size_t target = 0; target < targetCount; ++target) {
        TableRow cells = {text(targetHeading(recoveryTargets[target]))};
        for (const ComparedRoute& compared : comparison.routes) {
            // Entered as plain text, not as a rate, because the cell holds the wording of a check.
            cells.push_back(text(compared.targets[target].text));
        }
        table.push_back(cells);
    }
    return table;
}

}  // namespace vantrelrec
