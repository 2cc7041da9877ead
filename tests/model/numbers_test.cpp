/*
 * Checks cutting a number to a fixed count of decimals and turning doubles into text and back.
 * Tables of cases feed the parameterised tests, each row holding an input and its exact result.
 * Doubles are compared for equality, without a tolerance, because the last bit can decide which
 * digit is cut off. Writing and reading are tied together: a shown text must read back to the
 * number it shows.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace vantrelrec {
namespace {

// A scale of 1000 keeps three decimals and 100 keeps two: 0.0019 becomes 1.9, is cut to 1 and
// comes back as 0.001.
struct TruncationCase {
    double value;
    double scale;
    double expected;
};

// GoogleTest finds this overload through the argument's type, so it must stay in the struct's
// namespace.
void PrintTo(const TruncationCase& c, std::ostream* out)
{
    *out << c.value << " at scale " << c.scale;
}

class TransferTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(TransferTest, CutsTheScaledProductTowardZero)
{
    const auto& [value, scale, expected] = GetParam();
    EXPECT_EQ(truncatedTo(value, scale), expected);
}

// Cutting toward zero differs from rounding down for negative values: -0.0019 gives -0.001, not
// -0.002.
INSTANTIATE_TEST_SUITE_P(
    Decimals, TransferTest,
    testing::Values(TruncationCase{0.0019, 1000.0, 0.001}, TruncationCase{-0.0019, 1000.0, -0.001},
                    TruncationCase{1.239, 100.0, 1.23},
                    // The product falls just below the whole number in double precision.
                    TruncationCase{1.005, 1000.0, 1.004}, TruncationCase{0.29, 100.0, 0.28},
                    TruncationCase{4.1, 100.0, 4.09}, TruncationCase{1120.6, 100.0, 1120.59},
                    TruncationCase{174328.4, 1000.0, 174328.4}, TruncationCase{0.0, 1000.0, 0.0},
                    TruncationCase{-0.0001, 1000.0, 0.0}));

class TransferOutsideRangeTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(TransferOutsideRangeTest, HasADefinedResult)
{
    const auto& [value, scale, expected] = GetParam();
    EXPECT_EQ(truncatedTo(value, scale), expected);
}

constexpr double inf = std::numeric_limits<double>::infinity();

// The scaled product saturates at the limits of a signed 32-bit integer: 3.0e6 × 1000 exceeds
// 2147483647, so the result is 2147483647 / 1000 = 2147483.647. At scale 100 the same limit gives
// 21474836.47.
INSTANTIATE_TEST_SUITE_P(
    NotANumberGivesZeroAndOverflowSaturates, TransferOutsideRangeTest,
    testing::Values(TruncationCase{std::nan(""), 1000.0, 0.0}, TruncationCase{0.0 * inf, 100.0, 0.0},
                    TruncationCase{inf, 1000.0, 2147483.647}, TruncationCase{-inf, 1000.0, -2147483.648},
                    TruncationCase{3.0e6, 1000.0, 2147483.647}, TruncationCase{-3.0e6, 1000.0, -2147483.648},
                    TruncationCase{2147483.647, 1000.0, 2147483.647}, TruncationCase{1.0e300, 100.0, 21474836.47}));

TEST(TransferTest, ThreeAndTwoDecimalFormsUseTheirScale)
{
    EXPECT_EQ(truncatedToThousandths(0.0019), 0.001);
    EXPECT_EQ(truncatedToHundredths(1.239), 1.23);
}

struct TextCase {
    double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, ShowsAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
}

TEST_P(NumberTextTest, ReadsBackToTheShownNumber)
{
    const auto& [value, text] = GetParam();
    const auto read = textNumber(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(numberText(*read), text);
    EXPECT_EQ(shownNumber(value), *read);
}

// The product 0.57 × 100 is 56.99999999999999 as a double; at fifteen digits it rounds to 57,
// while a sixteenth would show the noise. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(TextCase{0.57 * 100, "57"}, TextCase{56.99999999999999, "57"},
                    TextCase{68.4 * 98, "6703.2"}, TextCase{6703.200000000001, "6703.2"}, TextCase{0.0, "0"},
                    TextCase{-0.0, "0"}, TextCase{100.0, "100"}, TextCase{174328.4, "174328.4"},
                    TextCase{-0.001, "-0.001"}, TextCase{-12.5, "-12.5"}, TextCase{1120.59, "1120.59"},
                    TextCase{123456789012345.0, "123456789012345"}, TextCase{1.23456789012345, "1.23456789012345"},
                    TextCase{0.123456789012345678, "0.123456789012346"}, TextCase{2548.0, "2548"},
                    TextCase{0.066 * 2548, "168.168"}, TextCase{0.0001, "0.0001"}));

TEST(NumberTextTest, NeedsNoGroupSeparatorsForLargeMasses)
{
    // Default stream formatting keeps six digits and would give 1.23457e+06 here.
    EXPECT_EQ(numberText(1234567.5), "1234567.5");
}

TEST(TextNumberTest, RefusesWhatIsNoNumber)
{
    // The whole text must be a number: "1,5" may not pass as 1, nor "12 g" as 12.
    for (const char* text : {"", "1,5", "12 g", " 1", "+-1", "abc"}) {
        EXPECT_FALSE(textNumber(text).has_value()) << text;
    }
}

TEST(TextNumberTest, ReadsAPointAsDecimalSeparatorAndALeadingMinus)
{
    EXPECT_EQ(textNumber("43.1"), 43.1);
    EXPECT_EQ(textNumber("-0.001"), -0.001);
    EXPECT_EQ(textNumber("0"), 0.0);
}

}  // namespace
}  // namespace vantrelrec
