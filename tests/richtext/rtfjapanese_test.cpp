/*
 * Checks that Japanese rich text is read with the right characters, keeps its formatting and can
 * be drawn. The first two tests compare plain text, for whole sample files and for short snippets
 * that each isolate one decoding rule. The others load documents and look inside them: one finds
 * runs by their text and checks font, size and colour, the other lays the documents out and
 * inspects the glyphs. That last one depends on the fonts installed on the machine.
 */
#include "platform/richtext/rtfreader.h"
#include "tests/richtext/fixtures.h"
#include "tests/richtext/rtfcheck.h"
#include "tests/support/testenv.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace lmv;
using lmv::test::formatOf;

TEST(RtfJapanese, FilesOfEditorsAndWordProcessors) {
    test::expectRtfTexts({
        {"editor", test::rtf::kEditorJapanese, test::rtf::kEditorJapaneseText},
        {"word processor", test::rtf::kWordProcessorJapanese,
         test::rtf::kWordProcessorJapaneseText},
        {"desktop editor", test::rtf::kDesktopEditorJapanese,
         test::rtf::kDesktopEditorJapaneseText},
    });
}

TEST(RtfJapanese, BytesDecodeInTheCodePageOfTheDocumentOrTheFont) {
    test::expectRtfTexts({
        {"document page 932, font without charset",
         R"({\rtf1\ansi\ansicpg932\deff0{\fonttbl{\f0\fnil MS UI Gothic;}}\f0 \'82\'a0\'82\'a2})",
         u"あい"},
        {"document page 932, no font table", R"({\rtf1\ansi\ansicpg932 \'82\'a0})", u"あ"},
        {"Western document, font of charset 128",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset128 Gothic;}}\f1\'82\'a0\f0\'e9})",
         u"あé"},
        {"Japanese document, font of charset 0",
         R"({\rtf1\ansi\ansicpg932{\fonttbl{\f0\fcharset0 Arial;}}\f0 caf\'e9})", u"café"},
        {"Chinese, Korean and Traditional Chinese fonts",
         R"({\rtf1{\fonttbl{\f0\fcharset134 A;}{\f1\fcharset129 B;}{\f2\fcharset136 C;}})"
         R"({\f0\'d6\'d0}{\f1\'c7\'d1}{\f2\'a4\'a4}})",
         u"中한中"},
        {"second byte written as a letter", R"({\rtf1\ansicpg932 \'83A\'83C})", u"アイ"},
        {"second byte written as an escaped backslash", R"({\rtf1\ansicpg932 \'95\\\'8e\'a6})",
         u"表示"},
        {"raw bytes in the text", "{\\rtf1\\ansicpg932 \x82\xa0\x95\\\\}", u"あ表"},
        {"the two bytes across a word without text", R"({\rtf1\ansicpg932 \'82\lang1041\'a0})",
         u"あ"},
        {"the two bytes across a group of the same format", R"({\rtf1\ansicpg932 \'82{\'a0}})",
         u"あ"},
        {"UTF-8 as the code page", R"({\rtf1\ansicpg65001 \'e3\'81\'82})", u"あ"},
        {"unknown code page reads as Western", R"({\rtf1\ansicpg99999 \'e9})", u"é"},
        {"a byte that is no character of the page", R"({\rtf1\ansicpg932 a\'80b\'82\'a0})",
         u"a\uFFFDbあ"},
        {"Unicode with two-byte fallback", R"({\rtf1\ansicpg932\uc2\u8364\'81\'48\'82\'a0})",
         u"€あ"},
    });
}

TEST(RtfJapanese, WordProcessorFormatsSurvive) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(test::rtf::kWordProcessorJapanese, doc));
    const auto heading = formatOf(doc, u"見出し"_qs);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->fontWeight(), QFont::Bold);
    // Sizes are written in half-points: \fs24 gives 12 here and \fs21 gives 10.5 for the body.
    EXPECT_DOUBLE_EQ(heading->fontPointSize(), 12);
    const auto body = formatOf(doc, u"こんにちは"_qs);
    ASSERT_TRUE(body);
    // The family name is itself Shift-JIS bytes in the font table; the nested \panose and \falt
    // groups must not leak into it.
    EXPECT_EQ(body->fontFamilies().toStringList(), QStringList{u"ＭＳ 明朝"_qs});
    EXPECT_DOUBLE_EQ(body->fontPointSize(), 10.5);
    // The heading's \b was set inside a group, so it must not reach the next paragraph.
    EXPECT_EQ(body->fontWeight(), QFont::Normal);
    const auto link = formatOf(doc, u"link"_qs);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->fontUnderline());
    // \cf2 counts from the empty entry that opens the colour table: 0 is the default, 1 black, 2
    // blue.
    EXPECT_EQ(link->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(link->fontFamilies().toStringList(), QStringList{u"Century"_qs});
}

// Every character of the Japanese files has a glyph in the fonts of this system (no
// empty boxes): the laid-out text uses no glyph 0.
TEST(RtfJapanese, TextIsDrawnWithRealGlyphs) {
    for (const char* rtf : {test::rtf::kEditorJapanese, test::rtf::kWordProcessorJapanese,
                            test::rtf::kDesktopEditorJapanese}) {
        QTextDocument doc;
        ASSERT_TRUE(richtext::loadRtf(rtf, doc));
        doc.setTextWidth(400);
        (void)doc.size(); // lays the document out
        int glyphs = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            ASSERT_NE(block.layout(), nullptr);
            for (const QGlyphRun& run : block.layout()->glyphRuns(0, block.length())) {
                for (quint32 index : run.glyphIndexes()) {
                    // Glyph 0 is what a font draws for a character it lacks; the message names the
                    // font and the paragraph.
                    EXPECT_NE(index, 0u) << run.rawFont().familyName().toStdString() << " in "
                                         << block.text().toStdString();
                    ++glyphs;
                }
            }
        }
        // Without this count the test would pass on a layout that produced no glyphs at all.
        EXPECT_GT(glyphs, 10);
    }
}
