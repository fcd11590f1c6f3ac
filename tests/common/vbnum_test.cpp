/*
 * Checks how numbers are turned into text and text into numbers by the rules of Basic, along with
 * rounding to 16 and 32 bits and the grouping of digits. Printing singles and reading with val are
 * repeated under a comma locale, since their results must not depend on it. Failed conversions
 * throw RtError, with 6 for a value out of range and 13 for text that is not a number or boolean.
 */
#include "common/rterror.h"
#include "common/vbnum.h"
#include "tests/support/localescope.h"

#include <gtest/gtest.h>

using namespace lmv;

// The first place holds the minus sign or a blank, and a blank always follows the last digit.
TEST(PrintForm, NumbersHaveSignPlaceAndOneTrailingBlank) {
    const struct {
        qint64 value;
        const char* text;
    } cases[] = {{3000, " 3000 "},
                 {-5, "-5 "},
                 {0, " 0 "},
                 {-10, "-10 "},
                 {2147483647, " 2147483647 "},
                 {-2147483648LL, "-2147483648 "}};
    for (const auto& c : cases)
        EXPECT_EQ(vb::printNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}

// Seven significant digits are kept and the last is rounded, so 12345678 becomes 1.234568E+07.
TEST(PrintForm, SinglesUseSevenDigitsAndNoLeadingZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{9.0f, " 9 "},     {10.5f, " 10.5 "},           {0.5f, " .5 "},
                 {-0.25f, "-.25 "}, {1.0f / 3.0f, " .3333333 "}, {12345678.0f, " 1.234568E+07 "}};
    // The same texts whatever the locale: they go into fixed-format data files.
    for (const char* locale : {"C", test::kCommaLocale}) {
        const test::LocaleScope scope(locale);
        // Without this check, a system that lacks the comma locale would run the cases under the
        // old locale and prove nothing.
        ASSERT_TRUE(scope.active()) << locale;
        for (const auto& c : cases)
            EXPECT_EQ(vb::printSingle(c.value), QString::fromLatin1(c.text)) << c.value << locale;
    }
}

// Blanks are skipped even between digits, so "1 2 3" is 123, and reading stops at the first
// character that cannot belong to the number: "1.2.3" gives 1.2. The prefixes &H and &O read
// hexadecimal and octal. Text that starts with no number gives 0 and no error.
TEST(LeadingNumber, ReadsLikeTheLanguage) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{" 3000 ", 3000}, {"2.5", 2.5},  {"abc", 0},    {"", 0},      {"-5 ", -5},
                 {"1 2 3", 123},   {"12abc", 12}, {"1e3", 1000}, {"&H1F", 31}, {"&O17", 15},
                 {" .5", 0.5},     {"7 ", 7},     {"+4", 4},     {"--4", 0},   {"1.2.3", 1.2}};
    for (const char* locale : {"C", test::kCommaLocale}) {
        const test::LocaleScope scope(locale);
        ASSERT_TRUE(scope.active()) << locale;
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(vb::val(QString::fromLatin1(c.text)), c.value) << c.text << locale;
    }
}

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 2.4999 and -0.6 are no ties
// and go to the nearest whole number.
TEST(Conversions, RoundHalfToEven) {
    const struct {
        double in;
        qint16 out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(vb::toInteger(c.in), c.out) << c.in;
}

TEST(Conversions, OutOfRangeIsOverflowError6) {
    // The range applies to the rounded value: 32767.5 rounds to 32768 and overflows, while 32767.4
    // below rounds to 32767 and fits.
    for (double v : {32767.5, 70000.0, -32769.0, 1e300}) {
        try {
            vb::toInteger(v);
            // ADD_FAILURE records the miss and lets the loop go on, where FAIL would leave the
            // test at the first value.
            ADD_FAILURE() << v;
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, 6);
            EXPECT_FALSE(e.description.isEmpty());
        }
    }
    EXPECT_EQ(vb::toInteger(32767.4), 32767);
    EXPECT_EQ(vb::toInteger(-32768.0), -32768);
    EXPECT_THROW(vb::toLong(2147483648.0), RtError);
    EXPECT_EQ(vb::toLong(-2147483648.0), -2147483647 - 1);
    // A number too large for a double is an error and does not become infinity.
    EXPECT_THROW(vb::val(QStringLiteral("1e999")), RtError);
}

TEST(Conversions, WholeTextToNumberAndBoolean) {
    EXPECT_EQ(vb::textToLong(QStringLiteral(" 0 ")), 0);
    EXPECT_EQ(vb::textToLong(QStringLiteral("2.5")), 2);
    // Unlike val, textToLong wants the whole text to be one number: "1x" and "1 2" are refused,
    // and so is empty text. Blanks around the number are allowed.
    for (const char* bad : {"x", "1x", "", "1 2"}) {
        try {
            vb::textToLong(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, 13) << bad;
        }
    }
    // The words match in any case, and a number counts as true when it is not zero, as -1 shows.
    const struct {
        const char* text;
        bool value;
    } bools[] = {{"True", true}, {"false", false}, {"TRUE", true},  {"1", true},
                 {"0", false},   {" -1 ", true},   {"FaLsE", false}};
    for (const auto& c : bools)
        EXPECT_EQ(vb::textToBoolean(QString::fromLatin1(c.text)), c.value) << c.text;
    for (const char* bad : {"yes", "", "on"}) {
        try {
            vb::textToBoolean(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, 13) << bad;
        }
    }
}

TEST(GroupedNumber, InsertsThousandsSeparators) {
    EXPECT_EQ(vb::groupedNumber(0), QStringLiteral("0"));
    EXPECT_EQ(vb::groupedNumber(999), QStringLiteral("999"));
    EXPECT_EQ(vb::groupedNumber(1234567), QStringLiteral("1,234,567"));
    // This value is one more than 32 unsigned bits can hold, so a narrower parameter would print
    // 0.
    EXPECT_EQ(vb::groupedNumber(4294967296ULL), QStringLiteral("4,294,967,296"));
    EXPECT_EQ(vb::groupedNumber(100000000000ULL), QStringLiteral("100,000,000,000"));
}
