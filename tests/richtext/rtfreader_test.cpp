/*
 * Feeds small RTF documents to richtext::loadRtf and compares what arrives in a QTextDocument with
 * tables of expected results. Plain text is checked through a shared helper that takes rows of
 * name, source and text. Formatting is checked by loading one sample whose runs carry distinct
 * labels, then asking formatOf for the format of each label, so a new label must not repeat an
 * existing one. The last test loads over a document that already holds text.
 */
#include "platform/richtext/rtfreader.h"
#include "tests/richtext/rtfcheck.h"
#include "tests/support/testenv.h"

#include <QColor>
#include <QFont>
#include <gtest/gtest.h>

using namespace lmv;
using lmv::test::formatOf;

TEST(RtfReader, TextOfEachConstruct) {
    test::expectRtfTexts({
        {"plain text", R"({\rtf1 Hello})", u"Hello"},
        {"paragraphs; the last mark makes no empty line", R"({\rtf1 one\par two\par})",
         u"one\ntwo"},
        {"empty paragraphs stay", R"({\rtf1 a\par\par b\par\par})", u"a\n\nb\n"},
        {"line break and tab", R"({\rtf1 a\line b\tab c})", u"a\u2028b\tc"},
        {"literal tab", "{\\rtf1 a\tb}", u"a\tb"},
        {"line ends in the file are no text", "{\\rtf1 a\r\nb\n c\r}", u"ab c"},
        {"backslash before a line end is a paragraph", "{\\rtf1 a\\\nb\\\r\nc}", u"a\nb\nc"},
        {"escaped characters", R"({\rtf1 \\ \{ \}})", u"\\ { }"},
        {"special characters",
         R"({\rtf1 \~\-\_\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
         u"\u00A0\u00AD\u2011\u2014\u2013\u2022\u2018\u2019\u201C\u201D"},
        {"the space after a word belongs to it", R"({\rtf1\b  two\b0 x})", u" twox"},
        {"Western code page by default", R"({\rtf1 caf\'e9 \'80})", u"café €"},
        {"document code page", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})", u"Привет"},
        {"unknown words and symbols show nothing", R"({\rtf1 a\zzz b\|c\:d\lang1041 e})", u"abcde"},
        {"text after the document's group", R"({\rtf1 a}b)", u"a"},
        {"tables: cells and rows", R"({\rtf1\trowd\cellx1000\cellx2000 a\cell b\cell\row c})",
         u"a\tb\t\nc"},
        {"page and section breaks end paragraphs", R"({\rtf1 a\page b\sect c})", u"a\nb\nc"},
        // Unicode characters and what stands in for them.
        {"Unicode with one fallback character", R"({\rtf1\u26085?\u26412?})", u"日本"},
        {"negative numbers count from 65536", R"({\rtf1\u-28092?})", u"鉄"},
        {"surrogate pair", R"({\rtf1\u-10179?\u-8704?})", u"\U0001F600"},
        {"no fallback", R"({\rtf1\uc0\u26085 x})", u"日x"},
        {"two escaped bytes of fallback", R"({\rtf1\uc2\u26085\'93\'faX})", u"日X"},
        {"fallback count belongs to the group", R"({\rtf1{\uc2\u26085??}\u26412?X})", u"日本X"},
        {"fallback ends at a brace", R"({\rtf1\uc3\u26085?{\b b}c})", u"日bc"},
        {"control words count as fallback", R"({\rtf1\uc2\u26085\emdash\bullet x})", u"日x"},
        {"escaped brace as fallback", R"({\rtf1\u26085\{x})", u"日x"},
        // Destinations that are no text.
        {"skipped destinations",
         R"({\rtf1{\*\unknown hidden}{\info{\title t}{\author a}}{\stylesheet{\s0 Normal;}})"
         R"({\pict 0102}{\header h\par}{\footer f}{\footnote n}{\object{\objdata 00}})"
         R"({\*\generator g;}shown})",
         u"shown"},
        {"field: the result shows, the instruction not",
         R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", u"link"},
        {"binary data is never text", "{\\rtf1 a{\\pict\\bin3 }{\\}b\\bin2 xyc}", u"abc"},
        {"Unicode alternative: the plain part shows once",
         R"({\rtf1{\upr{plain}{\*\ud{\u26085?}}}})", u"plain"},
    });
}

