/*
 * Checks text helpers that split a string into slots the caller provides, take a path apart, and
 * cut text at a NUL. They are tested on strings alone, and no file is created for the paths.
 * Splitting throws RtError when the slots run out, while the path helpers give an empty string for
 * a part that is absent.
 */
#include "common/pathutil.h"
#include "common/rterror.h"
#include "common/strutil.h"

#include <gtest/gtest.h>

using namespace lmv;

TEST(StrSplit, PartsAndCount) {
    // The caller sets the number of slots, and the returned count tells how many of them are valid
    // after a call.
    std::vector<QString> parts(11);
    EXPECT_EQ(StrSplit(QStringLiteral("BMP, 0 "), u',', parts), 2);
    EXPECT_EQ(parts[0], QStringLiteral("BMP"));
    EXPECT_EQ(parts[1], QStringLiteral(" 0 "));

    // An empty text is one empty part, so the count is 1 and not 0.
    EXPECT_EQ(StrSplit(QString(), u',', parts), 1);
    EXPECT_EQ(parts[0], QString());
    EXPECT_EQ(parts[1], QStringLiteral(" 0 ")); // slots beyond the count keep their text

    EXPECT_EQ(StrSplit(QStringLiteral("a,,b"), u',', parts), 3);
    EXPECT_EQ(parts[0], QStringLiteral("a"));
    EXPECT_EQ(parts[1], QString());
    EXPECT_EQ(parts[2], QStringLiteral("b"));
}

// Three slots take a, b and c; the fourth part throws, and what was filled before stays in place.
TEST(StrSplit, TooManyPartsIsSubscriptError9AfterFillingWhatFits) {
    std::vector<QString> parts(3);
    try {
        StrSplit(QStringLiteral("a,b,c,d"), u',', parts);
        FAIL();
    } catch (const RtError& e) {
        EXPECT_EQ(e.number, 9);
    }
    EXPECT_EQ(parts[2], QStringLiteral("c"));
}

TEST(StrSplit, LongTextsDoNotOverflow) {
    std::vector<QString> parts(2);
    // 100000 and 70000 do not fit 16 bits, and 50000 does not fit a signed 16-bit number, so a
    // position or length kept that narrow would wrap.
    const QString big = QString(100000, u'x') + u',' + QString(50000, u'y');
    EXPECT_EQ(StrSplit(big, u',', parts), 2);
    EXPECT_EQ(parts[1].size(), 50000);
    EXPECT_EQ(ExtentionGet(QString(70000, u'a') + QStringLiteral(".jpg")), QStringLiteral("jpg"));
}

TEST(Paths, NamesAndFolders) {
    const struct {
        const char* path;
        const char* file;
        const char* dir;
    } cases[] = {
        {"/Photos/a.jpg", "a.jpg", "/Photos/"},
        {"/Photos/", "", "/Photos/"},
        {"a.jpg", "a.jpg", ""},
        {"/", "", "/"},
    };
    // In each case the folder followed by the name gives the whole path again, because the folder
    // part keeps its separator.
    for (const auto& c : cases) {
        EXPECT_EQ(FileNameGet(QString::fromLatin1(c.path)), QString::fromLatin1(c.file)) << c.path;
        EXPECT_EQ(DirNameGet(QString::fromLatin1(c.path)), QString::fromLatin1(c.dir)) << c.path;
    }
    // No limit on the number of separators.
    QString deep;
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("/d");
    EXPECT_EQ(FileNameGet(deep + QStringLiteral("/f.txt")), QStringLiteral("f.txt"));
}

TEST(Paths, SeparatorAddAndCut) {
    EXPECT_EQ(PathSepAdd(QStringLiteral("/Photos")), QStringLiteral("/Photos/"));
    EXPECT_EQ(PathSepAdd(QStringLiteral("/Photos/")), QStringLiteral("/Photos/"));
    // Empty text becomes the root, and cutting the root below gives empty text again.
    EXPECT_EQ(PathSepAdd(QString()), QStringLiteral("/"));
    EXPECT_EQ(PathSepCut(QStringLiteral("/Photos/")), QStringLiteral("/Photos"));
    // Only one separator is cut, even where two stand at the end.
    EXPECT_EQ(PathSepCut(QStringLiteral("/a//")), QStringLiteral("/a/"));
    EXPECT_EQ(PathSepCut(QStringLiteral("/")), QString());
}

TEST(Extensions, GetAndChange) {
    const struct {
        const char* name;
        const char* ext;
    } cases[] = {{"archive.tar.gz", "gz"}, {"readme", ""},          {"name.", ""},
                 {".profile", "profile"},  {"/a.b/file", "b/file"}, {"photo.JPG", "JPG"}};
    // The extension is whatever follows the last dot of the whole string, folders included, which
    // is why /a.b/file gives b/file.
    for (const auto& c : cases)
        EXPECT_EQ(ExtentionGet(QString::fromLatin1(c.name)), QString::fromLatin1(c.ext)) << c.name;
    EXPECT_EQ(ExtentionChange(QStringLiteral("/in/photo.bmp"), QStringLiteral("JPG")),
              QStringLiteral("/in/photo.JPG"));
    // Without a dot there is nothing to replace, so a dot and the new extension are appended.
    EXPECT_EQ(ExtentionChange(QStringLiteral("readme"), QStringLiteral("TXT")),
              QStringLiteral("readme.TXT"));
}

TEST(Texts, QuotesAndNulCuts) {
    // The outer pair of quotes is added and the inner quote is not doubled.
    EXPECT_EQ(QuoteAdd(QStringLiteral("a\"b")), QStringLiteral("\"a\"b\""));
    const QString withNul = QStringLiteral("abc") + QChar(0) + QStringLiteral("junk");
    EXPECT_EQ(StrNullCut(withNul), QStringLiteral("abc"));
    EXPECT_EQ(StrNullTrim(withNul), QStringLiteral("abc"));
    EXPECT_EQ(StrNullCut(QStringLiteral("abc")), QStringLiteral("abc"));
    // A NUL in the first place leaves nothing, while text without a NUL comes back whole.
    EXPECT_EQ(StrNullCut(QString(QChar(0))), QString());
}
