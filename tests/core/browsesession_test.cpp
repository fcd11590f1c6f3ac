// The owner of the browsing state: one writer of the shown folder, announcements of each
// change, and a fresh owner that takes over from the one before it and hands back.
#include "lmv/core/browsesession.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace lmv;

// Each step has to show in three places: the session's own CurrentDirectory(), the field of that
// name in IniData(), and a folderChanged signal that carries the folder and the way it was
// entered. IniData() reads the state of the newest owner, which here is the local session.
TEST(BrowseSession, EnteringAFolderSetsTheShownFolderAndAnnouncesTheWay) {
    BrowseSession session;
    QSignalSpy folders(&session, &BrowseSession::folderChanged);
    const struct {
        const char* folder;
        FolderEntry how;
    } cases[] = {
        {"/a/", FolderEntry::Tree},        {"/a/b/", FolderEntry::QuickList},
        {"/a/", FolderEntry::HistoryStep}, {"/c/", FolderEntry::Walk},
        {"/d/", FolderEntry::Rename},      {"/e/f/", FolderEntry::CommandLine},
    };
    for (const auto& c : cases) {
        session.EnterFolder(QString::fromUtf8(c.folder), c.how);
        EXPECT_EQ(session.CurrentDirectory(), QString::fromUtf8(c.folder));
        EXPECT_EQ(IniData().CurrentDirectory, QString::fromUtf8(c.folder));
        ASSERT_FALSE(folders.isEmpty());
        // Taking the signal out of the spy keeps it from satisfying the isEmpty check of the next
        // round.
        const QList<QVariant> args = folders.takeFirst();
        EXPECT_EQ(args[0].toString(), QString::fromUtf8(c.folder));
        EXPECT_EQ(args[1].value<FolderEntry>(), c.how);
    }
}

TEST(BrowseSession, ChangesAreAnnouncedOnceAndOnlyWhenSomethingChanged) {
    BrowseSession session;
    QSignalSpy walk(&session, &BrowseSession::walkChanged);
    QSignalSpy page(&session, &BrowseSession::gridPageChanged);
    // The walk starts as not running and the page at 0, so true, true, false gives two signals,
    // and 40, 40, 0 gives two as well. The repeated value in the middle is silent.
    session.setWalkRunning(true);
    session.setWalkRunning(true);
    session.setWalkRunning(false);
    session.setGridPage(40);
    session.setGridPage(40);
    session.setGridPage(0);
    // The sizes are asserted, not just expected, because the lines below index into the spies.
    ASSERT_EQ(walk.size(), 2);
    EXPECT_TRUE(walk[0][0].toBool());
    EXPECT_FALSE(walk[1][0].toBool());
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[0][0].toInt(), 40);
    EXPECT_EQ(page[1][0].toInt(), 0);
    session.setFullPathListMode(true);
    session.setFileSelected(true);
    session.setImageSelected(true);
    EXPECT_TRUE(session.FullPathListMode() && session.FileSelected() && session.ImageSelected());
}

TEST(BrowseSession, AFreshOwnerStartsEmptyAndHandsBackWhenItEnds) {
    // Puts recognisable values into the owner that is there already, so that the checks can tell
    // its state from that of the fresh one, and can find it untouched afterwards.
    Session().IniData.CacheMaxIndex = 7;
    Session().CacheTable[3].SourceDir = QStringLiteral("/kept/");
    Session().setFullPathListMode(true);
    BrowseSession* before = &Session();
    {
        // Construction alone makes this object the one that Session(), IniData() and CacheTable()
        // reach; the end of the block gives the place back.
        BrowseSession fresh;
        EXPECT_EQ(&Session(), &fresh);
        EXPECT_EQ(IniData().CacheMaxIndex, 0);
        EXPECT_EQ(CacheTable().size(), static_cast<size_t>(CacheTableRows));
        EXPECT_TRUE(CacheTable()[3].SourceDir.isEmpty());
        EXPECT_FALSE(Session().FullPathListMode());
        EXPECT_FALSE(Session().walkRunning());
    }
    EXPECT_EQ(&Session(), before);
    EXPECT_EQ(IniData().CacheMaxIndex, 7);
    EXPECT_EQ(CacheTable()[3].SourceDir, QStringLiteral("/kept/"));
}

// Owners that end out of the order they were made in: the process's owner is always one that
// is still alive, never one that has ended.
TEST(BrowseSession, OwnersThatEndOutOfOrderLeaveALiveOwner) {
    BrowseSession* program = &Session();
    auto first = std::make_unique<BrowseSession>();
    auto second = std::make_unique<BrowseSession>();
    EXPECT_EQ(&Session(), second.get());
    // Ending an owner that is not the current one must not change what Session() returns.
    first.reset();
    EXPECT_EQ(&Session(), second.get());
    // second took over from first, which is gone by now, so the hand-back has to go past it to
    // program.
    second.reset();
    EXPECT_EQ(&Session(), program);

    auto a = std::make_unique<BrowseSession>();
    auto b = std::make_unique<BrowseSession>();
    auto c = std::make_unique<BrowseSession>();
    // b stands between a and c. When c ends later, the place must go to a, the nearest earlier
    // owner still alive, and not to b.
    b.reset();
    EXPECT_EQ(&Session(), c.get());
    c.reset();
    EXPECT_EQ(&Session(), a.get());
    a.reset();
    EXPECT_EQ(&Session(), program);
}
