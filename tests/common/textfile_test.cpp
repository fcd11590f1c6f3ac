/*
 * Checks reading and writing of data files as lists of lines, where a failure comes back as an
 * RtError value and is not thrown. Reading takes several kinds of line end and refuses what is no
 * regular file; a write that fails must leave the old content as it was. The tests bring the
 * failures about for real, with FIFOs, links, a size limit and small disks, and then look at the
 * target and the folder around it. The last test covers temporary files that an interrupted writer
 * left behind.
 */
#include "common/filereplace.h"
#include "common/regularfile.h"
#include "common/textfile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

using namespace lmv;

// CR LF is one line end but LF CR is two, so "x\n\r" gives x and an empty line. A line end closes
// its line and does not open another: "a\nb" and "a\r\nb\r\n" both give two lines, and an empty
// file gives none.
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
    // The bytes are spelled out so that the check does not depend on the reader: three bytes for
    // each of the three characters, a bare CR LF for the empty line, and no byte order mark in
    // front.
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
    // A folder is something that exists, so it must not be reported with the number for a missing
    // file.
    EXPECT_NE(r.error->number, 53);
    EXPECT_TRUE(writeTextLines(dir, {QStringLiteral("x")}).has_value());
}

// What can stand at a data file's path besides a regular file: each is named for what it is,
// and none of them blocks the reading (a FIFO nobody writes would hold an open forever) or
// is read through (a link to a device that never ends).
TEST(TextFile, OnlyARegularFileIsReadAndNothingElseBlocksTheReading) {
    const QString dir = test::makeDir(QStringLiteral("kinds"));
    const QString fifo = dir + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoLink = dir + QStringLiteral("/fifo-link");
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString zeroLink = dir + QStringLiteral("/zero-link");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));
    const QString folder = test::makeDir(QStringLiteral("kinds/folder"));
    const QString file = dir + QStringLiteral("/file.txt");
    test::writeFile(file, "a\r\n");
    // A link is judged by what it leads to, so this one reads like the file itself, while the
    // links to the FIFO and the device are refused.
    const QString fileLink = dir + QStringLiteral("/file-link");
    ASSERT_TRUE(QFile::link(file, fileLink));
    // Number 0 marks the case that must succeed. The text is checked as well because a folder and
    // a FIFO share PathFileAccess and differ only in their description. A missing file and a
    // missing folder on the way to it have different numbers.
    const struct {
        QString path;
        int number;
        QString text;
    } cases[] = {
        {fifo, err::PathFileAccess, NotRegularFileText()},
        {fifoLink, err::PathFileAccess, NotRegularFileText()},
        {zeroLink, err::PathFileAccess, NotRegularFileText()},
        {folder, err::PathFileAccess, FolderInPlaceText()},
        {dir + QStringLiteral("/none"), err::FileNotFound, errorText(err::FileNotFound)},
        {dir + QStringLiteral("/no/none"), err::PathNotFound, errorText(err::PathNotFound)},
        {fileLink, 0, QString()},
    };
    for (const auto& c : cases) {
        const TextReadResult r = readTextLines(c.path);
        if (c.number == 0) {
            EXPECT_FALSE(r.error) << c.path.toStdString();
            EXPECT_EQ(r.lines, QStringList{QStringLiteral("a")});
            continue;
        }
        ASSERT_TRUE(r.error) << c.path.toStdString();
        EXPECT_EQ(r.error->number, c.number) << c.path.toStdString();
        EXPECT_EQ(r.error->description, c.text) << c.path.toStdString();
        // The helper has to tell an occupied path from an absent one: true for the PathFileAccess
        // cases, false for FileNotFound and PathNotFound.
        EXPECT_TRUE(existsButUnreadable(r.error) == (c.number == err::PathFileAccess));
    }
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST(TextFile, FailedWriteKeepsTheOldContent) {
    // A folder in place of the target: nothing is written into it or over it.
    const QString dir = test::makeDir(QStringLiteral("readonly"));
    // Here keep.txt is itself the folder, and inner.txt is the file in it whose content must
    // survive.
    const QString path = dir + QStringLiteral("/keep.txt");
    test::writeFile(path + QStringLiteral("/inner.txt"), "old\r\n");
    EXPECT_TRUE(writeTextLines(path, {QStringLiteral("new")}).has_value());
    EXPECT_EQ(test::readFile(path + QStringLiteral("/inner.txt")), QByteArray("old\r\n"));
    // A temporary file left by the refused write would show up in this listing, which includes
    // hidden names.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep.txt")});
    // A read-only disk, which binds the super-user too.
    test::RamDisk disk(QStringLiteral("readonly-disk"), 64 * 1024);
    ASSERT_TRUE(disk.mounted());
    const QString kept = disk.path() + QStringLiteral("/keep.txt");
    // The old content has to be written before the disk turns read-only.
    test::writeFile(kept, "old\r\n");
    ASSERT_TRUE(disk.setReadOnly(true));
    const std::optional<RtError> e = writeTextLines(kept, {QStringLiteral("new")});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number, err::PermissionDenied);
    EXPECT_EQ(test::readFile(kept), QByteArray("old\r\n"));
}

