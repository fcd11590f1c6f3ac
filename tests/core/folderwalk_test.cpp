/*
 * Builds small folder trees on disk, walks them and checks the order in which folders are handed
 * out, what is passed over and how a walk ends. makeTree makes the tree; Recorder notes the two
 * hook calls as paths relative to its top, the yield when a folder is begun and the step after its
 * subfolders. Cases about files go through SearchWalk instead and collect names. Hooks and
 * callbacks hold references to the walk and to local lists, so these must outlive the run.
 */
#include "common/filetype.h"
#include "common/pathutil.h"
#include "lmv/core/folderwalk.h"
#include "lmv/core/searchwalk.h"
#include "tests/support/testroot.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace lmv;

namespace {

// Makes the folders (paths relative to root, "/" between levels) with one file "f.txt" in
// each folder of the tree.
QString makeTree(const QString& name, const QStringList& folders) {
    const QString root = test::makeDir(name);
    test::writeFile(root + QStringLiteral("/f.txt"), "x");
    // The first pass, with slash at 0, writes the file in the full path, the later ones in each
    // parent: "A/A1" gives A/A1/f.txt, then A/f.txt. No folder is made here, so writeFile has to
    // make the missing ones.
    for (const QString& f : folders)
        for (qsizetype slash = 0; slash >= 0; slash = f.indexOf(u'/', slash + 1))
            test::writeFile(
                root + u'/' + (slash > 0 ? f.left(slash) : f) + QStringLiteral("/f.txt"), "x");
    // The separator at the end matters: callers append names to it directly, and the relative
    // paths are cut by its length.
    return root + u'/';
}

// The folders relative to root, as the walk handed them to a hook ("" is root itself).
QString relative(const QString& root, const QString& folder) {
    // With root "/t/", the folder "/t/A/" becomes "A/" and then "A". This holds only for folders
    // that begin with root.
    return PathSepCut(folder.mid(root.size()));
}

// Notes both hooks of a walk and can stop it at a chosen folder.
struct Recorder {
    explicit Recorder(QString top) : root(std::move(top)) {}
    QString root;
    QStringList yields;
    QStringList steps;
    // The default "-" names no folder in these trees, so it never stops the walk. An empty string
    // could not serve, since it means the top.
    FolderWalkHooks hooks(FolderWalk& walk, const QString& stopAt = QStringLiteral("-"),
                          const QString& stopInStepOf = QStringLiteral("-")) {
        return {[this, &walk, stopAt](const QString& folder) {
                    EXPECT_TRUE(walk.SearchRunFlg());
                    // Noted before the stop is tested, so the folder that stops the walk is still
                    // in the list.
                    yields << relative(root, folder);
                    if (relative(root, folder) == stopAt)
                        walk.Stop();
                },
                [this, &walk, stopInStepOf](const QString& folder) {
                    EXPECT_TRUE(folder.endsWith(u'/'));
                    steps << relative(root, folder);
                    if (relative(root, folder) == stopInStepOf)
                        walk.Stop();
                }};
    }
};

// Filter 9 lets the f.txt files through, so the result shows which folders were read, and in which
// order.
QStringList searchNames(const QString& root, int filter = 9) {
    FolderWalk walk;
    QStringList names;
    EXPECT_TRUE(SearchWalk(walk, root, filter, {}, [&](const QString&, FolderListing&& files) {
        for (const FileEntry& e : files.entries)
            names << (files.folder + e.name).mid(root.size());
    }));
    return names;
}

} // namespace

TEST(FolderWalk, SubfoldersLastFirstAndEachFolderAfterItsSubfolders) {
    const QString root = makeTree(QStringLiteral("order"), {"A/A1", "B", "a2", "B/B1", "B/b2"});
    FolderWalk walk;
    Recorder r{root};
    ASSERT_TRUE(walk.Run(root, r.hooks(walk)));
    // The list shows A, a2, B (letter case ignored); the walk takes them from the last.
    EXPECT_EQ(r.steps, (QStringList{"B/b2", "B/B1", "B", "a2", "A/A1", "A", ""}));
    // Yields come on the way down, a folder before its subfolders; steps come on the way up. So B
    // is yielded before B/b2 and B/B1 but has its step after both.
    EXPECT_EQ(r.yields, (QStringList{"", "B", "B/b2", "B/B1", "a2", "A", "A/A1"}));
    EXPECT_FALSE(walk.SearchRunFlg());
    EXPECT_FALSE(walk.Running());
}

