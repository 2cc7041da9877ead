#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/choices.h"
#include "model/csv.h"

namespace vantrelrec::cli {

enum class Format { Csv, Json };

// The figures of the scenarios, in their order, as the results and material
// flow windows show them.
//
// CSV holds one table: the results, or with `flows` the material flows of
// every listed element. A results row per element, then one per basis (the
// whole pack, then the regulation), whose element field is the basis'
// heading and whose three figures are those the window shows after "Initial
// Total weight:", "Recycled Total weight:" and "Total recovery rate:". A
// flow row per box of the diagram, the input first; its percent is empty.
//
// JSON holds {"program", "version", "scenarios": [...]}; each scenario has
// the five scenario fields, "description", "results" (rows as in CSV) and,
// with `flows`, "flows" (rows as in CSV, without the scenario fields).
std::string report(const std::vector<ScenarioChoice>& scenarios, Format format, bool flows,
                   std::string_view version);

}  // namespace vantrelrec::cli
