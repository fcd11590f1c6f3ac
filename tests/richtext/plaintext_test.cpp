#include "platform/richtext/plaintext.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv::richtext;

namespace {

QByteArray bytes(const char* s) {
    return QByteArray(s);
}

} // namespace

TEST(PlainText, UnicodeWhenValidElseJapaneseCodePage) {
    const struct {
        const char* name;
        QByteArray in;
        QString out;
    } cases[] = {
        {"empty", QByteArray(), QString()},
        {"ASCII with line ends", bytes("Hello\r\nworld\n"), u"Hello\r\nworld\n"_qs},
        {"UTF-8 Japanese", bytes("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E abc"), u"日本語 abc"_qs},
        {"UTF-8 with byte-order mark", bytes("\xEF\xBB\xBF\xE3\x81\x82"), u"あ"_qs},
        {"CP932 Japanese", bytes("\x93\xFA\x96\x7B\x8C\xEA abc"), u"日本語 abc"_qs},
        // Second bytes that are a backslash or a letter, half-width katakana, the
        // vendor rows (circled one, wave dash as U+FF5E, roman numeral one).
        {"CP932 special bytes", bytes("\x95\x5C\x83\x5C\x83\x41\xB1\x87\x40\x81\x60\xFA\x40"),
         u"表ソアｱ①～ⅰ"_qs},
        // Neither valid UTF-8 nor characters of code page 932.
        {"invalid bytes", bytes("a\x80\xFF"), u"a\uFFFD\uFFFD"_qs},
        // The mark says UTF-8: a damaged sequence does not make the whole file Shift-JIS.
        {"byte-order mark with a damaged sequence", bytes("\xEF\xBB\xBF\xE3\x81\x82\xFFz"),
         u"あ\uFFFDz"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodePlainText(c.in), c.out) << c.name;
}

TEST(PlainText, ShiftJisIsAvailableInThisQt) {
    QStringDecoder decoder("Shift_JIS");
    ASSERT_TRUE(decoder.isValid());
}

TEST(CodePages, FontCharsetsNameTheirCodePages) {
    const struct {
        int charset;
        int codePage;
    } cases[] = {
        {0, 1252},  {1, 932},    {2, 1252},   {128, 932},  {129, 949},  {134, 936},
        {136, 950}, {161, 1253}, {204, 1251}, {238, 1250}, {77, 10000}, {99, 932},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charsetCodePage(c.charset, 932), c.codePage) << c.charset;
}

TEST(CodePages, DecodesEachPageAndFallsBackToWestern) {
    const struct {
        int codePage;
        QByteArray in;
        QString out;
    } cases[] = {
        {932, bytes("\x82\xA0\x82\xA2"), u"あい"_qs},
        {936, bytes("\xD6\xD0\xCE\xC4"), u"中文"_qs},
        {949, bytes("\xC7\xD1\xB1\xB9"), u"한국"_qs},
        {950, bytes("\xA4\xA4\xA4\xE5"), u"中文"_qs},
        {1251, bytes("\xCF\xF0\xE8\xE2\xE5\xF2"), u"Привет"_qs},
        {1252, bytes("caf\xE9 \x80"), u"café €"_qs},
        {65001, bytes("\xE3\x81\x82"), u"あ"_qs},
        {10000, bytes("\x8E"), u"é"_qs},
        {99999, bytes("caf\xE9"), u"café"_qs},      // unknown page: Western
        {932, bytes("\x1A"), QString(QChar(0x1A))}, // a real substitute control stays
    };
    CodePageDecoder decoder;
    for (const auto& c : cases) {
        EXPECT_EQ(decoder.decode(c.in, c.codePage), c.out) << c.codePage;
        // The kept decoder gives the same as a fresh one, call after call.
        EXPECT_EQ(decoder.decode(c.in, c.codePage), decodeCodePage(c.in, c.codePage));
    }
}

TEST(CodePages, EachCallStandsAlone) {
    CodePageDecoder decoder;
    // A lead byte left at the end of one call is not joined to the next call's bytes.
    const QString first = decoder.decode(bytes("\x82\xA0\x82"), 932);
    EXPECT_TRUE(first.startsWith(u"あ"_qs));
    EXPECT_EQ(decoder.decode(bytes("\xA2\x82\xA0"), 932).right(1), u"あ"_qs);
    EXPECT_EQ(decoder.decode(bytes("\x82\xA0"), 932), u"あ"_qs);
}
