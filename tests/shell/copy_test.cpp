// Copy: the tree as it was (bytes, times, permission bits, links as links), the questions,
// and the safety rules (no copy onto itself, none into its own subtree, no half files).
#include "tests/shell/shellfixture.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {

class CopyTest : public test::ShellTest {};

// Compares seconds and nanoseconds, so a copy that kept whole seconds alone would not pass.
bool sameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

// Builds a tree with plain files, an empty file, three kinds of link and a pipe, copies it, and
// compares it three ways: the source with its earlier snapshot, the copy with the source, and
// chosen entries by lstat.
TEST_F(CopyTest, TreeKeepsBytesTimesPermissionBitsAndLinks) {
    write(QStringLiteral("src/photos/a.jpg"), "AAAA");
    // 3,145,745 bytes: 17 more than a round 3 MiB, so a copy in blocks of 4 KiB, for example, ends
    // with a short one.
    write(QStringLiteral("src/photos/sub/b.png"), QByteArray(3 * 1024 * 1024 + 17, 'b'));
    write(QStringLiteral("src/photos/empty"), {});
    link(QStringLiteral("a.jpg"), QStringLiteral("src/photos/rel-link"));
    link(at(QStringLiteral("src/photos/sub")), QStringLiteral("src/photos/folder-link"));
    link(QStringLiteral("/nowhere"), QStringLiteral("src/photos/dangling"));
    // Opening a pipe for reading waits for a writer, so a copy has to make a new pipe instead of
    // reading this one. The umask may clear bits of 0640, which is why the modes are later
    // compared with the source's and not with a number.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("src/photos/pipe"))).constData(), 0640),
              0);
    ::chmod(QFile::encodeName(at(QStringLiteral("src/photos/a.jpg"))).constData(), 0604);
    ::chmod(QFile::encodeName(at(QStringLiteral("src/photos/sub"))).constData(), 0750);
    // Times are set from the inside out: adding an entry changes the folder's own time, so
    // src/photos is stamped last, after its contents are in place.
    setMtime(QStringLiteral("src/photos/a.jpg"), 1000000000, 123456789);
    setMtime(QStringLiteral("src/photos/rel-link"), 1100000000);
    setMtime(QStringLiteral("src/photos/sub/b.png"), 1150000000, 5);
    setMtime(QStringLiteral("src/photos/sub"), 1200000000);
    setMtime(QStringLiteral("src/photos"), 1300000000);
    QDir().mkpath(at(QStringLiteral("dest")));
    const auto before = tree(QStringLiteral("src"));

    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/photos")), at(QStringLiteral("dest"))),
              ShellOk);

    EXPECT_EQ(tree(QStringLiteral("src")), before);
    // tree() compares names and contents; times and mode bits need the lstat loop below.
    EXPECT_EQ(tree(QStringLiteral("dest/photos")), tree(QStringLiteral("src/photos")));
    for (const char* rel : {"photos", "photos/a.jpg", "photos/rel-link", "photos/sub",
                            "photos/sub/b.png", "photos/pipe"}) {
        SCOPED_TRACE(rel);
        // lstat reads the link itself, so rel-link is checked for its own time and not for that of
        // a.jpg.
        const struct stat from = lstatOf(QStringLiteral("src/") + QLatin1String(rel));
        const struct stat to = lstatOf(QStringLiteral("dest/") + QLatin1String(rel));
        EXPECT_TRUE(sameTime(from.st_mtim, to.st_mtim));
        EXPECT_EQ(from.st_mode, to.st_mode);
    }
    // A copy that followed the link would have left a real folder here.
    EXPECT_TRUE(S_ISLNK(lstatOf(QStringLiteral("dest/photos/folder-link")).st_mode));
    EXPECT_TRUE(S_ISFIFO(lstatOf(QStringLiteral("dest/photos/pipe")).st_mode));
    EXPECT_TRUE(ui().asked().empty());
    EXPECT_TRUE(leftovers(QStringLiteral("dest")).isEmpty());
}

