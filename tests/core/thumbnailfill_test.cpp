#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/core/thumbnailfill.h"
#include "tests/core/catalogfixture.h"
#include "tests/support/testroot.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;
using test::kPictureTime;
using test::RecordingCell;
using test::RecordingGrid;
using test::TextList;
using test::writeAt;

namespace {

using PageFill = test::CatalogFixture;

enum class Image { Missing, Older, Equal, Newer };

} // namespace

TEST_F(PageFill, DecisionTableAgainstARecordingPanel) {
    const struct {
        const char* name;
        bool cacheMode, autoMode, search, entry;
        Image image;
        bool fromCatalog, saveFile, newEntry;
    } cases[] = {
        {"newer image shown", true, true, false, true, Image::Newer, true, false, false},
        {"image of the picture's second rewritten", true, true, false, true, Image::Equal, false,
         true, false},
        {"image of the picture's second rewritten, auto off", true, false, false, true,
         Image::Equal, false, true, false},
        {"older image rewritten", true, true, false, true, Image::Older, false, true, false},
        {"older image rewritten, auto off", true, false, false, true, Image::Older, false, true,
         false},
        {"missing image written", true, true, false, true, Image::Missing, false, true, false},
        {"missing image left, auto off", true, false, false, true, Image::Missing, false, false,
         false},
        {"newer image shown, auto off", true, false, false, true, Image::Newer, true, false, false},
        {"no entry: one is made", true, true, false, false, Image::Missing, false, true, true},
        {"no entry, auto off: file only", true, false, false, false, Image::Missing, false, false,
         false},
        {"catalog off", false, true, false, true, Image::Equal, false, false, false},
        {"search results", true, true, true, true, Image::Equal, false, false, false},
    };
    const QString text = QStringLiteral("pic.jpg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        IniData().CacheMode = c.cacheMode;
        IniData().CacheAutoMode = c.autoMode;
        Session().setFullPathListMode(c.search);
        IniData().CurrentDirectory = c.search ? QStringLiteral("/elsewhere/") : folder;
        const QString picture = folder + text;
        writeAt(picture, kPictureTime);
        if (c.entry)
            giveEntry();
        else
            IniData().CachePrefix = 7; // a new entry gets 0008
        const QString prefix = c.entry ? QStringLiteral("0007") : QStringLiteral("0008");
        const QString catalog = catalogName(prefix, text);
        if (c.image != Image::Missing)
            writeAt(catalog, kPictureTime + (c.image == Image::Older   ? -60
                                             : c.image == Image::Newer ? 60
                                                                       : 0));
        const CatalogImage state = c.image == Image::Missing ? CatalogImage::Missing
                                   : c.image == Image::Newer ? CatalogImage::Current
                                                             : CatalogImage::Older;

        // The pure decision.
        const CellSource expected{c.fromCatalog, c.saveFile, c.newEntry};
        EXPECT_EQ(ThumbnailCellSource(c.cacheMode, c.autoMode, c.search, c.entry, state), expected);

        // The same decision carried out on a cell.
        const qint16 maxBefore = IniData().CacheMaxIndex;
        RecordingCell cell;
        ThumbnailCellFill(cell, c.search ? picture : text);
        QStringList calls = c.fromCatalog ? fromCatalog(catalog, picture) : direct(picture);
        if (c.saveFile)
            calls << QStringLiteral("SaveFile=") + save(catalog);
        EXPECT_EQ(cell.calls, calls);
        EXPECT_EQ(IniData().CacheMaxIndex, maxBefore + (c.newEntry ? 1 : 0));
        if (c.newEntry) {
            const CacheEntry& made = CacheTable()[static_cast<size_t>(maxBefore + 1)];
            EXPECT_EQ(made.SourceDir, folder);
            EXPECT_EQ(made.Prefix, prefix);
        }
    }
}

TEST_F(PageFill, AFailedNewEntryShowsTheFileAndWritesNothing) {
    // Another folder filled the page before; now the index is full.
    IniData().CacheMaxIndex = CacheTableRows - 1;
    IniData().CachePrefix = 7;
    CacheTable()[0] = {QStringLiteral("/other/"), QStringLiteral("0007"), 0};
    writeAt(folder + QStringLiteral("pic.jpg"), kPictureTime);
    writeAt(catalogName(QStringLiteral("0007"), QStringLiteral("pic.jpg")), kPictureTime);

    RecordingCell cell;
    ThumbnailCellFill(cell, QStringLiteral("pic.jpg"));
    EXPECT_EQ(cell.calls, direct(folder + QStringLiteral("pic.jpg")));
    EXPECT_EQ(IniData().CacheMaxIndex, CacheTableRows - 1);
    EXPECT_EQ(IniData().CachePrefix, 7);
}