// A data file whose link leads to a FIFO (or a device) is never replaced through the link:
// what stands there stays as it is.
TEST(TextFile, AWriteThroughALinkToSomethingThatIsNoFileLeavesItAsItIs) {
    const QString dir = test::makeDir(QStringLiteral("write-kinds"));
    const QString fifo = dir + QStringLiteral("/fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir + QStringLiteral("/LMV.INI");
    ASSERT_TRUE(QFile::link(fifo, link));
    // Both the link and the FIFO are tried as targets. Renaming a finished file over a FIFO would
    // succeed and destroy it, so the refusal has to come from looking at the file type first.
    for (const QString& path : {link, fifo}) {
        const std::optional<RtError> e = writeTextLines(path, {QStringLiteral("x")});
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number, err::PathFileAccess);
        EXPECT_EQ(e->description, NotRegularFileText());
    }
    struct stat st {};
    // lstat does not follow links, so this proves that the name itself still belongs to a FIFO.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // QDir::System is needed for the FIFO to be listed. Two entries, the FIFO and the link, mean
    // that no temporary file was left.
    EXPECT_EQ(QDir(dir)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                  .size(),
              2);
}

TEST(TextFile, OversizedFileIsRefused) {
    const QString path = test::makeDir(QStringLiteral("big")) + QStringLiteral("/big.txt");
    test::writeFile(path, QByteArray(2048, 'x'));
    // The second argument is the size limit in bytes: 2048 bytes against 1024 give an error, not a
    // shortened list.
    const TextReadResult r = readTextLines(path, 1024);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->number, 7);
}

namespace {

// The names in a folder, its hidden ones included.
QStringList entriesOf(const QString& dir) {
    // Hidden names matter because the writer's temporary files begin with a dot.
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
            // The 2000 lines have 41 characters and a CR LF each, 86000 bytes in all, so the limit
            // of 4096 is reached in the middle of the writing. The inner block ends the life of
            // the limit before the results are checked.
            const test::FileSizeLimit limit(4096);
            e = writeTextLines(path, big);
        }
        ASSERT_TRUE(e.has_value());
        // Reaching the size limit is reported with the same number as a full disk.
        EXPECT_EQ(e->number, err::DiskFull);
        EXPECT_EQ(test::readFile(path), QByteArray("old\r\n"));
        EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("keep.txt")});
    }
    {
        test::RamDisk disk(QStringLiteral("full"), 64 * 1024);
        ASSERT_TRUE(disk.mounted());
        const QString path = disk.path() + QStringLiteral("/keep.txt");
        test::writeFile(path, "old\r\n");
        // The old file is written before this, while there is still room. Afterwards even the one
        // short line of the new content must fail.
        disk.fill();
        const std::optional<RtError> e = writeTextLines(path, {QStringLiteral("new")});
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number, err::DiskFull);
        EXPECT_EQ(test::readFile(path), QByteArray("old\r\n"));
        EXPECT_EQ(entriesOf(disk.path()),
                  QStringList({QStringLiteral(".filler"), QStringLiteral("keep.txt")}));
    }
}