TEST_F(CopyTest, StrangeNamesAreCopiedByteForByte) {
    // Names that are not valid UTF-8, wildcard characters, a leading dash, Japanese.
    const QByteArray src = QFile::encodeName(at(QStringLiteral("src/odd")));
    QDir().mkpath(at(QStringLiteral("src/odd")));
    QDir().mkpath(at(QStringLiteral("dest")));
    const QList<QByteArray> names = {"bad\xff\xfe name", "*", "a?b", "-rf", "写真 1.jpg"};
    for (const QByteArray& name : names) {
        const int fd = ::open((src + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // The file's content is its own name, so reading the copies back shows that each name
        // still belongs to the right bytes.
        ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), name.size());
        ::close(fd);
    }

    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/odd")), at(QStringLiteral("dest"))), ShellOk);

    const QByteArray dest = QFile::encodeName(at(QStringLiteral("dest/odd")));
    QList<QByteArray> copied;
    DIR* d = ::opendir(dest.constData());
    ASSERT_NE(d, nullptr);
    while (const dirent* e = ::readdir(d))
        if (qstrcmp(e->d_name, ".") && qstrcmp(e->d_name, ".."))
            copied << QByteArray(e->d_name);
    ::closedir(d);
    // readdir gives names in no fixed order, so both lists are sorted before they are compared.
    std::sort(copied.begin(), copied.end());
    QList<QByteArray> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(copied, expected);
    for (const QByteArray& name : names) {
        // By the bytes of the name: such a name has no exact text form.
        const int fd = ::open((dest + '/' + name).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        char content[64];
        const ssize_t n = ::read(fd, content, sizeof content);
        ::close(fd);
        // A failed read returns -1; qMax turns that into length 0, so the comparison fails on an
        // empty array and no negative length is passed on.
        EXPECT_EQ(QByteArray(content, int(qMax<ssize_t>(n, 0))), name);
    }
    // Deleting takes such names too (and leaves nothing that the test's clean-up, which
    // goes by text, could not remove).
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("src/odd")), false, false), ShellOk);
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("dest/odd")), false, false), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("src/odd")));
    EXPECT_FALSE(exists(QStringLiteral("dest/odd")));
}

// Tries several spellings of the folder the item is already in: plain, with a trailing slash, with
// "./" and through a link. The last row copies a folder into its own parent, which would also land
// it on itself.
TEST_F(CopyTest, OntoItselfIsRefusedAndKeepsTheBytes) {
    write(QStringLiteral("a/pic.jpg"), "original bytes");
    link(at(QStringLiteral("a")), QStringLiteral("alias"));
    const struct {
        QString source;
        QString dest;
    } cases[] = {
        {at(QStringLiteral("a/pic.jpg")), at(QStringLiteral("a"))},
        {at(QStringLiteral("a/pic.jpg")), at(QStringLiteral("a/"))},
        {at(QStringLiteral("a/pic.jpg")), at(QStringLiteral("a/./"))},
        {at(QStringLiteral("a/pic.jpg")), at(QStringLiteral("alias"))},
        {at(QStringLiteral("a")), dir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dest.toStdString());
        ui().clear();
        EXPECT_EQ(copyItem(ctx(), c.source, c.dest), ShellRefused);
        EXPECT_EQ(moveItem(ctx(), c.source, c.dest), ShellRefused);
        // One error from the copy and one from the move; front() is the copy's.
        EXPECT_EQ(ui().count(Asked::Error), 2);
        EXPECT_EQ(ui().asked().front().path, c.source);
    }
    EXPECT_EQ(read(QStringLiteral("a/pic.jpg")), "original bytes");
    // Hidden entries are listed too, so a temporary file with a leading dot would show up.
    EXPECT_EQ(QDir(at(QStringLiteral("a")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("pic.jpg")});
}

TEST_F(CopyTest, FolderIntoItsOwnSubtreeIsRefused) {
    write(QStringLiteral("f/sub/deep/x"), "x");
    link(at(QStringLiteral("f/sub")), QStringLiteral("shortcut"));
    const auto before = tree(QStringLiteral("f"));
    // shortcut/deep leads through the link to f/sub/deep, so comparing path texts would miss it.
    // The last path does not exist yet, but the part of it that does, f/sub, lies inside f.
    const QString dests[] = {at(QStringLiteral("f")), at(QStringLiteral("f/sub")),
                             at(QStringLiteral("f/sub/deep/")), at(QStringLiteral("shortcut/deep")),
                             at(QStringLiteral("f/sub/not-yet/made"))};
    for (const QString& dest : dests) {
        SCOPED_TRACE(dest.toStdString());
        ui().clear();
        // A yes stands ready, so a folder could be made if the question came before the subtree
        // check; the count of 0 below shows that it does not.
        ui().answerCreateFolder(true);
        EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("f")), dest), ShellRefused);
        EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("f")), dest), ShellRefused);
        EXPECT_EQ(ui().count(Asked::Error), 2);
        EXPECT_EQ(ui().count(Asked::CreateFolder), 0);
    }
    EXPECT_EQ(tree(QStringLiteral("f")), before);
    // A link to the folder is only a link: it may go inside.
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("shortcut")), at(QStringLiteral("f/sub/deep"))),
              ShellOk);
    EXPECT_TRUE(S_ISLNK(lstatOf(QStringLiteral("f/sub/deep/shortcut")).st_mode));
}

