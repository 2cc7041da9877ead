/*
 * Appends CSV fields and records to a string the caller owns, quoting only the fields that need it
 * and ending each record with CRLF. A record is first measured and checked: if no field needs
 * quotes it is copied into space reserved in one step, otherwise it is built field by field
 * through appendCsvField(). Both ways follow the same format.
 */
#include "cli/csv.h"

#include <array>
#include <cstring>

namespace vantrelrec::cli {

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
        // char may be signed, and without the cast a byte above 127 could become a negative index.
        if (quoteTriggers[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return false;
}

void appendQuoted(std::string& out, std::string_view field)
{
    out += '"';
    for (char c : field) {
        // A quote inside the field is doubled, so a"b is written as "a""b".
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
    for (std::string_view field : fields) {
        // After the first field that needs quotes, the remaining ones are no longer scanned.
        plain = plain && !needsQuotes(field);
        size += field.size();
    }
    if (plain) {
        const std::size_t start = out.size();
        // May move the buffer, so no field may be a view into `out`. The size is exact: "ab" and
        // "c" take 3 characters, 1 comma and 2 for CRLF, 6 in all.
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

}  // namespace vantrelrec::cli
