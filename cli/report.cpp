#include "cli/report.h"
#include "model/wording.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <thread>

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

// A flow row: element, step, quantity, mass, percentage of the input.
struct FlowFields {
    std::string_view element;
    std::string_view step;
    std::string_view quantity;
    std::string_view mass;
    std::string_view percent;
};

// Calls `emit` for every box of every listed element's flow in the diagram's
// order, with the texts the flow window shows and copies (flowRows), read
// off the boxes in place rather than copied into a table first.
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

void appendCsv(std::string& out, const ScenarioChoice& choice, const Scenario& scenario, bool flows)
{
    const ScenarioTexts s = textsOf(choice);
    if (flows) {
        forEachFlowRow(scenario, [&](const FlowFields& f) {
            appendCsvRecord(out, {s.cell, s.configuration, s.process, s.slag, s.dismantling, f.element, f.step,
                                  f.quantity, f.mass, f.percent});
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
        nlohmann::ordered_json& row = results.emplace_back(nlohmann::ordered_json::value_t::object);
        row["element"] = r.element;
        row["initial_g"] = r.initial;
        row["recycled_g"] = r.recycled;
        row["rate"] = r.rate;
    });
    object["results"] = std::move(results);
    if (flows) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        forEachFlowRow(scenario, [&](const FlowFields& f) {
            nlohmann::ordered_json& row = rows.emplace_back(nlohmann::ordered_json::value_t::object);
            row["element"] = f.element;
            row["step"] = f.step;
            row["quantity"] = f.quantity;
            row["mass_g"] = f.mass;
            row["percent"] = f.percent;
        });
        object["flows"] = std::move(rows);
    }
    return object;
}

// Calls `render(i)` for every index below `count`, spread over a few
// threads: each scenario is computed from its own value, with nothing shared,
// so the space takes a fraction of its time on one core. A single scenario
// stays on the calling thread.
template <typename Render>
void renderAll(std::size_t count, Render render)
{
    const std::size_t workers = count < 16 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            render(i);
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

std::string joined(std::string head, const std::vector<std::string>& parts, std::string_view separator,
                   std::string_view tail)
{
    std::size_t size = head.size() + tail.size();
    for (const std::string& part : parts) {
        size += part.size() + separator.size();
    }
    head.reserve(size);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            head += separator;
        }
        head += parts[i];
    }
    head += tail;
    return head;
}

}  // namespace

std::string report(const std::vector<ScenarioChoice>& scenarios, Format format, bool flows, std::string_view version)
{
    std::vector<std::string> parts(scenarios.size());
    if (format == Format::Csv) {
        renderAll(scenarios.size(), [&](std::size_t i) {
            appendCsv(parts[i], scenarios[i], scenarioOf(scenarios[i]), flows);
        });
        std::string head(flows ? flowsHeader : resultsHeader);
        head += "\r\n";
        return joined(std::move(head), parts, "", "");
    }
    // Each scenario is serialized on its own, so that the whole space is
    // never held as one document tree.
    renderAll(scenarios.size(),
              [&](std::size_t i) { parts[i] = jsonOf(scenarios[i], scenarioOf(scenarios[i]), flows).dump(); });
    nlohmann::ordered_json head;
    head["program"] = "vantrelrec-cli";
    head["version"] = version;
    std::string text = head.dump();
    text.pop_back();  // the closing brace: the scenarios follow
    text += ",\"scenarios\":[";
    return joined(std::move(text), parts, ",", "]}\n");
}

}  // namespace vantrelrec::cli