TEST_F(PageFill, PageMapsEntriesHidesTheRestAndReportsProgress) {
    IniData().CacheMode = false;
    Session().ThumbnailPageMaxIndex = 2; // a page has three positions
    TextList list;
    list.texts = {QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("3.jpg"),
                  QStringLiteral("4.jpg"), QStringLiteral("5.txt")};
    RecordingGrid grid(4);

    ThumbnailDisp(grid, list, 3);
    EXPECT_EQ(grid.cells[0].calls, direct(folder + QStringLiteral("4.jpg")));
    EXPECT_EQ(grid.cells[1].calls, direct(folder + QStringLiteral("5.txt"), 3));
    EXPECT_EQ(grid.cells[0].toolTip, QStringLiteral("4.jpg"));
    EXPECT_TRUE(grid.cells[0].visible);
    EXPECT_TRUE(grid.cells[1].visible);
    for (int i : {2, 3}) { // past the list, past the page
        EXPECT_FALSE(grid.cells[static_cast<size_t>(i)].visible);
        EXPECT_EQ(grid.cells[static_cast<size_t>(i)].toolTip, QString());
        EXPECT_TRUE(grid.cells[static_cast<size_t>(i)].calls.isEmpty());
    }
    EXPECT_EQ(grid.progress, (QStringList{"show 3", "0", "1", "2", "3", "hide"}));

    // The scroll bar at its maximum: an empty page.
    RecordingGrid empty(4);
    ThumbnailDisp(empty, list, 5);
    for (const RecordingCell& c : empty.cells)
        EXPECT_FALSE(c.visible);
}

TEST_F(PageFill, FirstCellMakesTheFoldersEntryTheOthersFindIt) {
    Session().ThumbnailPageMaxIndex = 2;
    TextList list;
    list.texts = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    for (const QString& t : list.texts)
        writeAt(folder + t, kPictureTime);
    RecordingGrid grid(3);

    ThumbnailDisp(grid, list, 0);
    EXPECT_EQ(IniData().CacheMaxIndex, 1);
    EXPECT_EQ(CacheTable()[1].Prefix, QStringLiteral("0001"));
    for (int i = 0; i < 3; ++i) {
        const QString t = list.texts[i];
        EXPECT_EQ(grid.cells[static_cast<size_t>(i)].calls.last(),
                  QStringLiteral("SaveFile=") + save(catalogName(QStringLiteral("0001"), t)));
    }
}

TEST_F(PageFill, ForcedRewriteWritesEveryEntryOfThePage) {
    IniData().CacheAutoMode = false;
    IniData().CacheMode = false;
    Session().ThumbnailPageMaxIndex = 1;
    giveEntry();
    TextList list;
    list.texts = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    for (const QString& t : list.texts) {
        writeAt(folder + t, kPictureTime);
        writeAt(catalogName(QStringLiteral("0007"), t), kPictureTime); // current
    }
    RecordingGrid grid(3);
    EXPECT_EQ(CachePageSave(grid, list, 1), std::nullopt);
    for (int i = 0; i < 2; ++i) {
        const QString t = list.texts[i + 1];
        EXPECT_EQ(grid.cells[static_cast<size_t>(i)].calls,
                  direct(folder + t) << QStringLiteral("SaveFile=") +
                                            save(catalogName(QStringLiteral("0007"), t)));
        EXPECT_FALSE(grid.cells[static_cast<size_t>(i)].visible); // neither shown nor hidden
    }
    EXPECT_TRUE(grid.cells[2].calls.isEmpty()); // past the page
    EXPECT_TRUE(grid.progress.isEmpty());

    // A folder without an entry gets one whatever CacheAutoMode says.
    IniData().CurrentDirectory = folder + QStringLiteral("sub/");
    RecordingGrid again(3);
    CachePageSave(again, list, 0);
    EXPECT_EQ(IniData().CacheMaxIndex, 2);
    EXPECT_EQ(CacheTable()[2].SourceDir, IniData().CurrentDirectory);
}

TEST_F(PageFill, ForcedRewriteIsRefusedForSearchResults) {
    Session().setFullPathListMode(true);
    TextList list;
    list.texts = {folder + QStringLiteral("a.jpg")};
    RecordingGrid grid(1);
    EXPECT_EQ(CachePageSave(grid, list, 0), QStringLiteral("検索結果はキャッシングできません"));
    EXPECT_TRUE(grid.cells[0].calls.isEmpty());
    EXPECT_EQ(IniData().CacheMaxIndex, 0); // no entry made either
}

