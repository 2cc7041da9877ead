#include "cli/report.h"

#include <nlohmann/json.hpp>

#include "cli/csv.h"
#include "model/flow.h"
#include "model/recovery.h"
#include "model/tables.h"

namespace vantrelrec::cli {

namespace {

// The scenario's values, spelt as the options take them: cell and
// configuration by the names the tool shows, the rest by their keys.
struct ScenarioTexts {
    std::string_view cell;
    std::string_view configuration;
    std::string_view process;
    std::string_view slag;
    std::string_view dismantling;
};

ScenarioTexts textsOf(const ScenarioChoice& choice)
{
    return {cellChoices().at(choice.cell).name, configurationChoices().at(choice.configuration).name,
            processChoices().at(choice.process).key, slagChoices().at(choice.slag).key,
            dismantlingChoices().at(choice.dismantling).key};
}

// A results row: element (or basis heading), initial, recycled, rate.
struct ResultFields {
    std::string_view element;
    std::string_view initial;
    std::string_view recycled;
    std::string_view rate;
};

// Calls `emit` for every results row of the scenario, in the window's order.
template <typename Emit>
void forEachResult(const Recovery& recovered, Emit emit)
{
    for (const RecoveryRow& row : recovered.rows) {
        const TableRow cells = recoveryRowCells(row);  // element, initial, rate, recycled
        emit(ResultFields{cells.at(0).text, cells.at(1).text, cells.at(3).text, cells.at(2).text});
    }
    emit(ResultFields{wholePackHeading, recovered.wholePack.initialMassText, recovered.wholePack.recycledMassText,
                      recovered.wholePack.percentText});
    emit(ResultFields{regulationHeading, recovered.regulation.initialMassText,
                      recovered.regulation.recycledMassText, recovered.regulation.percentText});
}

// Calls `emit(element, row)` for every box of every listed element's flow,
// the row as the flow window copies it: step, quantity, mass, percentage.
template <typename Emit>
void forEachFlowRow(const Scenario& scenario, Emit emit)
{
    for (int element : listedElements(scenario.pack)) {
        const std::string_view label = elementLabel(element);
        for (const TableRow& row : flowRows(materialFlow(scenario, element))) {
            emit(label, row);
        }
    }
}

std::string_view percentOf(const TableRow& flowRow) { return flowRow.size() > 3 ? flowRow[3].text : ""; }

void appendCsv(std::string& out, const ScenarioChoice& choice, const Scenario& scenario, bool flows)
{
    const ScenarioTexts s = textsOf(choice);
    if (flows) {
        forEachFlowRow(scenario, [&](std::string_view element, const TableRow& row) {
            appendCsvRecord(out, {s.cell, s.configuration, s.process, s.slag, s.dismantling, element,
                                  row.at(0).text, row.at(1).text, row.at(2).text, percentOf(row)});
        });
        return;
    }
    forEachResult(recovery(scenario), [&](const ResultFields& r) {
        appendCsvRecord(out, {s.cell, s.configuration, s.process, s.slag, s.dismantling, r.element, r.initial,
                              r.recycled, r.rate});
    });
}

nlohmann::ordered_json jsonOf(const ScenarioChoice& choice, const Scenario& scenario, bool flows)
{
    const ScenarioTexts s = textsOf(choice);
    nlohmann::ordered_json object;
    object["cell"] = s.cell;
    object["configuration"] = s.configuration;
    object["process"] = static_cast<int>(choice.process) + 1;
    object["slag"] = s.slag;
    object["dismantling"] = s.dismantling;
    object["description"] = scenarioDescription(scenario);
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    forEachResult(recovery(scenario), [&](const ResultFields& r) {
        results.push_back(
            {{"element", r.element}, {"initial_g", r.initial}, {"recycled_g", r.recycled}, {"rate", r.rate}});
    });
    object["results"] = std::move(results);
    if (flows) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        forEachFlowRow(scenario, [&](std::string_view element, const TableRow& row) {
            rows.push_back({{"element", element},
                            {"step", row.at(0).text},
                            {"quantity", row.at(1).text},
                            {"mass_g", row.at(2).text},
                            {"percent", percentOf(row)}});
        });
        object["flows"] = std::move(rows);
    }
    return object;
}

}  // namespace

std::string report(const std::vector<ScenarioChoice>& scenarios, Format format, bool flows, std::string_view version)
{
    std::string out;
    if (format == Format::Csv) {
        out += flows ? flowsHeader : resultsHeader;
        out += "\r\n";
        for (const ScenarioChoice& choice : scenarios) {
            appendCsv(out, choice, scenarioOf(choice), flows);
        }
        return out;
    }
    // Each scenario is serialized on its own, so the whole space never has
    // to be held as one document tree.
    nlohmann::ordered_json head;
    head["program"] = "vantrelrec-cli";
    head["version"] = version;
    out = head.dump();
    out.pop_back();  // the closing brace: the scenarios follow
    out += ",\"scenarios\":[";
    bool first = true;
    for (const ScenarioChoice& choice : scenarios) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += jsonOf(choice, scenarioOf(choice), flows).dump();
    }
    out += "]}\n";
    return out;
}

}  // namespace vantrelrec::cli
