#include "common/textfile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lmv;

TEST(TextFile, LineEndsOfEveryKindAndALastLineWithoutEnd) {
    const struct {
        const char* bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"x\n\r", {"x", ""}},
    };
    const QString path = test::makeDir(QStringLiteral("lines")) + QStringLiteral("/t.txt");
    for (const auto& c : cases) {
        test::writeFile(path, c.bytes);
        const TextReadResult r = readTextLines(path);
        ASSERT_FALSE(r.error) << c.bytes;
        EXPECT_EQ(r.lines, c.lines) << c.bytes;
    }
}

TEST(TextFile, WritesUtf8WithCrLf) {
    const QString path = test::makeDir(QStringLiteral("write")) + QStringLiteral("/t.txt");
    ASSERT_FALSE(writeTextLines(path, {QStringLiteral("日本語"), QString(), QStringLiteral("x")}));
    EXPECT_EQ(test::readFile(path),
              QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\r\n\r\nx\r\n"));
    const TextReadResult r = readTextLines(path);
    EXPECT_EQ(r.lines, QStringList({QStringLiteral("日本語"), QString(), QStringLiteral("x")}));
}

TEST(TextFile, MissingFileIsError53AndFolderIsNotReadable) {
    const QString dir = test::makeDir(QStringLiteral("missing"));
    auto r = readTextLines(dir + QStringLiteral("/nothing.txt"));
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->number, 53);
    r = readTextLines(dir);
    ASSERT_TRUE(r.error);
    EXPECT_NE(r.error->number, 53);
    EXPECT_TRUE(writeTextLines(dir, {QStringLiteral("x")}).has_value());
}

TEST(TextFile, FailedWriteKeepsTheOldContent) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    const QString dir = test::makeDir(QStringLiteral("readonly"));
    const QString path = dir + QStringLiteral("/keep.txt");
    test::writeFile(path, "old\r\n");
    ::chmod(QFile::encodeName(dir).constData(), 0555);
    EXPECT_TRUE(writeTextLines(path, {QStringLiteral("new")}).has_value());
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    EXPECT_EQ(test::readFile(path), QByteArray("old\r\n"));
}

TEST(TextFile, OversizedFileIsRefused) {
    const QString path = test::makeDir(QStringLiteral("big")) + QStringLiteral("/big.txt");
    test::writeFile(path, QByteArray(2048, 'x'));
    const TextReadResult r = readTextLines(path, 1024);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->number, 7);
}

namespace {

// The names in a folder, its hidden ones included.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(TextFile, AWriteThatRunsOutOfRoomKeepsTheOldContent) {
    // Each case makes writing stop part-way: a file-size limit of the process, and a full disk.
    const QStringList big(2000, QStringLiteral("a line that is long enough to fill blocks"));
    {
        const QString dir = test::makeDir(QStringLiteral("limit"));
        const QString path = dir + QStringLiteral("/keep.txt");
        test::writeFile(path, "old\r\n");
        std::optional<RtError> e;
        {
            const test::FileSizeLimit limit(4096);
            e = writeTextLines(path, big);
        }
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number, err::DiskFull);
        EXPECT_EQ(test::readFile(path), QByteArray("old\r\n"));
        EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("keep.txt")});
    }
    {
        test::RamDisk disk(QStringLiteral("full"), 64 * 1024);
        ASSERT_TRUE(disk.mounted());
        const QString path = disk.path() + QStringLiteral("/keep.txt");
        test::writeFile(path, "old\r\n");
        disk.fill();
        const std::optional<RtError> e = writeTextLines(path, {QStringLiteral("new")});
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number, err::DiskFull);
        EXPECT_EQ(test::readFile(path), QByteArray("old\r\n"));
        EXPECT_EQ(entriesOf(disk.path()),
                  QStringList({QStringLiteral(".filler"), QStringLiteral("keep.txt")}));
    }
}
