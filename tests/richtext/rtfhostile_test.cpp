// Damaged and hostile input: every case loads without a crash, in linear time, and shows
// what it holds.
#include "platform/richtext/rtfreader.h"
#include "tests/richtext/rtfcheck.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using lmv::test::rtfText;

TEST(RtfHostile, InputThatIsNoRichTextIsRefused) {
    const char* cases[] = {"", "plain text", "{\\rt", "rtf1 {\\rtf1}"};
    for (const char* input : cases) {
        QTextDocument doc;
        doc.setPlainText(u"old"_qs);
        QString error;
        EXPECT_FALSE(richtext::loadRtf(QByteArray(input), doc, &error)) << input;
        EXPECT_EQ(error, u"リッチテキスト形式のファイルではありません。"_qs) << input;
        EXPECT_TRUE(doc.isEmpty()) << input;
    }
    // White space before the start is allowed.
    EXPECT_EQ(rtfText(" \r\n\t{\\rtf1 ok}"), u"ok"_qs);
}

TEST(RtfHostile, DamagedFilesShowWhatTheyHold) {
    test::expectRtfTexts({
        {"only the start", "{\\rtf1", u""},
        {"truncated text", "{\\rtf1\\b abc", u"abc"},
        {"truncated font table", "{\\rtf1{\\fonttbl{\\f0 Ari", u""},
        {"truncated after a backslash", "{\\rtf1 a\\", u"a"},
        {"truncated escape", "{\\rtf1 a\\'8", u"a"},
        {"truncated Unicode", "{\\rtf1 a\\u", u"a"},
        {"truncated between two bytes", "{\\rtf1\\ansicpg932 \\'82\\'a0\\'82", u"あ"},
        {"damaged escape", "{\\rtf1 a\\'zzb}", u"azzb"},
        {"escape with one hex digit", "{\\rtf1 a\\'4gb}", u"agb"},
        {"extra closing braces", "{\\rtf1 a}}}b", u"a"},
        {"closing brace of the document too early", "{\\rtf1 a{b}}c}", u"ab"},
        {"groups never closed", "{\\rtf1 a{{{\\b b{c", u"abc"},
        {"control characters in the text",
         QByteArray("{\\rtf1 a\0b\x01"
                    "c\x7f}",
                    14),
         u"abc\x7f"},
        {"binary data beyond the end", "{\\rtf1 a\\bin999999 xyz}", u"a"},
        {"binary data of a huge length", "{\\rtf1 a\\bin99999999999999999999 xyz", u"a"},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}", u"ab"},
        {"huge Unicode numbers", "{\\rtf1 a\\u99999999999?b\\u-99999999999?c}", u"abc"},
        {"huge fallback count ends at the group", "{\\rtf1 {\\uc99999999999\\u26085 skipped}d}",
         u"日d"},
        {"huge font and colour numbers",
         "{\\rtf1{\\fonttbl{\\f99999999999 A;}}{\\colortbl;\\red99999999999;}"
         "\\f-99999999999\\cf99999999999 a\\cf-5 b}",
         u"ab"},
        {"Unicode zero", "{\\rtf1 a\\u0?b}", u"ab"},
    });
}

TEST(RtfHostile, HugeNumbersStayWithinBounds) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf("{\\rtf1{\\fs99999999999999 big}{\\fs-7 small}{\\fs0 zero}"
                                  "\\fs" +
                                      QByteArray(1'000'000, '9') + " many}",
                                  doc));
    EXPECT_EQ(test::shownText(doc), u"bigsmallzeromany"_qs);
    EXPECT_DOUBLE_EQ(test::formatOf(doc, u"big"_qs)->fontPointSize(), 1638);
    EXPECT_DOUBLE_EQ(test::formatOf(doc, u"small"_qs)->fontPointSize(), 0.5);
    EXPECT_DOUBLE_EQ(test::formatOf(doc, u"many"_qs)->fontPointSize(), 1638);
}

TEST(RtfHostile, DeepNestingNeedsNoRecursion) {
    const int depth = 100'000;
    const QByteArray open(depth, '{');
    const QByteArray close(depth, '}');
    // Balanced: the text inside and after the deep groups shows.
    EXPECT_EQ(rtfText("{\\rtf1 a" + open + "\\b deep" + close + " after}"), u"adeep after"_qs);
    // Never closed, and with a destination at the bottom that is skipped.
    EXPECT_EQ(rtfText("{\\rtf1 a" + open + "b"), u"ab"_qs);
    EXPECT_EQ(rtfText("{\\rtf1 a{\\pict" + open + "hidden" + close + "}b}"), u"ab"_qs);
    // Formatting of groups beyond the kept depth ends with its group, where it is kept.
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(
        "{\\rtf1 " + QByteArray(1500, '{') + "\\b bold" + QByteArray(1500, '}') + " plain}", doc));
    EXPECT_EQ(test::formatOf(doc, u"bold"_qs)->fontWeight(), QFont::Bold);
    EXPECT_EQ(test::formatOf(doc, u"plain"_qs)->fontWeight(), QFont::Normal);
}

TEST(RtfHostile, ManyRunsAndParagraphsLoadWhole) {
    // One formatting change per character and one paragraph per run: the reader writes
    // each run in one piece and keeps every one.
    QByteArray rtf = "{\\rtf1\\ansicpg932 ";
    const int runs = 20'000;
    for (int i = 0; i < runs; ++i)
        rtf += (i % 2 ? "\\b " : "\\b0 ") + QByteArray("\\'82\\'a0\\par ");
    rtf += "}";
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(rtf, doc));
    EXPECT_EQ(doc.blockCount(), runs);
    EXPECT_EQ(doc.characterCount(), 2 * runs);
    EXPECT_EQ(test::formatOf(doc, u"あ"_qs)->fontWeight(), QFont::Normal);
    EXPECT_EQ(doc.lastBlock().text(), u"あ"_qs);
}
