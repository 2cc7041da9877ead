/*
 * Turns a scenario's results into rows of text cells, each tagged as words, a mass or a rate, and
 * rewrites a percentage text as a fraction text. Both full tables open with the scenario in words;
 * one then takes its body from the recovery rows and the two bases, the other from the boxes of a
 * material flow. The figures are copied as texts that already exist, so a table cannot differ from
 * them by a rounding.
 */
#include "model/tables.h"
#include "model/wording.h"

#include <cstddef>
#include <utility>

namespace vantrelrec {

namespace {

TableCell text(std::string_view value) { return {std::string(value), CellKind::Text}; }
TableCell mass(std::string value) { return {std::move(value), CellKind::Mass}; }
TableCell rate(std::string value) { return {std::move(value), CellKind::Rate}; }

// The heading is a row of one cell and the totals are rows of two, so the rows of a table differ
// in length.
void appendBasis(FigureTable& table, std::string_view heading, const RecoveryBasis& basis)
{
    table.push_back({text(heading)});
    table.push_back({text(initialTotalCaption), mass(basis.initialMassText)});
    table.push_back({text(recycledTotalCaption), mass(basis.recycledMassText)});
    table.push_back({text(totalRateCaption), rate(basis.percentText)});
}

}  // namespace

TableRow recoveryRowCells(const RecoveryRow& row)
{
    return {text(row.label), mass(row.initialMassText), rate(row.rateText), mass(row.recycledMassText)};
}

FigureTable recoveryTable(const Scenario& scenario, const Recovery& recovered)
{
    FigureTable table = {{text(scenarioDescription(scenario))}};
    TableRow headings;
    for (std::string_view heading : recoveryHeadings) {
        headings.push_back(text(heading));
    }
    table.push_back(headings);
    for (const RecoveryRow& row : recovered.rows) {
        table.push_back(recoveryRowCells(row));
    }
    appendBasis(table, wholePackHeading, recovered.wholePack);
    appendBasis(table, regulationHeading, recovered.regulation);
    return table;
}

FigureTable flowRows(const MaterialFlow& flow)
{
    FigureTable rows;
    // The index is also cast to FlowQuantity, so the boxes must stay in the order of that enum's
    // values.
    for (std::size_t quantity = 0; quantity < flowQuantityCount; ++quantity) {
        const std::optional<FlowBox>& box = flow.boxes[quantity];
        if (!box) {
            continue;
        }
        const FlowBoxName name = flowBoxName(static_cast<FlowQuantity>(quantity));
        TableRow row = {text(name.step), text(name.quantity), mass(box->text)};
        // A box without a percentage gives a row of three cells, not a fourth cell that is empty.
        if (!box->percentText.empty()) {
            row.push_back(rate(box->percentText));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

FigureTable flowTable(const Scenario& scenario, std::string_view element, const MaterialFlow& flow)
{
    FigureTable table = {{text(scenarioDescription(scenario))},
                         {text(element)},
                         {text("Step"), text("Quantity"), text("Mass (g)"), text("Percentage of input")}};
    for (TableRow& row : flowRows(flow)) {
        table.push_back(std::move(row));
    }
    return table;
}

// Works on characters alone. "5.25%" has the whole part "5", padded to "05", so the fraction is
// "0525" and the result "0.0525"; "150%" splits into "1" and "50" and gives "1.5". An empty text
// gives "0".
std::string percentFraction(std::string_view percentText)
{
    std::string_view number = percentText.substr(0, percentText.find('%'));
    std::string sign;
    // The sign comes off first, so that the padding below counts digits only.
    if (!number.empty() && number.front() == '-') {
        sign = "-";
        number.remove_prefix(1);
    }
    // An exponent form keeps its digits and lowers its exponent by two.
    const std::size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        // std::stoi takes a signed exponent with leading zeros, so "1.5e-05%" gives "1.5E-7"; it
        // throws when no number follows the letter.
        const int power = std::stoi(std::string(number.substr(exponent + 1)));
        return sign + std::string(number.substr(0, exponent)) + "E" + std::to_string(power - 2);
    }
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
    // Two places to the left: the last two digits of the whole part become
    // the first decimals.
    std::string digits = std::string(2 > whole.size() ? 2 - whole.size() : 0, '0') + std::string(whole);
    // The padding made digits at least two long, so size() - 2 cannot wrap around.
    std::string fraction = digits.substr(digits.size() - 2) + std::string(decimals);
    std::string integer = digits.substr(0, digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? "0" : integer.substr(firstDigit);
    // "100%" loses both zeros of its fraction and ends as "1". A zero drops its sign, so "-0%"
    // gives "0".
    if (fraction.empty()) {
        return integer == "0" ? "0" : sign + integer;
    }
    return sign + integer + "." + fraction;
}

}  // namespace vantrelrec
