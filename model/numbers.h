#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrelrec {

// Truncation toward zero to a fixed number of decimals: x × scale is cut to a
// signed 32-bit integer, which is divided by scale again. The product is cut,
// not the decimal text, so 1.005 at three decimals gives 1.004.
//
// A product that is not a number gives 0; a product beyond the 32-bit range
// (an infinity included) saturates at the nearest bound of that range. The
// tool's masses stay far inside it, so this only keeps a division by zero
// from turning into undefined behaviour.
double truncatedTo(double x, double scale);

// Three decimals: the battery selection and results windows.
inline double truncatedToThousandths(double x) { return truncatedTo(x, 1000.0); }

// Two decimals: the material flow window.
inline double truncatedToHundredths(double x) { return truncatedTo(x, 100.0); }

// The text of a number: at most 15 significant digits, a point as decimal
// separator, no group separators, no trailing zeros (0.57 × 100 shows "57").
// Independent of the process locale.
std::string numberText(double value);

// The number a text denotes, read with a point as decimal separator; empty
// when the text is not a number. Accepts every text numberText produces.
std::optional<double> textNumber(std::string_view text);

// The number that the text of `value` denotes: the value as a user reads it
// off a field. Later steps that compute from a shown field use this.
double shownNumber(double value);

}  // namespace vantrelrec
