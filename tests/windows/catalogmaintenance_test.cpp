// Clearing and optimising the catalog on fixture folders.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/catalogstamps.h"
#include "lmv/windows/catalogmaintenance.h"
#include "platform/shell/hooks.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Gives each test an emptied index, a catalog folder and cleared scripts. An image's name is its
// folder's prefix, then the picture's file name, then ".cch": 1000a.jpg.cch is a.jpg of the folder
// with prefix 1000. Folder paths end in "/", so names are appended directly.
class Catalog : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        // The table is shared by the whole process, so entries of an earlier test or case would
        // otherwise still count here.
        std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
        catalog = test::makeDir(QStringLiteral("catalog")) + u'/';
        IniData().CachePath = catalog;
        IniData().CurrentDirectory = test::makeDir(QStringLiteral("current")) + u'/';
        CacheTableInit();
        // The reset before every test does not cover the tests that call SetUp() again for each
        // case; without these calls the boxes of one case would be counted in the next.
        test::boxes().clear();
        test::shellUi().clear();
    }

    static QStringList namesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
    }
    void image(const QString& name) { test::writeFile(catalog + name, "cch"); }

    // Three folders: A (prefix 1000) and B (prefix 10000) exist, C (prefix 20000) is gone.
    // Entry 0 is the placeholder an emptied index leaves; entry 4 was never filled.
    void indexOfThreeFolders() {
        a = test::makeDir(QStringLiteral("A")) + u'/';
        b = test::makeDir(QStringLiteral("B")) + u'/';
        c = test::root() + QStringLiteral("/C-gone/");
        test::writeFile(a + QStringLiteral("a.jpg"), "x");
        test::writeFile(b + QStringLiteral("x.jpg"), "x");
        CacheTable()[1] = {a, QStringLiteral("1000"), 0};
        CacheTable()[2] = {b, QStringLiteral("10000"), 0};
        CacheTable()[3] = {c, QStringLiteral("20000"), 0};
        CacheTable()[4] = {QString(), QStringLiteral("0004"), 0};
        IniData().CacheMaxIndex = 4;
        IniData().CachePrefix = 20000;
        // The last two names are the odd ones: 0004w carries the prefix of the entry without a
        // folder, and 9999q a prefix that no entry has. Optimising keeps both, since no folder can
        // tell whether their pictures are gone; clearing takes both.
        for (const char* n : {"1000a.jpg.cch", "1000gone.jpg.cch", "10000x.jpg.cch",
                              "10000y.jpg.cch", "20000z.jpg.cch", "0004w.jpg.cch", "9999q.cch"})
            image(QLatin1String(n));
        // Neither this file nor the folder below, despite its .cch name, is a catalog image, so
        // both must outlive optimising and clearing. With the seven images they make nine names in
        // the catalog.
        test::writeFile(catalog + QStringLiteral("notes.txt"), "keep");
        QDir().mkpath(catalog + QStringLiteral("1000sub.cch"));
    }

    QString catalog, a, b, c;
};

} // namespace

TEST_F(Catalog, ImagesAreTheRegularCchFilesDirectlyInTheFolder) {
    image(QStringLiteral("0001a.jpg.cch"));
    // The extension is matched without regard to case, and the name is returned as it is spelt on
    // the disk.
    image(QStringLiteral("0001b.JPG.CCH"));
    test::writeFile(catalog + QStringLiteral("deeper/0001c.cch"), "x");
    test::writeFile(catalog + QStringLiteral("0001d.jpg"), "x");
    // The link leads to a real image in the same folder, yet it must not be listed itself.
    QFile::link(catalog + QStringLiteral("0001a.jpg.cch"), catalog + QStringLiteral("link.cch"));
    EXPECT_EQ(CatalogImageNames(catalog),
              QStringList({QStringLiteral("0001a.jpg.cch"), QStringLiteral("0001b.JPG.CCH")}));
    // A missing folder must be told apart from an empty one, which would give an empty list. An
    // exception of another type is not caught here and fails the test as well.
    try {
        CatalogImageNames(test::root() + QStringLiteral("/none/"));
        ADD_FAILURE() << "a missing folder must throw";
    } catch (const RtError& e) {
        EXPECT_EQ(e.number, err::PathNotFound);
    }
}

