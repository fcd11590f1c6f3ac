// The beginning of a long text: read up to a limit, decoded without a character cut in two,
// rich text read as far as its last whole token, and no line longer than a limit.
#include "platform/richtext/filehead.h"
#include "platform/richtext/plaintext.h"
#include "tests/richtext/rtfcheck.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::richtext;

TEST(TextHead, ACharacterCutInTwoAtTheEndIsLeftOutInEitherEncoding) {
    const struct {
        const char* name;
        QByteArray head;
        QString text;
    } cases[] = {
        // UTF-8 whose last character lost its last byte stays UTF-8.
        {"UTF-8", QByteArray("\xE6\x97\xA5\xE6\x9C"), u"日"_qs},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF\xE3\x81\x82\xE3"), u"あ"_qs},
        // Shift-JIS ending on a lead byte.
        {"code page 932", QByteArray("\x83\x56\x83\x74\x83"), u"シフ"_qs},
        {"whole characters", QByteArray("abc \xE3\x81\x82"), u"abc あ"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodePlainText(c.head, true), c.text) << c.name;
    // Read as a whole file, the same bytes end in a damaged character.
    EXPECT_EQ(decodePlainText("\xEF\xBB\xBF\xE3\x81\x82\xE3", false), u"あ\uFFFD"_qs);
}

TEST(TextHead, AFileIsReadUpToTheLimit) {
    const QString dir = test::makeDir(QStringLiteral("head"));
    const QString path = dir + QStringLiteral("/ten.txt");
    test::writeFile(path, "0123456789");
    const struct {
        qint64 limit;
        QByteArray bytes;
        bool cut;
    } cases[] = {{4, "0123", true}, {10, "0123456789", false}, {1 << 20, "0123456789", false}};
    for (const auto& c : cases) {
        const auto head = readFileHead(path, c.limit);
        ASSERT_TRUE(head) << c.limit;
        EXPECT_EQ(head->bytes, c.bytes) << c.limit;
        EXPECT_EQ(head->cut, c.cut) << c.limit;
    }
    EXPECT_FALSE(readFileHead(dir + QStringLiteral("/none.txt"), 4));
    EXPECT_FALSE(readFileHead(dir, 4));
}

TEST(TextHead, TheTextEndsBeforeTheFirstLineThatIsTooLong) {
    const struct {
        const char* name;
        QString text;
        QString kept;
        bool cut;
    } cases[] = {
        {"short lines", u"abcd\nefgh\r\nij"_qs, u"abcd\nefgh\r\nij"_qs, false},
        {"a long line", u"ab\nabcdefgh\nab"_qs, u"ab\nabcd"_qs, true},
        {"a long first line", u"abcdefgh"_qs, u"abcd"_qs, true},
        {"a pair stays whole", u"abc\U0001F600z"_qs, u"abc"_qs, true},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(cutLongLine(text, 4), c.cut) << c.name;
        EXPECT_EQ(text, c.kept) << c.name;
    }
}

TEST(TextHead, RichTextCutShortShowsWhatItsWholeTokensHold) {
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        // "\fs24" cut to "\fs2" does not make the text tiny: the word is left out.
        {"a control word", "{\\rtf1 abc\\par def\\fs2", u"abc\ndef"_qs},
        // The cut falls after the lead byte of a character given in escaped bytes.
        {"a double-byte character", "{\\rtf1\\ansicpg932 \\'82\\'b1\\'82 x", u"こ"_qs},
        {"a run of text", "{\\rtf1 abc\\par de", u"abc\n"_qs},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        RtfHead head{true, 0};
        ASSERT_TRUE(loadRtf(c.rtf, doc, nullptr, &head)) << c.name;
        EXPECT_TRUE(head.leftOut) << c.name;
        EXPECT_EQ(test::shownText(doc).trimmed(), c.text.trimmed()) << c.name;
        if (QString(c.name) == u"a control word") {
            QTextCursor at(&doc);
            at.movePosition(QTextCursor::End);
            EXPECT_GT(at.charFormat().fontPointSize(), 2) << c.name;
        }
    }
    // A document that ends within the bytes is whole.
    QTextDocument doc;
    RtfHead head{true, 0};
    ASSERT_TRUE(loadRtf("{\\rtf1 all}\r\n", doc, nullptr, &head));
    EXPECT_FALSE(head.leftOut);
    EXPECT_EQ(test::shownText(doc), u"all"_qs);
}

TEST(TextHead, RichTextEndsAtAParagraphThatIsTooLong) {
    QTextDocument doc;
    RtfHead head{false, 8};
    ASSERT_TRUE(loadRtf("{\\rtf1 short\\par " + QByteArray(100, 'x') + "\\par after}", doc, nullptr,
                        &head));
    EXPECT_TRUE(head.leftOut);
    const QString text = test::shownText(doc);
    EXPECT_TRUE(text.startsWith(u"short\nxxxxxxxx"_qs)) << text.toStdString();
    EXPECT_LT(text.size(), 30);
    EXPECT_FALSE(text.contains(u"after"_qs));
}
