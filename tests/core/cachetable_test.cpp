/*
 * Checks the catalog index, which gives each source folder a numeric prefix for its catalog images
 * and is kept in LMV.CTB. CacheTableLoad fills the table from the file, CacheTableAdd and
 * CachePrefixOf make entries with new prefixes, and CacheTableSave writes back those that are not
 * dropped. These calls share the table and the counters of the current session, reached through
 * CacheTable() and IniData(), so the state has to be reset between tests and between the cases of
 * a loop. CacheMaxIndex is the index of the last entry and not a count: -1 stands for an empty
 * table.
 */
#include "common/rterror.h"
#include "common/textfile.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/catalogstamps.h"
#include "tests/support/ramdisk.h"
#include "tests/support/testroot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Starts each test with no LMV.CTB file, a blank table and a catalog folder of its own. After
// SetUp, CacheMaxIndex is 0 and entry 0 is blank, which is why the first folder added gets index
// 1.
class CatalogIndex : public ::testing::Test {
protected:
    // The loops below also call this directly for each case, so it has to undo whatever the case
    // before left in the table, in the counters and on disk.
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        QFile::remove(ctbPath());
        // Blanks all rows, not just those up to CacheMaxIndex, so that no folder of a longer
        // earlier case can turn up again.
        std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
        IniData().CachePath = test::makeDir(QStringLiteral("catalog")) + u'/';
        CacheTableInit();
    }
    static QString ctbPath() { return DataFilePath(QStringLiteral("LMV.CTB")); }
    static void writeCtb(const QByteArray& bytes) { test::writeFile(ctbPath(), bytes); }
    static void touchImage(const QString& name) {
        test::writeFile(IniData().CachePath + name, "x");
    }
    // The upper bound is inclusive, and a CacheMaxIndex of -1 gives an empty list.
    static QStringList loadedFolders() {
        QStringList out;
        for (int i = 0; i <= IniData().CacheMaxIndex; ++i)
            out << CacheTable()[static_cast<size_t>(i)].SourceDir;
        return out;
    }
};

} // namespace