TEST_F(Catalog, OptimiseKeepsEachImageWithItsOwnPrefix) {
    indexOfThreeFolders();
    // Stamps for one image that stays (a.jpg) and two that go, so the checks at the end show that
    // only the stamps of removed images are dropped.
    for (const char* n : {"a.jpg", "gone.jpg"})
        CatalogStampSet(QStringLiteral("1000"), QLatin1String(n), {1, 2, 3});
    CatalogStampSet(QStringLiteral("10000"), QStringLiteral("y.jpg"), {1, 2, 3});
    ASSERT_TRUE(CacheOptimize(nullptr));
    // 1000gone (picture gone), 10000y (picture gone) and 20000z (folder gone) went. 10000x
    // stays: it belongs to 10000, whose folder holds x.jpg (A holds no 0x.jpg).
    EXPECT_EQ(namesIn(catalog),
              QStringList({QStringLiteral("0004w.jpg.cch"), QStringLiteral("10000x.jpg.cch"),
                           QStringLiteral("1000a.jpg.cch"), QStringLiteral("1000sub.cch"),
                           QStringLiteral("9999q.cch"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(CacheTable()[1].DeleteFlg, 0);
    EXPECT_EQ(CacheTable()[2].DeleteFlg, 0);
    EXPECT_EQ(CacheTable()[3].DeleteFlg, 1);
    EXPECT_EQ(CacheTable()[0].DeleteFlg, 1); // the placeholder is passed over
    EXPECT_EQ(IniData().CachePrefix, 10000); // the highest prefix whose folder exists
    EXPECT_TRUE(test::boxes().shown().empty());
    // The index forgets the pictures of the images that went.
    EXPECT_TRUE(CatalogStamp(QStringLiteral("1000"), QStringLiteral("a.jpg")).has_value());
    EXPECT_FALSE(CatalogStamp(QStringLiteral("1000"), QStringLiteral("gone.jpg")).has_value());
    EXPECT_FALSE(CatalogStamp(QStringLiteral("10000"), QStringLiteral("y.jpg")).has_value());
}

// The counterpart of the test above, with the same file name 10000x.jpg.cch. There 10000 is in the
// index and the longer prefix wins; here only 1000 is known, so the rest of the name, 0x.jpg, is
// looked up in A.
TEST_F(Catalog, APrefixTakesTheImagesOfALongerOneThatIsNotInTheIndex) {
    a = test::makeDir(QStringLiteral("A")) + u'/';
    test::writeFile(a + QStringLiteral("0x.jpg"), "x");
    CacheTable()[1] = {a, QStringLiteral("1000"), 0};
    IniData().CacheMaxIndex = 1;
    image(QStringLiteral("10000x.jpg.cch")); // 1000 + "0x.jpg", a picture that exists
    image(QStringLiteral("10000y.jpg.cch")); // 1000 + "0y.jpg", gone
    ASSERT_TRUE(CacheOptimize(nullptr));
    EXPECT_EQ(namesIn(catalog), QStringList{QStringLiteral("10000x.jpg.cch")});
    EXPECT_EQ(IniData().CachePrefix, 1000);
}

// With no entry in use, no image can be matched to a folder. That must not count as "picture
// gone", or one run after emptying the index would wipe the catalog.
TEST_F(Catalog, OptimiseAfterTheIndexWasEmptiedKeepsEveryImage) {
    image(QStringLiteral("0001a.jpg.cch"));
    IniData().CachePrefix = 0;
    ASSERT_TRUE(CacheOptimize(nullptr));
    EXPECT_EQ(namesIn(catalog), QStringList{QStringLiteral("0001a.jpg.cch")});
    EXPECT_EQ(IniData().CachePrefix, 0);
}

TEST_F(Catalog, AnOptimiseErrorAsksAbortRetryIgnore) {
    struct Case {
        std::vector<int> answers;
        bool completed;
        int boxes;
    };
    // Retry meets the same missing folder again, so that case needs a second answer and shows two
    // boxes. Ignore counts as completed although the folder was never listed.
    const Case cases[] = {
        {{ui::vbAbort}, false, 1},
        {{ui::vbRetry, ui::vbAbort}, false, 2},
        {{ui::vbIgnore}, true, 1},
    };
    for (const Case& k : cases) {
        // Google Test calls SetUp() once per test, while the cases share one fixture object; each
        // needs the flags, the prefix and the recorded boxes back at their start.
        SetUp();
        indexOfThreeFolders();
        // Set after the index is built, so the fixture files are in place and only the code under
        // test sees the missing folder.
        IniData().CachePath = test::root() + QStringLiteral("/no-catalog/"); // cannot be listed
        for (int answer : k.answers)
            test::boxes().answer(answer);
        EXPECT_EQ(CacheOptimize(nullptr), k.completed);
        // An ASSERT, because the next lines read the first box and must not run on an empty
        // record.
        ASSERT_EQ(test::boxes().shown().size(), size_t(k.boxes));
        EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(err::PathNotFound));
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbAbortRetryIgnore | ui::vbExclamation);
        // Abort leaves the prefix as it was; Ignore goes on with the entries.
        EXPECT_EQ(IniData().CachePrefix, k.completed ? 10000 : 20000);
        EXPECT_EQ(CacheTable()[3].DeleteFlg, k.completed ? 1 : 0);
        // The busy pointer must be gone whichever way the run ended, aborted or completed.
        EXPECT_FALSE(ui::busyPointerShown());
    }
}

// Unlike optimising, clearing does not ask whether a picture still exists: 1000a and 10000x go
// too, as do the images whose prefix leads to no folder.
TEST_F(Catalog, ClearTakesOnlyTheCatalogImagesAndEmptiesTheIndex) {
    indexOfThreeFolders();
    ASSERT_TRUE(CacheDirClear(nullptr));
    EXPECT_EQ(namesIn(catalog),
              QStringList({QStringLiteral("1000sub.cch"), QStringLiteral("notes.txt")}));
    EXPECT_TRUE(QFileInfo(catalog).isDir());
    EXPECT_EQ(IniData().CacheMaxIndex, 0);
    EXPECT_EQ(IniData().CachePrefix, 0);
    // Entry 0 stays behind, marked as deleted: the placeholder that optimising passes over.
    EXPECT_EQ(CacheTable()[0].DeleteFlg, 1);
    // To the trash, without a question per image.
    EXPECT_TRUE(QFileInfo::exists(test::home() +
                                  QStringLiteral("/.local/share/Trash/files/1000a.jpg.cch")));
    EXPECT_EQ(test::shellUi().count(shell::ScriptedShellUi::Asked::ConfirmDelete), 0);
    EXPECT_TRUE(test::boxes().shown().empty());
}

// The catalog may share its folder with other files, so clearing has to pick out the images one by
// one and must never remove the folder as a whole.
TEST_F(Catalog, ClearInTheHomeFolderLeavesTheHomeFolderAndItsOtherFiles) {
    IniData().CachePath = test::home() + u'/';
    test::writeFile(test::home() + QStringLiteral("/0001a.jpg.cch"), "x");
    test::writeFile(test::home() + QStringLiteral("/letter.txt"), "x");
    CacheTable()[1] = {QStringLiteral("/x/"), QStringLiteral("0001"), 0};
    IniData().CacheMaxIndex = 1;
    ASSERT_TRUE(CacheDirClear(nullptr));
    EXPECT_FALSE(QFileInfo::exists(test::home() + QStringLiteral("/0001a.jpg.cch")));
    EXPECT_TRUE(QFileInfo::exists(test::home() + QStringLiteral("/letter.txt")));
    EXPECT_TRUE(QFileInfo(test::home() + QStringLiteral("/.config")).isDir());
    EXPECT_EQ(IniData().CacheMaxIndex, 0);
}

TEST_F(Catalog, ClearRefusesAnEmptyOrRelativeFolderAndKeepsTheIndex) {
    // QDir takes an empty path as the working folder and resolves a relative one against it, so
    // clearing either could reach files that have nothing to do with the catalog.
    for (const QString& path : {QString(), QStringLiteral("Cache/")}) {
        SetUp();
        indexOfThreeFolders();
        IniData().CachePath = path;
        EXPECT_FALSE(CacheDirClear(nullptr));
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
        EXPECT_EQ(IniData().CacheMaxIndex, 4);
        // All seven images, notes.txt and the folder 1000sub.cch are still there.
        EXPECT_EQ(namesIn(catalog).size(), 9);
    }
}

TEST_F(Catalog, AnImageThatStaysKeepsTheIndex) {
    indexOfThreeFolders();
    // One image cannot go to the trash, and it is not to be deleted for good.
    shell::EngineHooks hooks;
    // Fails for a single image and hands the others to the real trash, so the run ends with part
    // of the catalog gone.
    hooks.trash = [](const QString& path, QString& reason) {
        if (path.endsWith(QLatin1String("10000x.jpg.cch"))) {
            reason = QStringLiteral("no trash here");
            return false;
        }
        return QFile::moveToTrash(path);
    };
    test::installTestSeams([&](Seams& seams) { seams.engineHooks = hooks; });
    // No to deleting for good leaves 10000x.jpg.cch in place and makes the clear return false.
    test::shellUi().answerDeleteForGood(false);
    EXPECT_FALSE(CacheDirClear(nullptr));
    EXPECT_TRUE(QFileInfo::exists(catalog + QStringLiteral("10000x.jpg.cch")));
    // The image that stayed names its folder only by the prefix 10000, which means nothing without
    // the index. So the index is kept whole, even for the images that did go.
    EXPECT_EQ(IniData().CacheMaxIndex, 4);
    EXPECT_EQ(IniData().CachePrefix, 20000);
}

// An absolute path that does not exist is no error here, unlike the refused paths above: there is
// nothing to delete, so the index is emptied and the call succeeds. Clearing must not create the
// folder either.
TEST_F(Catalog, ClearOfAMissingFolderEmptiesTheIndex) {
    indexOfThreeFolders();
    IniData().CachePath = test::root() + QStringLiteral("/never-made/");
    EXPECT_TRUE(CacheDirClear(nullptr));
    EXPECT_EQ(IniData().CacheMaxIndex, 0);
    EXPECT_FALSE(QFileInfo::exists(IniData().CachePath));
}
