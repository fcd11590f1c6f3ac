/*
 * Checks the text form of control properties at two levels: a single bag of named values, and a
 * form resource made of Begin and End blocks that each hold such values. Values are written to
 * lines, parsed back and compared, and broken input must be refused with a message that opens with
 * the line number. The typed writer and reader work on a bag through an interface obtained from
 * it, so what one stores the other can convert or replace by a default. Each test builds its own
 * data and shares no state with the others.
 */
#include "platform/olex/formresource.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::olex;

TEST(PropertyBag, EveryKindOfValueSurvivesItsText) {
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    font.setUnderline(true);
    PropertyBag bag;
    // The string holds what could break a one-line form: backslash, quotes, line breaks, a tab,
    // and the equals sign that also parts a name from its value.
    bag.set(QStringLiteral("Text"), QVariant(QStringLiteral("C:\\a \"b\"\r\n\t日本語 = x")));
    bag.set(QStringLiteral("Empty"), QVariant(QString()));
    bag.set(QStringLiteral("Flag"), QVariant(false));
    bag.set(QStringLiteral("Small"), makeInteger(-32768));
    // The smallest 32-bit value is written as a subtraction because 2147483648 doesn't fit an int,
    // so negating that literal would give a wider type.
    bag.set(QStringLiteral("Big"), makeLong(-2147483647 - 1));
    bag.set(QStringLiteral("Colour"), makeColor(0x8000000F));
    bag.set(QStringLiteral("Size"), makeSingle(10.25f));
    // 0.1 has no exact binary form, so the text must keep enough digits to give back the same
    // double; 10.25 above is exact.
    bag.set(QStringLiteral("Ratio"), QVariant(0.1));
    bag.set(QStringLiteral("Font"), QVariant(font));
    bag.set(QStringLiteral("Nothing"), QVariant());
    QString error;
    const auto back = PropertyBag::fromLines(bag.toLines(), &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_TRUE(*back == bag) << bag.toLines().join(u'\n').toStdString();
    const QFont f = back->value(QStringLiteral("Font"))->value<QFont>();
    EXPECT_EQ(f.family(), font.family());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10.5);
    EXPECT_TRUE(f.bold() && f.underline() && !f.italic());
    // Entries keep the order in which they were set, one line each, so index 5 is the sixth one,
    // Colour. The line breaks inside Text must therefore have been escaped.
    EXPECT_EQ(bag.toLines().at(5), QStringLiteral("Colour = &H8000000F&"));
}

// Setting B again replaces its value in place: the bag holds B = 3, then A = 2. Names differ by
// case here, unlike member names in dispatch.
TEST(PropertyBag, SetKeepsTheOrderAndNamesAreExact) {
    PropertyBag bag;
    bag.set(QStringLiteral("B"), makeLong(1));
    bag.set(QStringLiteral("A"), makeLong(2));
    bag.set(QStringLiteral("B"), makeLong(3));
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].first, QStringLiteral("B"));
    EXPECT_EQ(toLong(bag.entries()[0].second), 3);
    EXPECT_FALSE(bag.contains(QStringLiteral("b")));
}

TEST(PropertyBag, MalformedLinesAreRefusedWithTheirLineNumber) {
    // Among the less obvious cases, 12 lacks a type suffix, 99999% exceeds the 16-bit limit of
    // 32767, the Font has 0 after its family name, and 1x starts with a digit.
    const char* bad[] = {"Name",
                         "= 1&",
                         "X = ",
                         "X = \"open",
                         "X = 12",
                         "X = 99999%",
                         "X = Font(\"a\", 0, 400, False, False, False)",
                         "1x = 1&",
                         "X = Maybe"};
    for (const char* line : bad) {
        QString error;
        EXPECT_FALSE(
            PropertyBag::fromLines({QStringLiteral("Ok = 1&"), QString::fromUtf8(line)}, &error))
            << line;
        EXPECT_TRUE(error.startsWith(QStringLiteral("2 行目"))) << error.toStdString();
    }
}