// Each text is loaded and saved again at once, so one case covers both directions. CachePrefix
// ends as the larger of its old value and the highest prefix loaded, whatever the order of the
// lines: 0004 followed by 0003 gives 4, while 50 stays 50 when the file holds only 0003.
TEST_F(CatalogIndex, LoadAndSaveTable) {
    const struct {
        const char* name;
        QByteArray file;
        qint16 prefixBefore; // CachePrefix from LMV.INI
        QStringList folders; // SourceDir of entries 0 to CacheMaxIndex
        qint16 prefixAfter;
        QStringList saved; // the lines written back
        int badLine;       // the first line the warning names; 0 for none
    } cases[] = {
        {"live entries",
         "/a/,0001, 0 \r\n/b/,0002, 0 \r\n",
         0,
         {"/a/", "/b/"},
         2,
         {"/a/,0001, 0 ", "/b/,0002, 0 "},
         0},
        {"dropped entry is read but not written",
         "/a/,0001, 1 \r\n/b/,0002, 0 \r\n",
         0,
         {"/a/", "/b/"},
         2,
         {"/b/,0002, 0 "},
         0},
        {"five-digit prefix", "/a/,12345, 0 \r\n", 0, {"/a/"}, 12345, {"/a/,12345, 0 "}, 0},
        {"commas in the folder",
         "/x,y,z/,0007, 0 \r\n/w/,0008, 0 ",
         0,
         {"/x,y,z/", "/w/"},
         8,
         {"/x,y,z/,0007, 0 ", "/w/,0008, 0 "},
         0},
        {"lines ended by LF alone, last without an end",
         "/a/,0004, 0 \n/b/,0003, 0 ",
         0,
         {"/a/", "/b/"},
         4,
         {"/a/,0004, 0 ", "/b/,0003, 0 "},
         0},
        {"empty file", "", 5, {}, 5, {}, 0},
        {"line without prefix and flag is passed over and named",
         "/a/\r\n/b/,0003, 0 \r\n",
         0,
         {"/b/"},
         3,
         {"/b/,0003, 0 "},
         1},
        {"empty lines are passed over silently",
         "\r\n/a/,0001, 0 \r\n\r\n",
         0,
         {"/a/"},
         1,
         {"/a/,0001, 0 "},
         0},
        {"a higher CachePrefix stays", "/a/,0003, 0 \r\n", 50, {"/a/"}, 50, {"/a/,0003, 0 "}, 0},
        {"a bad flag costs only its own line",
         "/a/,0001, 0 \r\n/b/,0002, 99999 \r\n/c/,0003, 0 \r\n/d/,0004, 0 \r\n",
         0,
         {"/a/", "/c/", "/d/"},
         4,
         {"/a/,0001, 0 ", "/c/,0003, 0 ", "/d/,0004, 0 "},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        IniData().CachePrefix = c.prefixBefore;
        writeCtb(c.file);
        const std::optional<QString> warning = CacheTableLoad();
        EXPECT_EQ(loadedFolders(), c.folders);
        // An empty file thus gives -1, unlike a missing one, which leaves the counter alone.
        EXPECT_EQ(IniData().CacheMaxIndex, c.folders.size() - 1);
        EXPECT_EQ(IniData().CachePrefix, c.prefixAfter);
        EXPECT_EQ(warning.has_value(), c.badLine != 0);
        if (warning) {
            EXPECT_TRUE(warning->startsWith(QStringLiteral("LMV.CTB の %1 行目").arg(c.badLine)))
                << warning->toStdString();
            EXPECT_TRUE(warning->contains(ctbPath()));
        }
        ASSERT_TRUE(CacheTableSave());
        EXPECT_EQ(readTextLines(ctbPath()).lines, c.saved);
        // Counts the raw line ends, because the case read with LF alone must also be written with
        // CR LF, and the last line must get its end too.
        EXPECT_EQ(test::readFile(ctbPath()).count("\r\n"), c.saved.size());
    }
}

// The folder holds the same comma that separates the fields, so its entry is found again only if
// the prefix and the flag are taken from the end of the line.
TEST_F(CatalogIndex, CommaFolderFindsItsEntryAgainAfterARestart) {
    const QString folder = QStringLiteral("/photos/2024,summer/");
    const int index = CacheTableAdd(folder);
    ASSERT_EQ(index, 1); // first run: entry 0 is the empty one
    const QString prefix = CacheTable()[1].Prefix;
    ASSERT_TRUE(CacheTableSave());

    // Blanking the table stands for the restart: whatever is found afterwards must have come from
    // the file.
    std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
    CacheTableInit();
    EXPECT_EQ(CacheTableLoad(), std::nullopt);
    // The index may differ from the 1 of the first run, since the blank entry 0 is not written.
    // What has to stay the same is the prefix, because the names of the catalog images begin with
    // it.
    const int found = CacheTableFind(folder);
    ASSERT_GE(found, 0);
    EXPECT_EQ(CacheTable()[static_cast<size_t>(found)].Prefix, prefix);
}

// Having no LMV.CTB is not an error: the load returns no warning and leaves both counters as they
// were.
TEST_F(CatalogIndex, MissingFileKeepsTheCountersSilently) {
    IniData().CacheMaxIndex = 7;
    IniData().CachePrefix = 9;
    EXPECT_EQ(CacheTableLoad(), std::nullopt);
    EXPECT_EQ(IniData().CacheMaxIndex, 7);
    EXPECT_EQ(IniData().CachePrefix, 9);
}

TEST_F(CatalogIndex, AFileThatCannotBeReadIsToldAndKeepsTheCounters) {
    IniData().CacheMaxIndex = 7;
    IniData().CachePrefix = 9;
    // Something is there but cannot be read as a file, so a warning is due. The counters must
    // stay, just as they do when the file is missing.
    ASSERT_TRUE(QDir().mkpath(ctbPath())); // a folder where the file should be
    const std::optional<QString> warning = CacheTableLoad();
    ASSERT_TRUE(warning.has_value());
    EXPECT_FALSE(warning->isEmpty());
    EXPECT_EQ(IniData().CacheMaxIndex, 7);
    EXPECT_EQ(IniData().CachePrefix, 9);
}

TEST_F(CatalogIndex, MoreLinesThanTheTableHoldsReadsTheFirstAndAddsNoMore) {
    QByteArray file;
    // Writes 14 lines more than there are rows. Line i goes to row i - 1, so the last row,
    // CacheTableRows - 1, gets /f9991/.
    for (int i = 1; i <= CacheTableRows + 14; ++i)
        file += "/f" + QByteArray::number(i) + "/," + CachePrefixText(i).toLatin1() + ", 0 \r\n";
    writeCtb(file);
    EXPECT_EQ(CacheTableLoad(), std::nullopt);
    EXPECT_EQ(IniData().CacheMaxIndex, CacheTableRows - 1);
    EXPECT_EQ(CacheTable()[CacheTableRows - 1].SourceDir, QStringLiteral("/f9991/"));
    EXPECT_EQ(CacheTableFind(QStringLiteral("/f9992/")), -1);
    // The prefixes of the lines that found no row do not count: the last one read was 9991.
    EXPECT_EQ(IniData().CachePrefix, 9991);

    // The table is full: no entry is made and nothing changes.
    EXPECT_EQ(CacheTableAdd(QStringLiteral("/new/")), -1);
    // The second argument asks for a new entry when the folder has none; with the table full the
    // answer is an empty prefix.
    EXPECT_EQ(CachePrefixOf(QStringLiteral("/new/"), true), QString());
    EXPECT_EQ(IniData().CacheMaxIndex, CacheTableRows - 1);
    EXPECT_EQ(IniData().CachePrefix, 9991);
    ASSERT_TRUE(CacheTableSave());
    EXPECT_EQ(readTextLines(ctbPath()).lines.size(), CacheTableRows);
}

// CachePrefix holds the last number given out, and the search for a free one starts just above it.
// Numbers at the start of a .cch file in the catalog folder are skipped: from 0, with images of
// 0001, 0002 and 0004, the result is 0003. The counter is a qint16, so 32767 is the last number
// there can be.
TEST_F(CatalogIndex, NewEntryTakesTheNextFreePrefix) {
    const struct {
        const char* name;
        // These two values go into the counters unchecked, as LMV.INI could supply them. -5 is
        // treated like an empty table and gives index 0, while 20000 lies past the last row and
        // gives no entry.
        qint16 maxIndex;
        qint16 prefix;
        QStringList images; // files in the catalog folder
        int index;          // the new entry's index, -1 when none can be made
        const char* text;   // its prefix
    } cases[] = {
        {"first run", 0, 0, {}, 1, "0001"},
        {"after an empty LMV.CTB", -1, 0, {}, 0, "0001"},
        {"images of the next numbers exist",
         3,
         0,
         {"0001a.jpg.cch", "0002b.jpg.cch", "0004c.jpg.cch"},
         4,
         "0003"},
        {"files that are no catalog images do not count", 0, 3, {"0004notes.txt"}, 1, "0004"},
        {"five digits", 0, 12344, {"12345p.jpg.cch"}, 1, "12346"},
        {"last number left", 0, 32766, {}, 1, "32767"},
        {"no number left", 0, 32767, {}, -1, ""},
        {"every number left is taken", 0, 32765, {"32766a.cch", "32767b.cch"}, -1, ""},
        {"CacheMaxIndex below -1 from LMV.INI", -5, 0, {}, 0, "0001"},
        {"CacheMaxIndex past the table from LMV.INI", 20000, 0, {}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also needed for the files on disk: the case that expects 0004 would skip that number if
        // 0004c.jpg.cch of the case before it were still there.
        SetUp();
        for (const QString& image : c.images)
            touchImage(image);
        IniData().CacheMaxIndex = c.maxIndex;
        IniData().CachePrefix = c.prefix;
        const int index = CacheTableAdd(QStringLiteral("/pics/"));
        EXPECT_EQ(index, c.index);
        // A failed add must leave both counters as they were, even after it has tried 32766 and
        // 32767 and found them taken.
        if (index < 0) {
            EXPECT_EQ(IniData().CacheMaxIndex, c.maxIndex);
            EXPECT_EQ(IniData().CachePrefix, c.prefix);
            continue;
        }
        const CacheEntry& e = CacheTable()[static_cast<size_t>(index)];
        EXPECT_EQ(e.SourceDir, QStringLiteral("/pics/"));
        EXPECT_EQ(e.Prefix, QLatin1String(c.text));
        EXPECT_EQ(e.DeleteFlg, 0);
        EXPECT_EQ(IniData().CacheMaxIndex, index);
        // Skipped numbers are passed for good: from 12344, with 12345 taken by an image, the
        // counter ends at 12346.
        EXPECT_EQ(IniData().CachePrefix, e.Prefix.toInt());
    }
}

TEST_F(CatalogIndex, LoadedPrefixesAndExistingImagesAreNeverHandedOutAgain) {
    // LMV.INI lost its CachePrefix, the index holds 0001 to 0003, and the catalog folder
    // still holds images of 0004 from a run that ended without saving the index.
    writeCtb("/a/,0001, 0 \r\n/b/,0003, 0 \r\n/c/,0002, 0 \r\n");
    touchImage(QStringLiteral("0004beach.jpg.cch"));
    IniData().CachePrefix = 0;
    // The load lifts CachePrefix from 0 to 3, the highest prefix in the file although it is not on
    // the last line.
    EXPECT_EQ(CacheTableLoad(), std::nullopt);
    const int index = CacheTableAdd(QStringLiteral("/d/"));
    // The three loaded entries fill rows 0 to 2, with no blank one before them, so the new folder
    // gets row 3. Its number is 0005, as 0004 belongs to the beach image.
    ASSERT_EQ(index, 3);
    EXPECT_EQ(CacheTable()[3].Prefix, QStringLiteral("0005"));
    // A second new folder goes on from there.
    EXPECT_EQ(CacheTable()[static_cast<size_t>(CacheTableAdd(QStringLiteral("/e/")))].Prefix,
              QStringLiteral("0006"));
}

TEST_F(CatalogIndex, FindIsExactAndSeesDroppedEntries) {
    // Sets the end of the search: row 4 is filled below but lies past it, so /beyond/ must not be
    // found.
    IniData().CacheMaxIndex = 3;
    CacheTable()[0] = {QStringLiteral("/a/"), QStringLiteral("0001"), 1};
    CacheTable()[1] = {QStringLiteral("/b/"), QStringLiteral("0002"), 0};
    CacheTable()[2] = {QStringLiteral("/a/"), QStringLiteral("0003"), 0};
    CacheTable()[4] = {QStringLiteral("/beyond/"), QStringLiteral("0009"), 0};
    // The first match wins, even though row 0 is dropped and row 2 holds the same folder with a
    // live entry.
    EXPECT_EQ(CacheTableFind(QStringLiteral("/a/")), 0);
    EXPECT_EQ(CacheTableFind(QStringLiteral("/b/")), 1);
    EXPECT_EQ(CacheTableFind(QStringLiteral("/B/")), -1);
    EXPECT_EQ(CacheTableFind(QStringLiteral("/b")), -1);
    EXPECT_EQ(CacheTableFind(QStringLiteral("/beyond/")), -1);
    // With -1 no row is looked at, although row 0 still holds /a/.
    IniData().CacheMaxIndex = -1;
    EXPECT_EQ(CacheTableFind(QStringLiteral("/a/")), -1);
}

TEST_F(CatalogIndex, ImageNamesAndPrefixTexts) {
    IniData().CachePath = QStringLiteral("/data/cat/");
    EXPECT_EQ(CacheImageName(QStringLiteral("0012"), QStringLiteral("beach.jpg")),
              QStringLiteral("/data/cat/0012beach.jpg.cch"));
    // Four digits are the least, not the most: 12345 keeps all five. A minus sign comes on top of
    // the four, so -4 becomes -0004.
    EXPECT_EQ(CachePrefixText(1), QStringLiteral("0001"));
    EXPECT_EQ(CachePrefixText(9999), QStringLiteral("9999"));
    EXPECT_EQ(CachePrefixText(12345), QStringLiteral("12345"));
    EXPECT_EQ(CachePrefixText(-4), QStringLiteral("-0004"));
}

TEST_F(CatalogIndex, MakeCacheDirCreatesEveryLevelOrSwitchesTheCatalogOff) {
    const QString base = test::makeDir(QStringLiteral("makedir"));
    // Three levels are missing below base, and one call has to make them all.
    IniData().CachePath = base + QStringLiteral("/one/two/Cache/");
    EXPECT_EQ(MakeCacheDir(), std::nullopt);
    EXPECT_TRUE(QDir(IniData().CachePath).exists());
    EXPECT_TRUE(IniData().CacheMode);
    EXPECT_EQ(MakeCacheDir(), std::nullopt); // all there: no error
}

// The box names the catalog folder and the level of it that is at fault, once.
TEST_F(CatalogIndex, ACatalogFolderThatCannotBeMadeIsNamedWithWhatIsWrong) {
    const QString base = test::makeDir(QStringLiteral("makedir-bad"));
    test::writeFile(base + QStringLiteral("/file"), "x");
    test::RamDisk disk(QStringLiteral("makedir-readonly"), 64 * 1024);
    ASSERT_TRUE(disk.mounted());
    // Has to come before the loop, since the third case expects the disk to refuse a new folder.
    ASSERT_TRUE(disk.setReadOnly(true));
    // The cause names the level that is at fault and not the whole path: for /file/sub/Cache/ that
    // is /file, a plain file where a folder is needed. The last case fails on its form alone,
    // because it does not start with a slash.
    const struct {
        QString cachePath;
        QString cause;
    } cases[] = {
        {base + QStringLiteral("/file/sub/Cache/"),
         base + QStringLiteral("/file はフォルダーではありません。")},
        {base + QStringLiteral("/file/"),
         base + QStringLiteral("/file はフォルダーではありません。")},
        {disk.path() + QStringLiteral("/Cache/"),
         disk.path() + QStringLiteral(" は読み取り専用のディスクにあります。")},
        {QStringLiteral("Cache/"), QStringLiteral("/ で始まるフルパスではありません。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cachePath.toStdString());
        // Each failure switches CacheMode off, so it is set again here; without this the last
        // check would pass on the result of the case before.
        IniData().CacheMode = true;
        IniData().CachePath = c.cachePath;
        // The parts of the message are separated by a single CR, and the path appears as it was
        // set, with its closing slash.
        EXPECT_EQ(MakeCacheDir(), QStringLiteral("カタログフォルダーを作成できません。\r") +
                                      c.cachePath + u'\r' + c.cause +
                                      QStringLiteral("\rカタログを使わずに表示します。"));
        EXPECT_FALSE(IniData().CacheMode);
    }
}

// The index keeps one entry to a line, so a folder name with CR or LF in it would break its entry
// in two. CachePrefixOf therefore answers with an empty prefix and makes no entry.
TEST_F(CatalogIndex, AFolderHoldingALineEndGetsNoEntry) {
    for (const char* folder : {"/w/nl\ndir/", "/w/cr\rdir/", "/w/crlf\r\ndir/"}) {
        // Starts as true so that the check below shows the call itself setting it to false.
        bool added = true;
        EXPECT_TRUE(CachePrefixOf(QString::fromUtf8(folder), true, &added).isEmpty()) << folder;
        EXPECT_FALSE(added) << folder;
    }
    EXPECT_EQ(IniData().CacheMaxIndex, 0);
    EXPECT_EQ(IniData().CachePrefix, 0);
    // The refused folders used up neither a row nor a number, so this one gets the first prefix.
    EXPECT_EQ(CachePrefixOf(QStringLiteral("/w/plain/"), true), QStringLiteral("0001"));
    ASSERT_TRUE(CacheTableSave());
    EXPECT_EQ(test::readFile(ctbPath()), QByteArray("/w/plain/,0001, 0 \r\n"));
}

// The pictures that catalog images were made from stand in one line after the entries, in a
// form that a version that knows no stamps reads as an entry no folder ever matches; a file
// such a version wrote, with entries after that line, is read whole.
TEST_F(CatalogIndex, CatalogStampsStandInOneLineAfterTheEntries) {
    IniData().CacheMaxIndex = 1;
    CacheTable()[0] = {QStringLiteral("/a/"), QStringLiteral("0001"), 0};
    CacheTable()[1] = {QStringLiteral("/b/"), QStringLiteral("0002"), 1}; // dropped
    // Of the four stamps set here only the first two are written. 0002 belongs to the dropped
    // entry, and 0009 to no entry at all.
    CatalogStampSet(QStringLiteral("0001"), QStringLiteral("x, y.jpg"), {12, 1000000000, 250});
    CatalogStampSet(QStringLiteral("0001"), QStringLiteral("z.png"), {});
    CatalogStampSet(QStringLiteral("0002"), QStringLiteral("gone.jpg"), {1, 2, 3});
    CatalogStampSet(QStringLiteral("0009"), QStringLiteral("none.jpg"), {1, 2, 3});
    ASSERT_TRUE(CacheTableSave());
    // Each stamp is written as prefix, name, first number, then the second and third joined by a
    // point, with the third filled up to nine digits: 250 becomes 000000250. A slash separates the
    // parts, as a file name cannot hold one, while the comma in "x, y.jpg" does no harm. An empty
    // stamp is written as -1 and 0.000000000. The line ends with * and 0 where an entry has its
    // prefix and flag.
    EXPECT_EQ(test::readFile(ctbPath()),
              QByteArray("/a/,0001, 0 \r\n"
                         "*/0001/x, y.jpg/12/1000000000.000000250/0001/z.png/-1/0.000000000,*, 0 "
                         "\r\n"));

    // Read back, with an entry after the line (an older version appends new entries there).
    const QByteArray written = test::readFile(ctbPath());
    // Deletes LMV.CTB, which is why its bytes were read into written first.
    SetUp();
    writeCtb(written + "/c/,0003, 0 \r\n");
    EXPECT_EQ(CacheTableLoad(), std::nullopt);
    // The line of stamps takes no row, so /c/ follows directly after /a/.
    EXPECT_EQ(loadedFolders(), QStringList({"/a/", "/c/"}));
    EXPECT_EQ(CatalogStamp(QStringLiteral("0001"), QStringLiteral("x, y.jpg")),
              PictureStamp({12, 1000000000, 250}));
    EXPECT_EQ(CatalogStamp(QStringLiteral("0001"), QStringLiteral("z.png")), PictureStamp{});
    EXPECT_EQ(CatalogStamp(QStringLiteral("0002"), QStringLiteral("gone.jpg")), std::nullopt);

    // A damaged line of stamps costs only itself; an index without one keeps no stamps.
    for (const QByteArray& line :
         {QByteArray("*/0001/x.jpg/12,*, 0 "), QByteArray("*/0001/x.jpg/12/1.5,*, 0 "),
          QByteArray("*/0001//12/1.000000000,*, 0 ")}) {
        // The three damaged lines lack the time, have a fraction shorter than nine digits, and
        // have an empty name, in that order.
        SetUp();
        writeCtb("/a/,0001, 0 \r\n" + line + "\r\n/c/,0003, 0 \r\n");
        const std::optional<QString> warning = CacheTableLoad();
        ASSERT_TRUE(warning.has_value()) << line.toStdString();
        EXPECT_TRUE(warning->startsWith(QStringLiteral("LMV.CTB の 2 行目")));
        EXPECT_EQ(loadedFolders(), QStringList({"/a/", "/c/"}));
        EXPECT_EQ(CatalogStamp(QStringLiteral("0001"), QStringLiteral("x.jpg")), std::nullopt);
    }
}
