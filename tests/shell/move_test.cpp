// Move: a rename on one file system, copy-verify-delete across file systems, and a
// source that survives every failure of the copy.
#include "tests/shell/shellfixture.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {

// Runs moveItem on real files in the fixture's directory and compares the disk before and after.
// Most tests build a tree with makeSource, keep its snapshot, then check the result code together
// with what is left in src and dest. Two hooks steer a move: renameAllowed can refuse the rename
// so that the copy path runs, and fault receives a step and returns 0 to go on or an errno to fail
// there. Answers to replace questions are queued on ui() before the move that asks them.
class MoveTest : public test::ShellTest {
protected:
    // A small tree with times set, and the tree as it is.
    QMap<QString, QByteArray> makeSource() {
        // Size and fill byte both follow the number, so 3.jpg is 3000 bytes of '3' and a mixed-up
        // or cut-off copy shows in the comparison.
        for (int i = 1; i <= 5; ++i)
            write(QStringLiteral("src/album/%1.jpg").arg(i), QByteArray(1000 * i, char('0' + i)));
        write(QStringLiteral("src/album/inner/deep.png"), "deep");
        link(QStringLiteral("1.jpg"), QStringLiteral("src/album/first"));
        setMtime(QStringLiteral("src/album/3.jpg"), 1234567890, 42);
        // Set after deep.png is written, because adding an entry to a folder updates the folder's
        // own time.
        setMtime(QStringLiteral("src/album/inner"), 1300000000);
        QDir().mkpath(at(QStringLiteral("dest")));
        return tree(QStringLiteral("src/album"));
    }
    // As across file systems: no rename.
    void forceCopy() {
        hooks.renameAllowed = [](const QString&, const QString&) { return false; };
    }
};

} // namespace

TEST_F(MoveTest, OnOneFileSystemTheItemIsRenamed) {
    const auto before = makeSource();
    // A rename keeps the inode, whereas a copy would get a new one, so this tells the two apart.
    const ino_t inode = lstatOf(QStringLiteral("src/album")).st_ino;
    // The trailing slash must not change the name: the item still arrives as dest/album.
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album/")), at(QStringLiteral("dest"))),
              ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("src/album")));
    EXPECT_EQ(lstatOf(QStringLiteral("dest/album")).st_ino, inode);
    EXPECT_EQ(tree(QStringLiteral("dest/album")), before);
}

TEST_F(MoveTest, IntoAnExistingFolderMergesAndKeepsWhatTheUserKeeps) {
    write(QStringLiteral("src/f/a"), "a");
    write(QStringLiteral("src/f/b"), "new b");
    // Only b exists on both sides, so the move asks twice, for the folder and for b; a and c raise
    // no question.
    write(QStringLiteral("dest/f/b"), "old b");
    write(QStringLiteral("dest/f/c"), "c");
    ui().answerReplace(ReplaceAnswer::Yes); // the folder
    ui().answerReplace(ReplaceAnswer::No);  // b
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/f")), at(QStringLiteral("dest"))),
              ShellSkipped);
    EXPECT_EQ(read(QStringLiteral("dest/f/a")), "a");
    EXPECT_EQ(read(QStringLiteral("dest/f/b")), "old b");
    EXPECT_EQ(read(QStringLiteral("dest/f/c")), "c");
    // What was not moved stays where it was, and so its folder.
    EXPECT_EQ(read(QStringLiteral("src/f/b")), "new b");
    EXPECT_FALSE(exists(QStringLiteral("src/f/a")));

    // The folder and b still clash on the second run. With both accepted nothing stays behind, so
    // src/f goes too.
    ui().answerReplace(ReplaceAnswer::Yes);
    ui().answerReplace(ReplaceAnswer::Yes);
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/f")), at(QStringLiteral("dest"))), ShellOk);
    EXPECT_EQ(read(QStringLiteral("dest/f/b")), "new b");
    EXPECT_FALSE(exists(QStringLiteral("src/f")));
}

TEST_F(MoveTest, AcrossFileSystemsCopiesVerifiesThenDeletes) {
    forceCopy();
    const auto before = makeSource();
    const struct stat timed = lstatOf(QStringLiteral("src/album/3.jpg"));
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), at(QStringLiteral("dest"))),
              ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("src/album")));
    EXPECT_EQ(tree(QStringLiteral("dest/album")), before);
    const struct stat moved = lstatOf(QStringLiteral("dest/album/3.jpg"));
    EXPECT_EQ(moved.st_mtim.tv_sec, timed.st_mtim.tv_sec);
    EXPECT_EQ(moved.st_mtim.tv_nsec, timed.st_mtim.tv_nsec);
    // Writing deep.png into the new folder touches its time, so this value survives only if it is
    // set after the contents are in place.
    EXPECT_EQ(lstatOf(QStringLiteral("dest/album/inner")).st_mtim.tv_sec, 1300000000);
}

