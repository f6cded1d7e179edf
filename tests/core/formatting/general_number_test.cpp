/*
 * Checks number text in both directions. Doubles are written with up to 15 significant digits and
 * floats with up to 7, changing to an exponent when the value is too large or too small for plain
 * digits. The parsers accept surrounding white space but must use up the whole remaining text, and
 * they return an empty optional on failure. Integers have a parser of their own, which keeps all
 * 64 bits.
 */
#include "core/formatting/general_number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using core::FormatFloat;
using core::FormatGeneralNumber;
using core::ParseInt64;
using core::ParseNumber;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Serves both directions: the formatting test goes from value to text, the parsing test from text
// to value.
struct DoubleCase {
    double value;
    const char* text;
};

TEST(FormatGeneralNumber, WritesTheGeneralFormat) {
    // The exponent form starts at 1E+15, and below 0.0001 on the small side. The choice is made
    // after rounding to 15 digits, and the exponent has at least two digits. Those 15 digits also
    // hide binary noise, so 0.1 + 0.2 gives 0.3.
    const DoubleCase cases[] = {
        {1000, "1000"},
        {12.5, "12.5"},
        {0, "0"},
        {-0.0, "0"},
        {-12.5, "-12.5"},
        {1.5e16, "1.5E+16"},
        {1e19, "1E+19"},
        {9.9e18, "9.9E+18"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounds up to 15 digits, then crosses into exponent notation
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.23e-7, "1.23E-07"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneralNumber(c.value), c.text) << "for " << c.text;
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(FormatFloat, WritesSevenSignificantDigitsInTheGeneralFormat) {
    // Here the exponent form starts at 1E+07. 16777216 has eight digits and so becomes
    // 1.677722E+07. Floats of this size are whole numbers, so the literal 9999999.5f is already
    // 10000000 before it is formatted.
    const FloatCase cases[] = {
        {30, "30"},
        {250, "250"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {0.3f, "0.3"},
        {1.0f / 3, "0.3333333"},
        {-1.5f, "-1.5"},
        {3600, "3600"},
        // Sums of single-precision steps that are not exactly the decimal they stand for.
        {1.0f + 0.18f, "1.18"},
        {1.0f + 1.14f, "2.14"},
        {32.1f, "32.1"},
        {0.1f + 0.2f, "0.3"},
        {9999999, "9999999"},
        {9999999.5f, "1E+07"},
        {1e7f, "1E+07"},
        {16777216, "1.677722E+07"},
        {1e15f, "1E+15"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {0, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << "for " << c.text;
}

TEST(ParseNumber, ReadsInvariantNumbers) {
    const DoubleCase cases[] = {
        {1000, "1000"},
        {12.5, "12.5"},
        {-0.25, "-0.25"},
        {1.5e16, "1.5E+16"},
        {1e19, "1E+19"},
        {1e-5, "1E-05"},
        {1.5e16, "1.5e16"},
        {7, "+7"},
        {42, "  42\t\n"},
        {0.5, ".5"},
        {5, "5."},
        {1.23456789012346e18, "1.23456789012346E+18"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    // An empty optional is unequal to any number, so a refused text fails here as well.
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << "for " << c.text;

    // NaN is unequal to itself, so it cannot be a row of the table above.
    const auto nan = ParseNumber("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(ParseNumber, RefusesAnythingElse) {
    // The special names must be spelt exactly: "inf", "nan" and "-NaN" are refused. A number too
    // large for a double, such as 1e400, is refused too and does not become infinity.
    const char* bad[] = {"", "   ", "abc", "1,5", "1 000", "12abc", "1e", "e5", "1.2.3", ".", "-", "--1",
                         "+-1", "0x10", "inf", "nan", "-NaN", "1e400", "-1e400"};
    for (const char* text : bad) EXPECT_EQ(ParseNumber(text), std::nullopt) << "for \"" << text << "\"";
}

TEST(ParseNumber, ReadsBackWhatTheFormatWrites) {
    // These values need at most 15 significant digits, so nothing is lost. One third would not
    // come back equal, as its text ends after 15 threes.
    for (double value : {0.0, 1000.0, 12.5, -3.75, 1.5e16, 1e19, 1e-5, 123456789012345.0}) {
        EXPECT_EQ(ParseNumber(FormatGeneralNumber(value)), value) << "for " << value;
    }
}

TEST(ParseInt64, ReadsDecimalIntegers) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a parser that went through
    // double would fail. The lowest value has no positive counterpart in 64 bits, so it cannot be
    // read as a positive number and then negated.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {" 7 ", 7},
        {"9007199254740993", 9007199254740993},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt64(c.text), c.value) << "for " << c.text;
}

TEST(ParseInt64, RefusesGarbageAndOverflow) {
    // The last two are one step beyond each end of the range. Fractions and exponents are refused
    // even where the value would be whole, as in 1e3.
    const char* bad[] = {"", " ", "abc", "12abc", "1.5", "1e3", "1 2", "+", "-", "+-1", "-+1",
                         "9223372036854775808", "-9223372036854775809"};
    for (const char* text : bad) EXPECT_EQ(ParseInt64(text), std::nullopt) << "for \"" << text << "\"";
}

}  // namespace
