/*
 * Checks helpers that test paths, compare file times, load and save lists of lines, and build
 * 64-bit sizes from 32-bit halves. Besides their return values, some of them act through message
 * boxes or the current folder of the process, so the tests assert on those as well.
 */
#include "common/fileutil.h"
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <utime.h>

using namespace lmv;

namespace {
// Sets the access and modification times to the same whole second, so that equal and
// one-second-apart times can be compared exactly.
void setMtime(const QString& path, time_t t) {
    struct utimbuf tb {
        t, t
    };
    ::utime(QFile::encodeName(path).constData(), &tb);
}
} // namespace

TEST(FileExist, FilesAndFoldersCount) {
    const QString dir = test::makeDir(QStringLiteral("exist"));
    test::writeFile(dir + QStringLiteral("/f"), "x");
    EXPECT_TRUE(FileExist(dir + QStringLiteral("/f")));
    EXPECT_TRUE(FileExist(dir));
    EXPECT_FALSE(FileExist(dir + QStringLiteral("/none")));
    EXPECT_FALSE(FileExist(QString()));
}

TEST(DirExist, LeavesTheCurrentFolderAtTheReturnFolder) {
    const QString a = test::makeDir(QStringLiteral("da"));
    const QString b = test::makeDir(QStringLiteral("db"));
    QDir::setCurrent(a);
    EXPECT_TRUE(DirExist(b, a));
    EXPECT_EQ(QDir::currentPath(), a);
    EXPECT_FALSE(DirExist(b + QStringLiteral("/missing"), a));
    EXPECT_EQ(QDir::currentPath(), a);
    // With the arguments swapped, the current folder has to move from a to b, which shows that the
    // second argument decides where it ends.
    EXPECT_TRUE(DirExist(a, b));
    EXPECT_EQ(QDir::currentPath(), b);
    // A path that is not absolute (a network path on the original) fails.
    EXPECT_FALSE(DirExist(QStringLiteral("relative/path"), a));
    EXPECT_FALSE(DirExist(QString(), a));
    test::writeFile(a + QStringLiteral("/file"), "x");
    EXPECT_FALSE(DirExist(a + QStringLiteral("/file"), a));
}

TEST(FileNewCheck, EqualTimesAreUpToDateAndMissingFilesWarn) {
    const QString dir = test::makeDir(QStringLiteral("newcheck"));
    const QString a = dir + QStringLiteral("/a"), b = dir + QStringLiteral("/b");
    test::writeFile(a, "a");
    test::writeFile(b, "b");
    setMtime(a, 1000000);
    setMtime(b, 1000000);
    // The first file passes when it is not older than the second: with a at 1000000 and b at
    // 1000001, a fails against b and b passes against a.
    EXPECT_TRUE(FileNewCheck(a, b));
    setMtime(b, 1000001);
    EXPECT_FALSE(FileNewCheck(a, b));
    EXPECT_TRUE(FileNewCheck(b, a));

    test::boxes().clear();
    EXPECT_FALSE(FileNewCheck(a, dir + QStringLiteral("/missing")));
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // The mask keeps the icon bits of the style, so the buttons do not matter here.
    EXPECT_EQ(test::boxes().shown()[0].style & 0x70, ui::vbExclamation);
}

TEST(ListFile, LoadKeepsEmptyLinesAndALastLineWithoutEnd) {
    const QString path = test::makeDir(QStringLiteral("list")) + QStringLiteral("/l.qlt");
    test::writeFile(path, "/a/\r\n\r\n/b/");
    // A successful load replaces what the list held; the failed load further down must leave its
    // list alone.
    QStringList list{QStringLiteral("old")};
    EXPECT_EQ(ListFileLoad(path, list), 0);
    EXPECT_EQ(list, QStringList({QStringLiteral("/a/"), QString(), QStringLiteral("/b/")}));
    EXPECT_EQ(ListFileSave(path, list), 0);
    // Saving ends each line with CR LF, so the last line gains the end it lacked.
    EXPECT_EQ(test::readFile(path), QByteArray("/a/\r\n\r\n/b/\r\n"));

    test::boxes().clear();
    QStringList untouched{QStringLiteral("keep")};
    EXPECT_EQ(ListFileLoad(path + QStringLiteral(".missing"), untouched), 1);
    EXPECT_EQ(untouched, QStringList{QStringLiteral("keep")});
    EXPECT_EQ(test::boxes().shown().size(), 1u);
}

TEST(Sizes, UnsignedHalves) {
    EXPECT_EQ(LongUnsignedGet(-1), 4294967295LL);
    EXPECT_EQ(LongUnsignedGet(0), 0);
    // The lowest 32-bit value counts as 2147483648 when read unsigned; one high unit of 4294967296
    // brings the sum to 6442450944.
    EXPECT_EQ(1 * LongRangeGet() + LongUnsignedGet(-2147483647 - 1), 6442450944LL);
}

TEST(WindowsDirGet, IsTheHomeFolder) {
    EXPECT_EQ(WindowsDirGet(), test::home());
}
