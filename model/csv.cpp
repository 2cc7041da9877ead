/*
 * Appends RFC 4180 text to a string the caller owns, so rows of many scenarios can share one
 * growing buffer. resultsCsv and flowsCsv start a buffer with the header line and pass it to the
 * append functions, which put the scenario's words before each row's figures and hand the row to
 * appendCsvRecord. tableCsv goes field by field instead, because its row width is known only at
 * run time.
 */
#include "model/csv.h"

#include "model/cells.h"
#include "model/pack.h"
#include "model/routes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vantrelrec {

namespace {

// The characters that make RFC 4180 quote a field.
constexpr std::array<bool, 256> quoteTriggers = [] {
    std::array<bool, 256> triggers{};
    triggers[static_cast<unsigned char>(',')] = true;
    triggers[static_cast<unsigned char>('"')] = true;
    triggers[static_cast<unsigned char>('\r')] = true;
    triggers[static_cast<unsigned char>('\n')] = true;
    return triggers;
}();

bool needsQuotes(std::string_view field)
{
    for (char c : field) {
        // The cast matters where char is signed: a byte above 127, as in UTF-8 text, would
        // otherwise become a negative index.
        if (quoteTriggers[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return false;
}

void appendQuoted(std::string& out, std::string_view field)
{
    // The field a"b comes out as "a""b".
    out += '"';
    for (char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

}  // namespace

void appendCsvField(std::string& out, std::string_view field)
{
    if (needsQuotes(field)) {
        appendQuoted(out, field);
    } else {
        out += field;
    }
}

void appendCsvRecord(std::string& out, std::initializer_list<std::string_view> fields)
{
    // The whole space has some thirty thousand records: a record of plain
    // fields, the usual case, is copied in one piece.
    std::size_t size = (fields.size() == 0 ? 0 : fields.size() - 1) + 2;  // the commas and CRLF
    bool plain = true;
    // One pass settles whether any field needs quotes and adds up the bytes: the fields Li and 5
    // give 2 + 1, a comma and CRLF, so 6. The sum leaves out quotes and is therefore used for
    // plain records only.
    for (std::string_view field : fields) {
        plain = plain && !needsQuotes(field);
        size += field.size();
    }
    if (plain) {
        const std::size_t start = out.size();
        // Grows the string once and then writes through a raw pointer, so the bytes written below
        // have to match size exactly. No field may be a view into out, as resizing can move its
        // storage.
        out.resize(start + size);
        char* at = out.data() + start;
        bool first = true;
        for (std::string_view field : fields) {
            if (!first) {
                *at++ = ',';
            }
            first = false;
            std::memcpy(at, field.data(), field.size());
            at += field.size();
        }
        *at++ = '\r';
        *at = '\n';
        return;
    }
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            out += ',';
        }
        first = false;
        appendCsvField(out, field);
    }
    out += "\r\n";
}

ScenarioFields scenarioFields(const Scenario& scenario)
{
    return {cellCatalogue().at(scenario.pack.cell).name, packConfigurations().at(scenario.pack.configuration).name,
            std::to_string(processNumber(scenario.route.code)), slagWords[scenario.route.slagToMineralHydro ? 1 : 0],
            dismantlingWords.at(static_cast<std::size_t>(scenario.route.dismantling))};
}

void appendResultsCsv(std::string& out, const Scenario& scenario, const Recovery& recovered)
{
    // Kept in a local for the whole loop because s owns the process number's string and each
    // record takes a view of it.
    const ScenarioFields s = scenarioFields(scenario);
    forEachResult(recovered, [&](const ResultFields& r) {
        appendCsvRecord(out, {s.cell, s.configuration, s.process, s.slag, s.dismantling, r.element, r.initial,
                              r.recycled, r.rate});
    });
}

void appendFlowsCsv(std::string& out, const Scenario& scenario)
{
    const ScenarioFields s = scenarioFields(scenario);
    forEachFlowRow(scenario, [&](const FlowFields& f) {
        appendCsvRecord(out, {s.cell, s.configuration, s.process, s.slag, s.dismantling, f.element, f.step,
                              f.quantity, f.mass, f.percent});
    });
}

std::string tableCsv(const FigureTable& table)
{
    std::size_t width = 0;
    for (const TableRow& row : table) {
        width = std::max(width, row.size());
    }
    std::string out;
    for (const TableRow& row : table) {
        for (std::size_t c = 0; c < width; ++c) {
            if (c > 0) {
                out += ',';
            }
            // Rows of 3 and 1 fields give a width of 3, and the short row a becomes a,, because
            // the comma is written even where the row has run out.
            if (c < row.size()) {
                appendCsvField(out, row[c].text);
            }
        }
        out += "\r\n";
    }
    return out;
}

std::string resultsCsv(const Scenario& scenario)
{
    std::string out(resultsCsvHeader);
    out += "\r\n";
    appendResultsCsv(out, scenario, recovery(scenario));
    return out;
}

std::string flowsCsv(const Scenario& scenario)
{
    std::string out(flowsCsvHeader);
    out += "\r\n";
    appendFlowsCsv(out, scenario);
    return out;
}

}  // namespace vantrelrec