TEST_F(CopyTest, MissingDestinationIsAskedAboutAndNeverBecomesAFile) {
    write(QStringLiteral("pic.jpg"), "data");
    ui().answerCreateFolder(false);
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("pic.jpg")), at(QStringLiteral("new/folder"))),
              ShellCancelled);
    // After a no, not even the outer of the two missing folders is left.
    EXPECT_FALSE(exists(QStringLiteral("new")));
    ASSERT_EQ(ui().count(Asked::CreateFolder), 1);
    EXPECT_EQ(ui().asked().front().path, at(QStringLiteral("new/folder")));

    ui().answerCreateFolder(true);
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("pic.jpg")), at(QStringLiteral("new/folder"))),
              ShellOk);
    EXPECT_EQ(read(QStringLiteral("new/folder/pic.jpg")), "data");

    // A file where the destination folder should be stays as it is.
    write(QStringLiteral("plain"), "file");
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("pic.jpg")), at(QStringLiteral("plain"))),
              ShellFailed);
    EXPECT_EQ(read(QStringLiteral("plain")), "file");
}

TEST_F(CopyTest, ReplaceQuestionAnswers) {
    const struct {
        ReplaceAnswer answer;
        int result;
        QByteArray after;
    } cases[] = {
        {ReplaceAnswer::Yes, ShellOk, "new"},
        {ReplaceAnswer::YesToAll, ShellOk, "new"},
        {ReplaceAnswer::No, ShellSkipped, "old"},
        {ReplaceAnswer::Cancel, ShellCancelled, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        ui().clear();
        // Written anew for each answer, because a yes in an earlier row has already replaced
        // dest/a.txt.
        write(QStringLiteral("src/a.txt"), "new");
        write(QStringLiteral("dest/a.txt"), "old");
        ui().answerReplace(c.answer);
        EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/a.txt")), at(QStringLiteral("dest"))),
                  c.result);
        EXPECT_EQ(read(QStringLiteral("dest/a.txt")), c.after);
        EXPECT_EQ(read(QStringLiteral("src/a.txt")), "new");
        ASSERT_EQ(ui().count(Asked::Replace), 1);
        // The question's path is the file about to be replaced, and its detail the one that would
        // replace it.
        EXPECT_EQ(ui().asked().front().path, at(QStringLiteral("dest/a.txt")));
        EXPECT_EQ(ui().asked().front().detail, at(QStringLiteral("src/a.txt")));
        EXPECT_TRUE(leftovers(QStringLiteral("dest")).isEmpty());
    }
}

