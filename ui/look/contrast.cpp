/*
 * Computes a contrast ratio by making each sRGB channel linear, weighting the channels into a
 * luminance and dividing the lighter by the darker.
 */
#include "ui/look/contrast.h"

#include <algorithm>
#include <cmath>

namespace vantrelrec {

namespace {

double linearChannel(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF())
           + 0.0722 * linearChannel(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Adding 0.05 keeps the divisor above zero for black: 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace vantrelrec
