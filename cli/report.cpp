/*
 * Turns a list of scenario choices into one finished CSV or JSON text. Each scenario is rendered
 * into a string of its own, possibly on several threads, and the strings are then joined in the
 * order of the input between a head and a tail. The position in the list ties the two stages
 * together: a thread writes only to the slot of the index it has drawn, so the order of completion
 * does not affect the output.
 */
#include "cli/report.h"
#include "model/wording.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <thread>

#include "model/csv.h"
#include "model/flow.h"
#include "model/recovery.h"
#include "model/tables.h"

namespace vantrelrec::cli {

namespace {

// Appends rows only, without a header, since it runs once per scenario. The recovery figures are
// computed only when the results are asked for.
void appendCsv(std::string& out, const Scenario& scenario, bool flows)
{
    if (flows) {
        appendFlowsCsv(out, scenario);
    } else {
        appendResultsCsv(out, scenario, recovery(scenario));
    }
}

// Builds one element of the "scenarios" array. The ordered JSON type keeps keys as inserted, so
// the order of the assignments is the order in the output.
nlohmann::ordered_json jsonOf(const ScenarioChoice& choice, const Scenario& scenario, bool flows)
{
    const ScenarioFields s = scenarioFields(scenario);
    nlohmann::ordered_json object;
    object["cell"] = s.cell;
    object["configuration"] = s.configuration;
    // The choice is an index from 0 while processes are numbered from 1, so index 0 is written as
    // 1, as a number and not as text.
    object["process"] = static_cast<int>(choice.process) + 1;
    object["slag"] = s.slag;
    object["dismantling"] = s.dismantling;
    object["description"] = scenarioDescription(scenario);
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    forEachResult(recovery(scenario), [&](const ResultFields& r) {
        // The row is created as an object inside the array and filled through the reference, which
        // is used only until the next row is added.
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
    // Below 16 scenarios one worker is used. Otherwise the hardware's thread count is limited to 1
    // to 8, which also covers a reported count of 0, the value for "unknown".
    const std::size_t workers = count < 16 ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The increment returns the old value atomically, so each index goes to exactly one
        // worker, and a worker that finishes early simply draws the next one.
        for (std::size_t i = next++; i < count; i = next++) {
            render(i);
        }
    };
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is a worker too: with 8 workers, 7 threads are
    // created.
    for (std::size_t w = 1; w < workers; ++w) {
        threads.emplace_back(work);
    }
    work();
    // The workers hold references to this function's locals and to the caller's strings, so all of
    // them must have ended before it returns.
    for (std::thread& thread : threads) {
        thread.join();
    }
}

std::string joined(std::string head, const std::vector<std::string>& parts, std::string_view separator,
                   std::string_view tail)
{
    // Adds up the final length first, so that the text grows in one allocation. It counts one
    // separator more than is used, which only reserves slightly too much.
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
    // Sized in full before the threads start: they write to different elements and the vector
    // never grows, so no lock is needed.
    std::vector<std::string> parts(scenarios.size());
    if (format == Format::Csv) {
        renderAll(scenarios.size(), [&](std::size_t i) {
            appendCsv(parts[i], scenarioOf(scenarios[i]), flows);
        });
        std::string head(flows ? flowsCsvHeader : resultsCsvHeader);
        head += "\r\n";
        // No separator is added between the parts, so each scenario's rows have to bring their own
        // line ends.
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
    // The head is `{"program":...,"version":...}`; without its brace the array can be added as a
    // third member, and the tail "]}" closes both. With no scenarios the array is empty and the
    // text is still valid JSON.
    text.pop_back();  // the closing brace: the scenarios follow
    text += ",\"scenarios\":[";
    return joined(std::move(text), parts, ",", "]}\n");
}

}  // namespace vantrelrec::cli