// A stop during a yield costs that folder and its parent their steps, while the levels above the
// parent still do theirs. With A/X/Y stopped, Y and X are missing but A and the top are there.
TEST(FolderWalk, StopCases) {
    const struct {
        const char* name;
        QStringList folders;
        const char* stopAt;       // Stop during the yield at this folder's start
        const char* stopInStepOf; // or during this folder's own step
        QStringList steps;
    } cases[] = {
        {"no subfolders", {}, "-", "-", {""}},
        {"plain walk", {"A/A1", "B"}, "-", "-", {"B", "A/A1", "A", ""}},
        {"stop at A1: A skips its step, T does its own", {"A/A1", "B"}, "A/A1", "-", {"B", ""}},
        {"stop at B: T skips its step", {"A/A1", "B"}, "B", "-", {}},
        {"stop at the top: nothing", {"A/A1", "B"}, "", "-", {}},
        {"stop at A: B done, T skips", {"A/A1", "B"}, "A", "-", {"B"}},
        {"stop at A1 of A1, A2: A2 done", {"A/A1", "A/A2", "B"}, "A/A1", "-", {"B", "A/A2", ""}},
        {"levels above the parent still do their step",
         {"A/X/Y", "A/Z", "B"},
         "A/X/Y",
         "-",
         {"B", "A/Z", "A", ""}},
        {"stop in a folder's step: no further subfolder, steps on the way up",
         {"A/A1", "B"},
         "-",
         "B",
         {"B", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same folder name, so makeDir has to start empty: an A/A2 left from one
        // case would add a step to the next.
        const QString root = makeTree(QStringLiteral("stops"), c.folders);
        FolderWalk walk;
        Recorder r{root};
        // Run returns true for a stopped walk too; false is for a walk that was refused.
        ASSERT_TRUE(
            walk.Run(root, r.hooks(walk, QLatin1String(c.stopAt), QLatin1String(c.stopInStepOf))));
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_FALSE(walk.SearchRunFlg());
        EXPECT_FALSE(walk.Running());
    }
}

TEST(FolderWalk, SecondWalkIsRefusedWhileOneRunsAndTheFlagsFallOnEveryWayOut) {
    const QString root = makeTree(QStringLiteral("reentry"), {"A"});
    FolderWalk walk;
    int inner = 0;
    bool refused = false;
    ASSERT_TRUE(
        walk.Run(root, {[&](const QString&) {
                            EXPECT_TRUE(walk.Running());
                            // This runs at the top and again at A. The check of Running at A also
                            // shows that the refused call at the top did not lower the outer
                            // walk's flag.
                            refused = !walk.Run(root, {[&](const QString&) { ++inner; }, {}});
                        },
                        {}}));
    EXPECT_TRUE(refused);
    EXPECT_EQ(inner, 0);

    // A hook that throws: the walk ends and can run again.
    EXPECT_THROW(walk.Run(root, {{}, [](const QString&) { throw std::runtime_error("x"); }}),
                 std::runtime_error);
    // The first step is A's, one level down, so the exception has also passed through the top's
    // level by now.
    EXPECT_FALSE(walk.Running());
    EXPECT_FALSE(walk.SearchRunFlg());
    Recorder r{root};
    EXPECT_TRUE(walk.Run(root, r.hooks(walk)));
    EXPECT_EQ(r.steps, (QStringList{"A", ""}));
}

TEST(FolderWalk, LinksToFoldersAreNotFollowed) {
    const QString root = makeTree(QStringLiteral("links"), {"A/deep", "B"});
    // A loop back to the top, a link to a sibling and a dangling link.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("A/deep/loop")));
    // If links were followed, this one would add a step for A/toB, and the loop would lead back
    // into A/deep.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("B"), root + QStringLiteral("A/toB")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("gone"), root + QStringLiteral("dangling")));
    FolderWalk walk;
    Recorder r{root};
    ASSERT_TRUE(walk.Run(root, r.hooks(walk)));
    EXPECT_EQ(r.steps, (QStringList{"B", "A/deep", "A", ""}));
}

TEST(FolderWalk, UnreadableFoldersArePassedOverAndTheRestListed) {
    // Root reads folders whatever their mode, so one case removes a folder between its
    // parent's listing and its own reading; the mode-000 case expects what this user can read.
    const struct {
        const char* name;
        bool vanish;
    } cases[] = {{"folder vanishes", true}, {"mode 000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = makeTree(QStringLiteral("unreadable"), {"A", "B/locked/in", "C"});
        const QString locked = root + QStringLiteral("B/locked");
        QStringList expected{"C/f.txt", "B/f.txt", "A/f.txt", "f.txt"};
        FolderWalk walk;
        QStringList names;
        std::function<void(const QString&)> yield;
        if (c.vanish) {
            // Called after B was listed and before locked itself is read, which is the moment the
            // folder has to disappear.
            yield = [&](const QString& folder) {
                if (folder == locked + u'/')
                    QDir(locked).removeRecursively();
            };
        } else {
            ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
            // Asks what this process may do instead of looking at the mode, since root gets past
            // mode 000 and then lists locked and its subfolder as well.
            if (::access(QFile::encodeName(locked).constData(), R_OK | X_OK) == 0)
                expected = {"C/f.txt", "B/locked/in/f.txt", "B/locked/f.txt",
                            "B/f.txt", "A/f.txt",           "f.txt"};
        }
        ASSERT_TRUE(SearchWalk(walk, root, 9, yield, [&](const QString&, FolderListing&& files) {
            for (const FileEntry& e : files.entries)
                names << (files.folder + e.name).mid(root.size());
        }));
        ::chmod(QFile::encodeName(locked).constData(), 0755);
        EXPECT_EQ(names, expected);
    }
}

TEST(FolderWalk, NamesThatAreNotUtf8AreSkipped) {
    // The fixture folder is removed by its bytes: Qt could not name the bad folder.
    std::filesystem::remove_all(
        QFile::encodeName(test::root() + QStringLiteral("/fixtures/bytes")).toStdString());
    const QString root = makeTree(QStringLiteral("bytes"), {"ok"});
    const QByteArray bad = QFile::encodeName(root) + "bad\xff\xfe";
    // Fails if the folder is left from an earlier run, hence the removal above.
    ASSERT_EQ(::mkdir(bad.constData(), 0755), 0);
    // Without a file in the bad folder, entering it would leave the result unchanged and go
    // unnoticed.
    const int fd = ::open(bad + "/f.txt", O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(searchNames(root), (QStringList{"ok/f.txt", "f.txt"}));
}

TEST(FolderWalk, SearchListsFullPathsThatPassTheFilter) {
    // Sets the default file types, so that the result does not depend on a table loaded earlier.
    FileTypeDefault();
    const QString root = makeTree(QStringLiteral("filter"), {"sub"});
    test::writeFile(root + QStringLiteral("sub/b.JPG"), "x");
    test::writeFile(root + QStringLiteral("sub/a.gif"), "x");
    test::writeFile(root + QStringLiteral("c.png"), "x");
    FolderWalk walk;
    QStringList texts;
    QStringList folders;
    // Both folders also hold an f.txt, which filter 0 must drop, while b.JPG must pass in spite of
    // its capitals.
    ASSERT_TRUE(SearchWalk(walk, root, 0, {}, [&](const QString& folder, FolderListing&& files) {
        folders << folder;
        for (const FileEntry& e : files.entries)
            texts << files.folder + e.name;
    }));
    EXPECT_EQ(folders, (QStringList{root + QStringLiteral("sub/"), root}));
    // Still and GIF images only, each folder's files in folder order.
    EXPECT_EQ(texts,
              (QStringList{root + QStringLiteral("sub/a.gif"), root + QStringLiteral("sub/b.JPG"),
                           root + QStringLiteral("c.png")}));
    // All filtered out: an empty result.
    EXPECT_EQ(searchNames(root, 3), QStringList{});
}

TEST(FolderWalk, OtherFileSystemsAndFoldersMetAgainAreNotEntered) {
    // A private mount namespace, so that nothing outside this process changes.
    ASSERT_EQ(::unshare(CLONE_NEWNS), 0);
    // A new namespace keeps the sharing of the old one's mounts; without this, the mounts below
    // could spread back to the system.
    ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
    const QString root = makeTree(QStringLiteral("mounts"), {"disk", "again", "plain"});
    const QByteArray disk = QFile::encodeName(root + QStringLiteral("disk"));
    const QByteArray again = QFile::encodeName(root + QStringLiteral("again"));
    ASSERT_EQ(::mount("lmvtest", disk.constData(), "tmpfs", 0, "size=1m"), 0);
    // Set up right after the mount, so that a failed assertion further down still unmounts. The
    // guards run in reverse order, the bind mount first.
    const auto unmountDisk = qScopeGuard([&] { ::umount2(disk.constData(), MNT_DETACH); });
    // Written again because the new mount hides the f.txt that makeTree put there.
    test::writeFile(root + QStringLiteral("disk/f.txt"), "x");
    // A bind mount of the top inside the tree: same file system, a loop.
    ASSERT_EQ(
        ::mount(QFile::encodeName(root).constData(), again.constData(), nullptr, MS_BIND, nullptr),
        0);
    const auto unmountAgain = qScopeGuard([&] { ::umount2(again.constData(), MNT_DETACH); });
    FolderWalk walk;
    Recorder r{root};
    ASSERT_TRUE(walk.Run(root, r.hooks(walk)));
    // The disk folder is on another file system. The again folder is on the same one and is the
    // top itself, so comparing file systems alone would not keep the walk out of it.
    EXPECT_EQ(r.steps, (QStringList{"plain", ""}));
}
