#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/flow.h"
#include "model/recovery.h"
#include "model/scenario.h"
#include "model/tables.h"

namespace vantrelrec {

// Appends one field as RFC 4180 writes it: in double quotes, with each quote
// doubled, when it holds a comma, a quote, a CR or an LF; as it is otherwise.
void appendCsvField(std::string& out, std::string_view field);

// Appends one record: the fields separated by commas, ended by CRLF.
void appendCsvRecord(std::string& out, std::initializer_list<std::string_view> fields);

// The columns of the results and flows tables, which the command line and
// the windows' CSV files share: the scenario, then the figures.
inline constexpr std::string_view resultsCsvHeader =
    "cell,configuration,process,slag,dismantling,element,initial_g,recycled_g,rate";
inline constexpr std::string_view flowsCsvHeader =
    "cell,configuration,process,slag,dismantling,element,step,quantity,mass_g,percent";

// The words a row, and the command line, give the slag choice (whether the
// slag goes on to mineral hydrometallurgy) and the dismantling level (by
// DismantlingLevel).
inline constexpr std::array<std::string_view, 2> slagWords = {"no", "yes"};
inline constexpr std::array<std::string_view, 3> dismantlingWords = {"none", "module", "cell"};

// The scenario as a row names it: cell and configuration as the tool shows
// them, the process by its number, the slag choice and the dismantling level
// in the words above.
struct ScenarioFields {
    std::string_view cell;
    std::string_view configuration;
    std::string process;
    std::string_view slag;
    std::string_view dismantling;
};

ScenarioFields scenarioFields(const Scenario& scenario);

// A results row: element (or basis heading), initial, recycled, rate.
struct ResultFields {
    std::string_view element;
    std::string_view initial;
    std::string_view recycled;
    std::string_view rate;
};

// Calls `emit` for every results row in the window's order: a row per
// element, then one per basis (the whole pack, then the regulation), whose
// element is the basis' heading and whose figures are those shown after
// "Initial Total weight:", "Recycled Total weight:" and "Total recovery
// rate:".
template <typename Emit>
void forEachResult(const Recovery& recovered, Emit emit)
{
    for (const RecoveryRow& row : recovered.rows) {
        emit(ResultFields{row.label, row.initialMassText, row.recycledMassText, row.rateText});
    }
    emit(ResultFields{wholePackHeading, recovered.wholePack.initialMassText, recovered.wholePack.recycledMassText,
                      recovered.wholePack.percentText});
    emit(ResultFields{regulationHeading, recovered.regulation.initialMassText,
                      recovered.regulation.recycledMassText, recovered.regulation.percentText});
}

// A flow row: element, step, quantity, mass, percentage of the input.
struct FlowFields {
    std::string_view element;
    std::string_view step;
    std::string_view quantity;
    std::string_view mass;
    std::string_view percent;
};

// Calls `emit` for every box of every listed element's flow in the diagram's
// order, with the texts the flow window shows and copies (flowRows); the
// input's percent is empty.
template <typename Emit>
void forEachFlowRow(const Scenario& scenario, Emit emit)
{
    for (int element : listedElements(scenario.pack)) {
        const std::string_view label = elementLabel(element);
        const MaterialFlow flow = materialFlow(scenario, element);
        for (std::size_t quantity = 0; quantity < flowQuantityCount; ++quantity) {
            const std::optional<FlowBox>& box = flow.boxes[quantity];
            if (box) {
                const FlowBoxName name = flowBoxName(static_cast<FlowQuantity>(quantity));
                emit(FlowFields{label, name.step, name.quantity, box->text, box->percentText});
            }
        }
    }
}

// The results rows, or the flow rows, of one scenario, without the header.
void appendResultsCsv(std::string& out, const Scenario& scenario, const Recovery& recovered);
void appendFlowsCsv(std::string& out, const Scenario& scenario);

// A table as CSV, a record per row, each row filled up with empty fields to
// the widest row's count, as RFC 4180 asks every record to have the same.
std::string tableCsv(const FigureTable& table);

// A whole CSV file of one scenario: the header, then its rows.
std::string resultsCsv(const Scenario& scenario);
std::string flowsCsv(const Scenario& scenario);

}  // namespace vantrelrec