TEST(RtfReader, CharacterFormattingFollowsGroups) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(
        R"({\rtf1 N1{\b B1{\i BI}B2}\ul U1\ulnone N2\i I1\i0\b\ul\i BUI\plain N3\b B3\b0 N4})",
        doc));
    const struct {
        const char* text;
        bool bold, italic, underline;
    } cases[] = {
        {"N1", false, false, false}, {"B1", true, false, false},  {"BI", true, true, false},
        {"B2", true, false, false},  {"U1", false, false, true},  {"N2", false, false, false},
        {"I1", false, true, false},  {"BUI", true, true, true},   {"N3", false, false, false},
        {"B3", true, false, false},  {"N4", false, false, false},
    };
    for (const auto& c : cases) {
        // The assertion has to come before the format is dereferenced, since a label that is not
        // found yields an empty result.
        const auto format = formatOf(doc, QString::fromLatin1(c.text));
        ASSERT_TRUE(format) << c.text;
        // Comparing two truth values catches a property that is wrongly set as well as one that is
        // missing.
        EXPECT_EQ(format->fontWeight() == QFont::Bold, c.bold) << c.text;
        EXPECT_EQ(format->fontItalic(), c.italic) << c.text;
        EXPECT_EQ(format->fontUnderline(), c.underline) << c.text;
    }
}

// \deff1 makes font 1 the one used where no \f is given. \fs counts half points, so \fs30 is 15
// points, and 12 points apply without it or when it has no number. The colour table opens with an
// empty entry, so \cf1 is red, \cf2 blue and \cf0 automatic.
TEST(RtfReader, FontsSizesAndColoursFromTheTables) {
    QTextDocument doc;
    ASSERT_TRUE(richtext::loadRtf(
        R"({\rtf1\ansi\deff1{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset0 Times New Roman;})"
        R"({\f2\fcharset128 \'82\'6c\'82\'72 \'83\'53\'83\'56\'83\'62\'83\'4e;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(Deff {\f0\fs30\cf1 Red15} {\f2\cf2 Blue} {\f2\cf0 Auto}{\cf9 Beyond}{\f7 NoFont})"
        R"({\f0\fs40 Big\plain Reset}{\fs Back})",
        doc));
    // Beyond asks for colour 9, which the table lacks, and gets the automatic colour; NoFont asks
    // for font 7, also undeclared, and gets no family rather than the default one.
    const struct {
        const char* text;
        const char16_t* family; // nullptr: none set
        double points;
        QColor color; // invalid: automatic
    } cases[] = {
        {"Deff", u"Times New Roman", 12, QColor()},
        {"Red15", u"Arial", 15, QColor(255, 0, 0)},
        {"Blue", u"ＭＳ ゴシック", 12, QColor(0, 0, 255)},
        {"Auto", u"ＭＳ ゴシック", 12, QColor()},
        {"Beyond", u"Times New Roman", 12, QColor()},
        {"NoFont", nullptr, 12, QColor()},
        {"Reset", u"Times New Roman", 12, QColor()},
        {"Back", u"Times New Roman", 12, QColor()},
    };
    for (const auto& c : cases) {
        const auto format = formatOf(doc, QString::fromLatin1(c.text));
        ASSERT_TRUE(format) << c.text;
        const QStringList families = format->fontFamilies().toStringList();
        EXPECT_EQ(families, c.family ? QStringList{QString::fromUtf16(c.family)} : QStringList())
            << c.text;
        EXPECT_DOUBLE_EQ(format->fontPointSize(), c.points) << c.text;
        // Automatic means that the property is absent, not that it is black, so its presence is
        // tested before any colour is compared.
        EXPECT_EQ(format->hasProperty(QTextFormat::ForegroundBrush), c.color.isValid()) << c.text;
        if (c.color.isValid()) {
            EXPECT_EQ(format->foreground().color(), c.color) << c.text;
        }
    }
    // 40 half points make 20; the \plain right after Big is what returns Reset to 12.
    EXPECT_DOUBLE_EQ(formatOf(doc, u"Big"_qs)->fontPointSize(), 20);
}

TEST(RtfReader, LoadingReplacesTheDocument) {
    QTextDocument doc;
    // With text already present, a load that appended instead of replacing would show in the
    // comparison below.
    doc.setPlainText(u"old text"_qs);
    ASSERT_TRUE(richtext::loadRtf(R"({\rtf1 new})", doc));
    EXPECT_EQ(test::shownText(doc), u"new"_qs);
    // The load itself cannot be undone, yet undo stays switched on for later edits.
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(doc.isUndoRedoEnabled());
}