TEST(PropertyBag, WriterLeavesDefaultsOutAndReaderGivesThem) {
    PropertyBag bag;
    {
        // The interface is declared before the writer, which uses its raw pointer, so it is
        // destroyed after it.
        auto i = bagInterface(bag);
        PropertyWriter out(i.get());
        // Value and default are compared across types: Integer 1 equals Long 1, so nothing is
        // stored. Of the three writes only Other differs from its default.
        out.write(QStringLiteral("Same"), makeInteger(1), makeLong(1));
        out.write(QStringLiteral("Other"), makeBoolean(false), makeBoolean(true));
        out.write(QStringLiteral("Text"), QVariant(QString()), QVariant(QString()));
    }
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].first, QStringLiteral("Other"));
    bag.set(QStringLiteral("Number"), QVariant(QStringLiteral("12")));
    auto i = bagInterface(bag);
    PropertyReader in(i.get());
    EXPECT_EQ(in.read(QStringLiteral("Missing"), VarType::Integer, makeInteger(7)), makeInteger(7));
    // The stored string "12" is converted to the Integer asked for. A Boolean can't become a Font,
    // so the next read throws instead of falling back to the default.
    EXPECT_EQ(in.read(QStringLiteral("Number"), VarType::Integer, makeInteger(0)), makeInteger(12));
    EXPECT_THROW(in.read(QStringLiteral("Other"), VarType::Font, QVariant()), RtError);
}

TEST(FormResource, BlocksRoundTripWithTheContainersOwnValues) {
    const QString text = QStringLiteral("' the main window\r\n"
                                        "Begin Foldra.FoldraBase Foldra\r\n"
                                        "   Left = 120&\r\n"
                                        "   Top = 480&\r\n"
                                        "   Width = 3000&\r\n"
                                        "   Height = 4000&\r\n"
                                        "   QuickMode = False\r\n"
                                        "   CurrentDirectory = \"/home/u/\"\r\n"
                                        "End\r\n"
                                        "Begin Mediora.MedioraBase mdrThumbnail\r\n"
                                        "   Index = 2%\r\n"
                                        "   FileName = \"\"\r\n"
                                        "End\r\n");
    QString error;
    const auto controls = parseFormResource(text, &error);
    ASSERT_TRUE(controls) << error.toStdString();
    ASSERT_EQ(controls->size(), 2u);
    const ControlResource* foldra = findControl(*controls, QStringLiteral("Foldra"));
    ASSERT_TRUE(foldra);
    EXPECT_EQ(foldra->progId, QStringLiteral("Foldra.FoldraBase"));
    // Left, Top, Width and Height belong to the container and go to the extender; the two
    // remaining properties stay in the control's own bag.
    EXPECT_EQ(foldra->extender.entries().size(), 4u);
    EXPECT_EQ(foldra->bag.entries().size(), 2u);
    EXPECT_EQ(foldra->bag.entries()[0].first, QStringLiteral("QuickMode"));
    // A control with an Index is found only when that index is given; the name alone doesn't match
    // it.
    EXPECT_TRUE(findControl(*controls, QStringLiteral("mdrThumbnail"), 2));
    EXPECT_FALSE(findControl(*controls, QStringLiteral("mdrThumbnail")));
    const auto again = parseFormResource(formResourceText(*controls), &error);
    ASSERT_TRUE(again);
    // The two generated texts are compared with each other, not with the input, so the comment
    // line at the top need not survive.
    EXPECT_EQ(formResourceText(*again), formResourceText(*controls));
}

TEST(FormResource, MalformedTextsNameTheLine) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {{"Begin A.B x\nEnd\nEnd\n", "3 行目"},
                 {"Begin A.B x\nBegin A.B y\n", "2 行目"},
                 {"X = 1&\n", "1 行目"},
                 {"Begin A.B\nEnd\n", "1 行目"},
                 {"Begin A.B x\n  Bad\nEnd\n", "2 行目"},
                 {"Begin A.B x\n", "2 行目"}};
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(parseFormResource(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.line))) << error.toStdString();
    }
}
