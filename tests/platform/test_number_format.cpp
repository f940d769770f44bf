/*
 * Pins down the text form of numbers in both directions, and the rounding to whole numbers. Values
 * are written with FileNumber, SignedNumber or ScientificNumber and read with ParseNumber, which
 * gives an empty optional for text it refuses. Storable ties the two together: it refuses a value
 * whose written form could not be read again. SplitValues and TextValue cut a line into the pieces
 * to be read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "platform/number_format.h"

TEST(NumberFormat, WritesGeneralFormWithItsBlanks) {
    struct Case {
        double value;
        const char* text;
    };
    // A blank stands where a minus would, also for both zeros, and the zero before the point is
    // dropped. Whole numbers of 15 digits stay plain, while 1E15 with its 16 takes an exponent;
    // .0001 stays plain and 1.5E-05 does not.
    const Case cases[] = {
        {0.5, " .5 "},
        {-0.25, "-.25 "},
        {1E-07, " 1E-07 "},
        {1.0 / 3.0, " .333333333333333 "},   // 15 significant digits
        {2.0 / 3.0, " .666666666666667 "},
        {1E15, " 1E+15 "},
        {123456789012345.0, " 123456789012345 "},
        {0.0, " 0 "},
        {-0.0, " 0 "},
        {20, " 20 "},
        {-3, "-3 "},
        {1.5E-05, " 1.5E-05 "},
        {0.0001, " .0001 "},
        {2.5E+20, " 2.5E+20 "},
        {1234.5678, " 1234.5678 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNumber(c.value), c.text) << c.value;
        // The labels' form is the same without the trailing blank.
        EXPECT_EQ(SignedNumber(c.value), std::string(c.text).substr(0, std::strlen(c.text) - 1)) << c.value;
    }
}

TEST(NumberFormat, WholeNumbersAndScientific) {
    EXPECT_EQ(FileNumber(int32_t{7}), " 7 ");
    EXPECT_EQ(FileNumber(int32_t{-1}), "-1 ");
    EXPECT_EQ(FileNumber(int32_t{0}), " 0 ");
    // The smallest int32_t has no positive counterpart, so its digits cannot be had by negating it
    // in the same type.
    EXPECT_EQ(FileNumber(std::numeric_limits<int32_t>::min()), "-2147483648 ");
    EXPECT_EQ(FileNumber(std::numeric_limits<int32_t>::max()), " 2147483647 ");
    EXPECT_EQ(ScientificNumber(1E-07), "1.00E-07");
    // Two decimals are kept, 1.2345 becoming 1.23, and unlike FileNumber no blank stands before a
    // positive number.
    EXPECT_EQ(ScientificNumber(-12345.0), "-1.23E+04");
    EXPECT_EQ(ScientificNumber(0.0), "0.00E+00");
}

TEST(NumberFormat, ReadsWhatItWritesAndRejectsWords) {
    // One third comes back as the 15 digits that were written, not as the original double.
    for (double v : {0.5, -0.25, 1E-07, 1.0 / 3.0, 1E15, -7.125, 0.0})
        EXPECT_DOUBLE_EQ(*ParseNumber(FileNumber(v)), v == 1.0 / 3.0 ? 0.333333333333333 : v);
    EXPECT_EQ(*ParseNumber("-.25"), -0.25);
    EXPECT_EQ(*ParseNumber(" 1E-07 "), 1E-07);
    EXPECT_EQ(*ParseNumber("+3"), 3);
    // The whole text must be one number: "12x" and "1.2.3" fail despite their valid start, and
    // empty text is no zero.
    for (const char* bad : {"", " ", "abc", "1.2.3", "12x", "-", "--1", "1,5", "+-2", "+"})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
}

// A number box or a file may only hold what the files can give back: the
// largest double is 1.7976931348623157E+308, and its 15-digit form
// 1.79769313486232E+308 lies beyond it.
TEST(NumberFormat, RefusesNumbersItCouldNotWriteAndReadBack) {
    for (const char* bad : {"1.7976931348623157E+308", "-1.7976931348623157E+308", "1.797693134862316E+308",
                            "1E+309", "inf", "Inf", "NaN", "-nan"})
        EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
    // The first is the largest 15-digit number below the limit; the last is a subnormal double,
    // which must not count as a failed read.
    for (const char* good : {"1.79769313486231E+308", "-1.7976931348623E+308", "1E+308", "4.9E-324"}) {
        const std::optional<double> v = ParseNumber(good);
        ASSERT_TRUE(v.has_value()) << good;
        EXPECT_TRUE(Storable(*v)) << good;
        EXPECT_TRUE(ParseNumber(FileNumber(*v)).has_value()) << good;
    }
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max()})
        EXPECT_FALSE(Storable(v)) << v;
}

TEST(ValueReader, SplitsAtBlanksCommasAndLineEnds) {
    // Blanks around a comma belong to that one separator, and the double comma yields no empty
    // value, hence five.
    auto v = SplitValues(" 1 ,2.5\t-3  4,,5\r\n");
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], "1");
    EXPECT_EQ(v[1], "2.5");
    EXPECT_EQ(v[2], "-3");
    EXPECT_EQ(v[3], "4");
    EXPECT_EQ(v[4], "5");
    EXPECT_TRUE(SplitValues("   \r\n").empty());
}

TEST(ValueReader, TextValueRunsToCommaAndKeepsTrailingBlanks) {
    // Leading blanks and the line end go, the trailing blanks stay.
    EXPECT_EQ(TextValue("  Meter  \r\n"), "Meter  ");
    EXPECT_EQ(TextValue("kN, m"), "kN");
    EXPECT_EQ(TextValue(""), "");
}

TEST(Rounding, HalfToEven) {
    // Only exact ties go to the even neighbour, so 1.5 and 2.5 both give 2.
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    // A value beyond int32_t stops at the largest one; a plain cast would be undefined.
    EXPECT_EQ(RoundHalfEven(1e12), INT32_MAX);
}
