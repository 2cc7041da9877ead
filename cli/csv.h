#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantrelrec::cli {

// Appends one field as RFC 4180 writes it: in double quotes, with each quote
// doubled, when it holds a comma, a quote, a CR or an LF; as it is otherwise.
void appendCsvField(std::string& out, std::string_view field);

// Appends one record: the fields separated by commas, ended by CRLF.
void appendCsvRecord(std::string& out, std::initializer_list<std::string_view> fields);

}  // namespace vantrelrec::cli
