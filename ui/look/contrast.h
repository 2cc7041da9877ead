#pragma once

#include <QColor>

namespace vantrelrec {

// The least contrast between a text and its background that normal-size text
// needs to be read (WCAG AA).
inline constexpr double readableContrast = 4.5;

// The contrast ratio of two colours by their relative luminance, from 1 (the
// same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

}  // namespace vantrelrec