// What an exit cut off while it wrote leaves beside a data file: its temporary files go at the
// next start, but only those, and never one that a running program writes now.
TEST(TextFile, StaleTemporariesOfAFileAreRemovedAndNothingElse) {
    using namespace std::chrono;
    const QString dir = test::makeDir(QStringLiteral("stale"));
    const QString target = dir + QStringLiteral("/LMV.QLT");
    test::writeFile(target, "/kept/\r\n");
    // The same moment serves to set the ages and is handed to the removal, so a slow run cannot
    // push the 5 second old file over the one minute limit.
    const system_clock::time_point now = system_clock::now();
    // Dates an entry back by the given time from now. AT_SYMLINK_NOFOLLOW changes the link itself,
    // so that the link below counts as old and its target keeps its own time.
    const auto age = [&](const QString& name, seconds old) {
        const timespec t{system_clock::to_time_t(now - old), 0};
        const timespec times[2] = {t, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir + u'/' + name).constData(), times,
                              AT_SYMLINK_NOFOLLOW),
                  0);
    };
    // Writing sets the file's time to the present, so the age has to be set after it.
    const auto file = [&](const QString& name, seconds old) {
        test::writeFile(dir + u'/' + name, "part");
        age(name, old);
    };
    // To be removed, a file needs the whole name pattern: a dot, the target's name, a dot, eight
    // lower-case hex digits and .tmp. It must also be a regular file, older than the limit and not
    // locked. Each temporary-like entry that stays breaks one of these conditions.
    file(QStringLiteral(".LMV.QLT.0123abcd.tmp"), minutes(10)); // left behind: removed
    file(QStringLiteral(".LMV.QLT.89abcdef.tmp"), hours(24 * 30));
    file(QStringLiteral(".LMV.QLT.00000001.tmp"), seconds(5));  // made just now: kept
    file(QStringLiteral(".LMV.QLT.00000002.tmp"), minutes(10)); // written now: kept
    file(QStringLiteral(".LMV.QLT.0123ABCD.tmp"), minutes(10)); // not a name the writer gives
    file(QStringLiteral(".LMV.QLT.0123abc.tmp"), minutes(10));
    file(QStringLiteral(".LMV.QLT.0123abcd.tmp~"), minutes(10));
    file(QStringLiteral("LMV.QLT.0123abcd.tmp"), minutes(10));
    file(QStringLiteral(".LMV.EXT.0123abcd.tmp"), minutes(10)); // another file's
    // This folder, and the link made below, have a fitting name and age, so only their kind keeps
    // them from being removed.
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/.LMV.QLT.00000003.tmp")));
    age(QStringLiteral(".LMV.QLT.00000003.tmp"), minutes(10));
    const QString elsewhere = test::makeDir(QStringLiteral("stale-elsewhere")) + "/kept.txt";
    test::writeFile(elsewhere, "kept");
    ASSERT_TRUE(QFile::link(elsewhere, dir + QStringLiteral("/.LMV.QLT.00000004.tmp")));
    age(QStringLiteral(".LMV.QLT.00000004.tmp"), minutes(10));
    // The target is made old too, so its age is not what spares it.
    age(QStringLiteral("LMV.QLT"), minutes(10));

    // A writer holds its lock on its temporary file while it writes.
    const int writer =
        ::open(QFile::encodeName(dir + "/.LMV.QLT.00000002.tmp").constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // A flock belongs to the open file and not to the process, so another open of the same file
    // meets the lock even within this process. That lets the test play the running writer itself.
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

    // The two removed are 0123abcd, ten minutes old, and 89abcdef, thirty days old. The descriptor
    // must stay open until this call returns, because closing it releases the lock.
    EXPECT_EQ(RemoveStaleTemporaries(target, now, minutes(1)), 2);
    ::close(writer);
    QStringList left = entriesOf(dir);
    // This sort is case-sensitive and puts 0123ABCD before 0123abc, the order in which the
    // expected names are written.
    left.sort();
    EXPECT_EQ(left,
              QStringList({".LMV.EXT.0123abcd.tmp", ".LMV.QLT.00000001.tmp",
                           ".LMV.QLT.00000002.tmp", ".LMV.QLT.00000003.tmp",
                           ".LMV.QLT.00000004.tmp", ".LMV.QLT.0123ABCD.tmp", ".LMV.QLT.0123abc.tmp",
                           ".LMV.QLT.0123abcd.tmp~", "LMV.QLT", "LMV.QLT.0123abcd.tmp"}));
    // The link's target must be untouched as well, not only the link.
    EXPECT_EQ(test::readFile(elsewhere), QByteArray("kept"));
    EXPECT_EQ(test::readFile(target), QByteArray("/kept/\r\n"));
}