TEST_F(PageFill, PageLoadsOfCellsStillToBeMadeFollowTheNewPage) {
    IniData().CacheMode = true;
    giveEntry();
    TextList list;
    list.texts = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.txt"),
                  QStringLiteral("d.jpg"), QStringLiteral("e.jpg")};
    for (const QString& t : list.texts)
        writeAt(folder + t, kPictureTime);
    const QString catalogA = catalogName(QStringLiteral("0007"), QStringLiteral("a.jpg"));
    writeAt(catalogA, kPictureTime + 1); // current: the page shows it
    Session().ThumbnailPageMaxIndex = 3; // the new page has four positions
    const struct {
        int start, lastCell;
        QStringList loads;
    } cases[] = {
        {0, 3, {catalogA, folder + "b.jpg", folder + "d.jpg"}},
        {2, 3, {folder + "d.jpg", folder + "e.jpg"}},
        {0, 6, {catalogA, folder + "b.jpg", folder + "d.jpg"}}, // no cell past the page
        {0, 0, {catalogA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to cell " << c.lastCell);
        EXPECT_EQ(ThumbnailPageLoads(list, c.start, false, c.lastCell), c.loads);
    }
}

namespace {

// A cell whose SaveFile writes the catalog image, as the preview panel does.
struct WritingCell : RecordingCell {
    int result = 0;
    int SaveFile(const QString& name, int type) override {
        RecordingCell::SaveFile(name, type);
        if (result == 0)
            test::writeFile(name, "catalog image");
        return result;
    }
};

void setTime(const QString& path, time_t seconds, long nanoseconds = 0) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The program ends and starts again: the index goes through LMV.CTB.
void restart() {
    ASSERT_TRUE(CacheTableSave());
    std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
    CacheTableInit();
    ASSERT_EQ(CacheTableLoad(), std::nullopt);
}

} // namespace

// A catalog image is made again whenever it may show another picture than the one there now,
// also after a restart: the times alone do not tell it when the picture changed in the second
// its image was written, or changed and had its time put back, or was replaced by another
// file that kept its own older time.
TEST_F(PageFill, ACatalogImageOfAnotherPictureIsMadeAgain) {
    IniData().CacheMode = true;
    IniData().CacheAutoMode = true;
    const QString text = QStringLiteral("photo.jpg");
    const QString picture = folder + text;
    const struct {
        const char* name;
        std::function<void()> change; // what happens to the picture after its image was made
        bool madeAgain;
    } cases[] = {
        {"nothing", [] {}, false},
        {"rewritten in the second its image was written",
         [&] {
             const QString image = catalogName(QStringLiteral("0007"), text);
             test::writeFile(picture, "new content");
             setTime(picture, kPictureTime + 500, 100);
             setTime(image, kPictureTime + 500, 900); // the image a moment later, same second
         },
         true},
        {"changed and its time put back",
         [&] {
             test::writeFile(picture, "other content of another length");
             setTime(picture, kPictureTime, 250);
         },
         true},
        {"another file renamed onto its name, keeping its own older time",
         [&] {
             const QString other = folder + QStringLiteral("other.jpg");
             test::writeFile(other, "x"); // even of the same size
             setTime(other, kPictureTime - 3600);
             ASSERT_TRUE(QFile::remove(picture));
             ASSERT_TRUE(QFile::rename(other, picture));
         },
         true},
        {"its time changed only", [&] { setTime(picture, kPictureTime - 10); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        IniData().CacheMode = true;
        giveEntry();
        test::writeFile(picture, "x");
        setTime(picture, kPictureTime, 250);
        WritingCell first;
        ThumbnailCellFill(first, text); // no image yet: it is made
        ASSERT_EQ(first.calls.size(), 4);
        restart();
        c.change();
        restart();
        WritingCell cell;
        ThumbnailCellFill(cell, text);
        const QString image = catalogName(QStringLiteral("0007"), text);
        EXPECT_EQ(cell.calls, c.madeAgain
                                  ? direct(picture) << QStringLiteral("SaveFile=") + save(image)
                                  : fromCatalog(image, picture));
        // Made again, it is current from then on.
        if (c.madeAgain) {
            WritingCell next;
            ThumbnailCellFill(next, text);
            EXPECT_EQ(next.calls, fromCatalog(image, picture));
        }
    }
}

// An image whose writing failed is never taken for the picture, even when an older one
// stays with a later time; an image written by a version that kept no stamps is checked by
// its time, and against the picture from then on.
TEST_F(PageFill, FailedWritesAndImagesWithoutStamp) {
    IniData().CacheMode = true;
    giveEntry();
    const QString text = QStringLiteral("photo.jpg");
    const QString picture = folder + text;
    const QString image = catalogName(QStringLiteral("0007"), text);
    test::writeFile(picture, "x");
    setTime(picture, kPictureTime);
    test::writeFile(image, "made by an older version");
    setTime(image, kPictureTime + 60);
    RecordingCell trusted;
    ThumbnailCellFill(trusted, text);
    EXPECT_EQ(trusted.calls, fromCatalog(image, picture));

    // From now on a change that keeps the time is seen.
    test::writeFile(picture, "longer content");
    setTime(picture, kPictureTime);
    WritingCell failing;
    failing.result = err::PermissionDenied;
    ThumbnailCellFill(failing, text);
    EXPECT_EQ(failing.calls, direct(picture) << QStringLiteral("SaveFile=") + save(image));
    restart();
    WritingCell again; // the old image is still there, later than the picture
    ThumbnailCellFill(again, text);
    EXPECT_EQ(again.calls, direct(picture) << QStringLiteral("SaveFile=") + save(image));
}