TEST_F(MoveTest, FailureHalfwayAcrossFileSystemsKeepsTheSource) {
    forceCopy();
    const auto before = makeSource();
    int copies = 0;
    hooks.fault = [&copies](Step step, const QString&) {
        // The count rises only on CopyFile steps: the first two pass and the third fails with EIO,
        // with part of the tree already copied.
        return step == Step::CopyFile && ++copies == 3 ? EIO : 0;
    };
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), at(QStringLiteral("dest"))),
              ShellFailed);
    EXPECT_EQ(tree(QStringLiteral("src/album")), before);
    EXPECT_TRUE(leftovers(QStringLiteral("dest")).isEmpty());
    EXPECT_EQ(ui().count(Asked::Error), 1);

    // Cancelled halfway: the same.
    ui().clear();
    // The rename stays refused, but the fault is lifted so that cancelling is the only
    // interruption. A fresh dest keeps the first run from raising replace questions.
    hooks.fault = nullptr;
    QDir(at(QStringLiteral("dest"))).removeRecursively();
    QDir().mkpath(at(QStringLiteral("dest")));
    ui().cancelAtUpdate(4);
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), at(QStringLiteral("dest"))),
              ShellCancelled);
    EXPECT_EQ(tree(QStringLiteral("src/album")), before);
}

TEST_F(MoveTest, SourceChangedDuringTheCopyIsNotDeleted) {
    forceCopy();
    makeSource();
    // While later items are copied, another program adds to a file already copied.
    int changed = 0;
    // At a Commit step, looks for a picture already present in dest and appends four bytes to its
    // source, without assuming a copy order. If 2.jpg is found first, its source grows from 2000
    // to 2004 bytes. A nonzero changed stops further edits.
    hooks.fault = [&](Step step, const QString&) {
        for (int i = 1; step == Step::Commit && !changed && i <= 5; ++i) {
            QFile f(at(QStringLiteral("src/album/%1.jpg").arg(i)));
            if (exists(QStringLiteral("dest/album/%1.jpg").arg(i)) && f.open(QIODevice::Append) &&
                f.write("more") == 4)
                changed = i;
        }
        return 0;
    };
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), at(QStringLiteral("dest"))),
              ShellFailed);
    // Without a change the checks below would prove nothing.
    ASSERT_NE(changed, 0);
    EXPECT_EQ(read(QStringLiteral("src/album/%1.jpg").arg(changed)),
              QByteArray(1000 * changed, char('0' + changed)) + "more");
    // One changed file holds back the deletion of all five pictures, not just its own.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(exists(QStringLiteral("src/album/%1.jpg").arg(i)));
}

TEST_F(MoveTest, FailureWhileDeletingSourcesLosesNothing) {
    forceCopy();
    const auto before = makeSource();
    int deletes = 0;
    hooks.fault = [&deletes](Step step, const QString&) {
        // Two deletions succeed and the third is denied, so the source is already partly gone when
        // the move stops.
        return step == Step::DeleteSource && ++deletes == 3 ? EACCES : 0;
    };
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), at(QStringLiteral("dest"))),
              ShellFailed);
    // Every item is complete in the destination; some are still in the source.
    EXPECT_EQ(tree(QStringLiteral("dest/album")), before);
    EXPECT_TRUE(exists(QStringLiteral("src/album")));
}

TEST_F(MoveTest, AcrossARealFileSystemBoundary) {
    struct stat here, shm;
    // Differing st_dev values show that the two directories lie on separate file systems, where a
    // rename cannot work.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(dir).constData(), &here) != 0 ||
        here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    // mkdtemp replaces the X's in place, so the final name is read from this buffer afterwards.
    QByteArray tmpl = "/dev/shm/lmvshell-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const QString other = QFile::decodeName(tmpl);
    const auto before = makeSource();
    EXPECT_EQ(moveItem(ctx(), at(QStringLiteral("src/album")), other), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("src/album")));
    const QString back = QStringLiteral("src/back");
    QDir().mkpath(at(back));
    // The way back crosses the boundary again, so the comparison with the first snapshot covers
    // both directions.
    EXPECT_EQ(moveItem(ctx(), other + QStringLiteral("/album"), at(back)), ShellOk);
    EXPECT_EQ(tree(back + QStringLiteral("/album")), before);
    // This folder lies outside the fixture's directory, so the test removes it itself.
    QDir(other).removeRecursively();
}

TEST_F(MoveTest, ProtectedFoldersAreNotMoved) {
    // A safety net: were the refusal missing, no step could touch the disk.
    hooks.fault = [](Step, const QString&) { return EPERM; };
    forceCopy();
    QDir().mkpath(at(QStringLiteral("dest")));
    for (const QString& path : {test::home(), test::root(), QStringLiteral("/proc")}) {
        SCOPED_TRACE(path.toStdString());
        ui().clear();
        // ShellRefused rather than ShellFailed shows that the path itself was turned down, not
        // that the EPERM hook stopped a step.
        EXPECT_EQ(moveItem(ctx(), path, at(QStringLiteral("dest"))), ShellRefused);
        EXPECT_EQ(ui().count(Asked::Error), 1);
    }
    EXPECT_TRUE(QDir(test::home()).exists());
}
