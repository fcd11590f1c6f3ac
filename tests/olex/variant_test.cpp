/*
 * Pins down how variant values convert to the numeric, Boolean, text, colour and font types, and
 * which error each bad conversion raises. Most tests are tables or single calls that compare a
 * result; errorOf runs a conversion in a lambda and yields the error code for the failing ones.
 * The last tests cover the colour byte order with palette lookup, and coerce and sameValue, which
 * work across types.
 */
#include "platform/olex/variant.h"

#include "tests/support/errorof.h"
#include <QFont>

#include <gtest/gtest.h>

using namespace lmv;
using lmv::test::errorOf;
using namespace lmv::olex;

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. True is -1, an empty variant 0,
// and text may carry blanks, an exponent or an &H prefix: "&H10" is 16.
TEST(Variant, ToIntegerRoundsHalfToEvenFromEveryKind) {
    const struct {
        QVariant in;
        qint16 out;
    } cases[] = {
        {QVariant(2.5), 2},
        {QVariant(3.5), 4},
        {QVariant(-2.5), -2},
        {QVariant(true), -1},
        {QVariant(false), 0},
        {QVariant(), 0},
        {QVariant(QStringLiteral(" 12 ")), 12},
        {QVariant(QStringLiteral("2.5")), 2},
        {QVariant(QStringLiteral("&H10")), 16},
        {QVariant(QStringLiteral("1e3")), 1000},
        {makeColor(7), 7},
        {QVariant(32767.4f), 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInteger(c.in), c.out) << c.in.toString().toStdString();
}

TEST(Variant, OverflowIs6AndMismatchIs13) {
    // The range check follows rounding: 32767.5 is a tie that goes to the even 32768, one past the
    // largest qint16, whereas 32767.4 still fits.
    EXPECT_EQ(errorOf([] { toInteger(QVariant(32767.5)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toInteger(QVariant(40000)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toLong(QVariant(2147483648.0)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toSingle(QVariant(1e300)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toColor(QVariant(4294967296.0)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { toInteger(QVariant(QStringLiteral("abc"))); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { toLong(QVariant(QString())); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { toBoolean(QVariant(QStringLiteral("yes"))); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { toInteger(QVariant(QFont())); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([] { toFont(QVariant(3)); }), err::TypeMismatch);
    // An empty variant is reported as a missing object, while the number above is a type mismatch.
    EXPECT_EQ(errorOf([] { toFont(QVariant()); }), err::ObjectRequired);
}

TEST(Variant, BooleansAndTexts) {
    EXPECT_TRUE(toBoolean(QVariant(QStringLiteral("true"))));
    EXPECT_TRUE(toBoolean(QVariant(-1)));
    // Compared with zero unrounded; rounding half to even first would turn 0.5 into 0 and so into
    // False.
    EXPECT_TRUE(toBoolean(QVariant(0.5)));
    EXPECT_FALSE(toBoolean(QVariant(QStringLiteral("0"))));
    EXPECT_FALSE(toBoolean(QVariant()));
    const struct {
        QVariant in;
        const char* out;
    } texts[] = {{QVariant(true), "True"},
                 {QVariant(1.5), "1.5"},
                 {QVariant(0.1), "0.1"},
                 {QVariant(1e20), "1E+20"},
                 {QVariant(1.0f / 3.0f), "0.3333333"},
                 {makeInteger(-5), "-5"},
                 {QVariant(), ""},
                 {makeColor(0x8000000F), "2147483663"}};
    for (const auto& t : texts)
        EXPECT_EQ(toText(t.in), QString::fromLatin1(t.out));
}

TEST(Variant, ColoursAcceptSignedAndUnsigned) {
    // &H8000000F written as a Long literal is negative.
    EXPECT_EQ(toColor(QVariant(-2147483633)), 0x8000000Fu);
    EXPECT_EQ(toColor(makeColor(0x8000000F)), 0x8000000Fu);
    EXPECT_EQ(toColor(QVariant(QStringLiteral("&HFFFFFF"))), 0xFFFFFFu);
    // Red sits in the lowest byte, the reverse of QRgb: 0xFF8000 splits into blue FF, green 80 and
    // red 00.
    EXPECT_EQ(oleColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(oleColor(0xFF8000), QColor(0, 0x80, 0xFF));
    EXPECT_EQ(oleColorOf(QColor(1, 2, 3)), 0x030201u);
    QPalette p;
    p.setColor(QPalette::Button, QColor(10, 20, 30));
    p.setColor(QPalette::ButtonText, QColor(40, 50, 60));
    // With the top bit set the low part is an index into the palette, not a colour: 0x0F picks
    // Button and 0x12 ButtonText.
    EXPECT_EQ(oleColor(0x8000000F, p), QColor(10, 20, 30));
    EXPECT_EQ(oleColor(0x80000012, p), QColor(40, 50, 60));
}

TEST(Variant, CoerceGivesTheDeclaredType) {
    EXPECT_EQ(coerce(QVariant(QStringLiteral("7")), VarType::Integer).metaType().id(),
              QMetaType::Short);
    EXPECT_EQ(coerce(QVariant(1), VarType::Boolean), QVariant(true));
    EXPECT_EQ(coerce(QVariant(3), VarType::String), QVariant(QStringLiteral("3")));
    EXPECT_EQ(coerce(QVariant(3), VarType::Variant), QVariant(3));
    EXPECT_TRUE(sameValue(makeInteger(1), makeLong(1)));
    EXPECT_TRUE(sameValue(makeColor(0xFFFFFF), makeLong(0xFFFFFF)));
    // Numbers of different kinds compare by value, but text never equals a number here, and an
    // empty variant differs from 0 even though toInteger turns it into 0.
    EXPECT_FALSE(sameValue(QVariant(QStringLiteral("1")), makeLong(1)));
    EXPECT_FALSE(sameValue(QVariant(), makeLong(0)));
}
