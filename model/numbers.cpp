/*
 * Converts between doubles and the decimal text shown in fields, and cuts values to a fixed number
 * of decimals. The cut works on a 32-bit integer, so the range is handled before the conversion. A
 * number shown and read back through these functions can differ from the double it came from,
 * because the text keeps 15 significant digits.
 */
#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace vantrelrec {

double truncatedTo(double x, double scale)
{
    const double scaled = x * scale;
    // NaN goes first: both range comparisons below are false for it, so it would reach the integer
    // cast, which is undefined for NaN.
    if (std::isnan(scaled)) {
        return 0.0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    std::int32_t whole;
    if (scaled <= lowest) {
        whole = std::numeric_limits<std::int32_t>::min();
    } else if (scaled >= highest) {
        whole = std::numeric_limits<std::int32_t>::max();
    } else {
        whole = static_cast<std::int32_t>(scaled);
    }
    return static_cast<double>(whole) / scale;
}

std::string numberText(double value)
{
    if (value == 0.0) {
        return "0";  // negative zero reads as plain 0
    }
    char buffer[40];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                      std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // Exponent notation, never met by the tool's own values, in the
    // conventional upper-case form with a signed exponent of two digits or more.
    const auto e = text.find('e');
    if (e != std::string::npos) {
        text[e] = 'E';
    }
    return text;
}

std::optional<double> textNumber(std::string_view text)
{
    double value = 0.0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value);
    // Parsing stops at the first character that doesn't fit, so the end check rejects trailing
    // text such as the sign in "95.2%". Empty and out-of-range input fail through the error code.
    if (result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    return value;
}

double shownNumber(double value) { return textNumber(numberText(value)).value_or(0.0); }

}  // namespace vantrelrec