TEST_F(CopyTest, FolderMergeAsksPerFileUnlessYesToAll) {
    for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
        write(QStringLiteral("src/f/") + QLatin1String(name), "new");
        write(QStringLiteral("dest/f/") + QLatin1String(name), "old");
    }
    write(QStringLiteral("src/f/4.txt"), "only new");
    write(QStringLiteral("dest/f/keep.txt"), "kept");

    // Yes for the folder, No for every file: the new file comes, the old ones stay.
    ui().answerReplace(ReplaceAnswer::Yes);
    for (int i = 0; i < 3; ++i)
        ui().answerReplace(ReplaceAnswer::No);
    // The files turned down make the whole result ShellSkipped, although 4.txt was copied. It has
    // nothing in its way and raises no question, so the count is one for the folder and three for
    // the files.
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/f")), at(QStringLiteral("dest"))),
              ShellSkipped);
    EXPECT_EQ(ui().count(Asked::Replace), 4);
    EXPECT_EQ(read(QStringLiteral("dest/f/2.txt")), "old");
    EXPECT_EQ(read(QStringLiteral("dest/f/4.txt")), "only new");

    // Yes to all for the folder: no further question, everything replaced, the rest kept.
    ui().clear();
    ui().answerReplace(ReplaceAnswer::YesToAll);
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/f")), at(QStringLiteral("dest"))), ShellOk);
    // 4.txt is in the destination since the first round, so four files are replaced on this one
    // answer.
    EXPECT_EQ(ui().count(Asked::Replace), 1);
    for (const char* name : {"1.txt", "2.txt", "3.txt"})
        EXPECT_EQ(read(QStringLiteral("dest/f/") + QLatin1String(name)), "new");
    EXPECT_EQ(read(QStringLiteral("dest/f/keep.txt")), "kept");

    // A file in the place of a folder is never replaced by it.
    ui().clear();
    write(QStringLiteral("other/f"), "a file");
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/f")), at(QStringLiteral("other"))),
              ShellFailed);
    EXPECT_EQ(read(QStringLiteral("other/f")), "a file");
}

TEST_F(CopyTest, CancelOrFailureLeavesNoHalfFile) {
    // Large enough for several steps of the data copy, each a chance to cancel.
    write(QStringLiteral("src/big.bin"), QByteArray(20 * 1024 * 1024, 'z'));
    write(QStringLiteral("dest/keep.bin"), "old");
    // Stops the copy at its second progress update, so it has begun its work and has something to
    // clear away.
    ui().cancelAtUpdate(2);
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/big.bin")), at(QStringLiteral("dest"))),
              ShellCancelled);
    EXPECT_FALSE(exists(QStringLiteral("dest/big.bin")));
    EXPECT_TRUE(leftovers(QStringLiteral("dest")).isEmpty());

    // A failure as the complete copy takes its name: the file it would have replaced stays.
    ui().clear();
    write(QStringLiteral("src/keep.bin"), "new");
    ui().answerReplace(ReplaceAnswer::Yes);
    // The hook answers with an errno value to make a step fail and with 0 to let it run.
    hooks.fault = [](Step step, const QString&) { return step == Step::Commit ? ENOSPC : 0; };
    EXPECT_EQ(copyItem(ctx(), at(QStringLiteral("src/keep.bin")), at(QStringLiteral("dest"))),
              ShellFailed);
    EXPECT_EQ(read(QStringLiteral("dest/keep.bin")), "old");
    EXPECT_TRUE(leftovers(QStringLiteral("dest")).isEmpty());
    ASSERT_EQ(ui().count(Asked::Error), 1);
    // The error names the source, although the step that failed was at the destination.
    EXPECT_EQ(ui().asked().back().path, at(QStringLiteral("src/keep.bin")));
    EXPECT_FALSE(ui().asked().back().detail.isEmpty());
}
