/*
 * Checks the making of catalog images in one go, for a single folder and for a whole tree.
 * CatalogMakeFiles goes through a file list and lets the first cell of the grid load and save each
 * picture whose image is missing or out of date. CatalogMakeFolder makes a folder the current one
 * and has it listed through a callback before its files are handled, and FolderWalk supplies the
 * folders of a tree. Another callback is asked before each file and ends the work by answering
 * false. The results are read from the calls that RecordingGrid notes.
 */
#include "lmv/core/browsesession.h"
#include "lmv/core/catalogwalk.h"
#include "lmv/core/filelisting.h"
#include "lmv/core/folderwalk.h"
#include "tests/core/catalogfixture.h"

#include <QDir>

using namespace lmv;
using test::kPictureTime;
using test::RecordingGrid;
using test::TextList;
using test::writeAt;

namespace {

using BatchCatalog = test::CatalogFixture;

} // namespace

TEST_F(BatchCatalog, BatchCatalogFolderWritesMissingAndStaleImagesOfPicturesOnly) {
    IniData().CacheMode = false; // the batch catalog ignores both settings
    IniData().CacheAutoMode = false;
    giveEntry();
    TextList list;
    list.texts = {QStringLiteral("a.jpg"), QStringLiteral("b.gif"), QStringLiteral("c.txt"),
                  QStringLiteral("d.png")};
    for (const QString& t : list.texts)
        writeAt(folder + t, kPictureTime);
    // One second decides: the image of b.gif is newer than its picture and is left alone, while
    // that of d.png is older and must be made again. a.jpg has no image and c.txt is no picture,
    // so a.jpg and d.png are what a full run saves.
    writeAt(catalogName(QStringLiteral("0007"), QStringLiteral("b.gif")), kPictureTime + 1);
    writeAt(catalogName(QStringLiteral("0007"), QStringLiteral("d.png")), kPictureTime - 1);

    const struct {
        const char* name;
        int stopAt;   // beforeFile answers false from this call on (1-based), 0 never
        int shrinkAt; // the list loses its last two entries at this call, 0 never
        QStringList written;
        // Progress counts the listed files, not the images saved: 4 in all, then a number from 0
        // for each file begun. "hide" comes last even when the run ends early.
        QStringList progress;
    } cases[] = {
        {"whole folder", 0, 0, {"a.jpg", "d.png"}, {"show 4", "0", "1", "2", "3", "hide"}},
        {"stopped before the second file", 2, 0, {"a.jpg"}, {"show 4", "0", "hide"}},
        {"list shrinks while the loop yields", 0, 3, {"a.jpg"}, {"show 4", "0", "1", "hide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextList files = list;
        RecordingGrid grid(3);
        // The other cells are shown beforehand, so the checks below prove that the run hides them.
        grid.cells[1].visible = grid.cells[2].visible = true;
        int calls = 0;
        CatalogMakeFiles(grid, files, [&] {
            ++calls;
            // The third call comes before index 2, and the list then has only indexes 0 and 1. The
            // length has to be looked at again after the callback, or the loop would read past the
            // end.
            if (calls == c.shrinkAt)
                files.texts = files.texts.mid(0, 2);
            return c.stopAt == 0 || calls < c.stopAt;
        });
        QStringList expected;
        for (const QString& t : c.written)
            expected << direct(folder + t, FileTypeGet(t))
                     << QStringLiteral("SaveFile=") + save(catalogName(QStringLiteral("0007"), t));
        EXPECT_EQ(grid.cells[0].calls, expected);
        EXPECT_TRUE(grid.cells[0].visible);
        EXPECT_FALSE(grid.cells[1].visible);
        EXPECT_FALSE(grid.cells[2].visible);
        EXPECT_EQ(grid.progress, c.progress);
        EXPECT_EQ(IniData().CacheMaxIndex, 1); // the folder had its entry
    }
}

TEST_F(BatchCatalog, BatchCatalogMakesAnEntryOnlyForAFolderWithPictures) {
    TextList list;
    list.texts = {QStringLiteral("notes.txt")};
    writeAt(folder + QStringLiteral("notes.txt"), kPictureTime);
    RecordingGrid grid(1);
    // A text file alone makes no entry, so CacheMaxIndex stays at the blank entry 0.
    CatalogMakeFiles(grid, list, [] { return true; });
    EXPECT_EQ(IniData().CacheMaxIndex, 0);
    EXPECT_TRUE(grid.cells[0].calls.isEmpty());

    list.texts << QStringLiteral("p.jpg");
    writeAt(folder + QStringLiteral("p.jpg"), kPictureTime);
    CatalogMakeFiles(grid, list, [] { return true; });
    EXPECT_EQ(IniData().CacheMaxIndex, 1);
    EXPECT_EQ(CacheTable()[1].SourceDir, folder);
    EXPECT_EQ(grid.cells[0].calls.last(),
              QStringLiteral("SaveFile=") +
                  save(catalogName(QStringLiteral("0001"), QStringLiteral("p.jpg"))));
}

TEST_F(BatchCatalog, RefusedForSearchResults) {
    Session().setFullPathListMode(true);
    RecordingGrid grid(1);
    TextList list;
    int listed = 0;
    const QString refusal = QStringLiteral("検索結果表示中はカタログ作成できません");
    // The refusal must come before any other step: nothing is listed, the current folder stays,
    // and the cell gets no call.
    EXPECT_EQ(CatalogMakeFolder(
                  folder + QStringLiteral("sub/"), grid, list, [&](const QString&) { ++listed; },
                  [] { return true; }),
              refusal);
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(IniData().CurrentDirectory, folder);
    EXPECT_TRUE(grid.cells[0].calls.isEmpty());
    EXPECT_EQ(CatalogMakeRefusal(), refusal);

    Session().setFullPathListMode(false);
    EXPECT_EQ(CatalogMakeRefusal(), std::nullopt);
}

TEST_F(BatchCatalog, WalkStoppedDuringAFileWritesNoMoreAndListsTheFoldersAbove) {
    // Tree T with A (holding A1) and B; two pictures in every folder.
    const QString top = test::makeDir(QStringLiteral("tree")) + u'/';
    for (const char* f : {"", "A/", "A/A1/", "B/"})
        for (const char* p : {"p1.jpg", "p2.jpg"})
            writeAt(top + QLatin1String(f) + QLatin1String(p), kPictureTime);
    IniData().CacheMode = false;
    IniData().CacheAutoMode = false;

    FolderWalk walk;
    RecordingGrid grid(1);
    TextList list;
    QStringList listed;
    int filesInA1 = 0;
    // Refills the very list that is handed to CatalogMakeFolder, which is how the files of each
    // folder reach the loop. The names noted are relative to top, so top itself shows as an empty
    // string.
    const auto listFolder = [&](const QString& f) {
        listed << f.mid(top.size());
        list.texts.clear();
        for (const FileEntry& e : ListFolder(f, false, 9).entries)
            list.texts << e.name;
    };
    const auto beforeFile = [&] {
        // The Stop comes in while the event loop runs before A1's second file.
        if (IniData().CurrentDirectory == top + QStringLiteral("A/A1/") && ++filesInA1 == 2)
            walk.Stop();
        // Turns false as soon as Stop has been called, so the call that stops the walk also keeps
        // the second picture of A1 from being saved.
        return walk.SearchRunFlg();
    };
    ASSERT_TRUE(walk.Run(top, {{}, [&](const QString& f) {
                                   CatalogMakeFolder(f, grid, list, listFolder, beforeFile);
                               }}));

    // Subfolders come before the folder that holds them. A and the top folder are still listed
    // after the stop, but beforeFile then answers false at their first file, so they save nothing.
    EXPECT_EQ(listed, (QStringList{"B/", "A/A1/", "A/", ""}));
    QStringList saved;
    for (const QString& call : grid.cells[0].calls)
        if (call.startsWith(QLatin1String("SaveFile=")))
            saved << call;
    // B is handled first and gets 0001 with both pictures; A1 gets 0002 and only its first one.
    EXPECT_EQ(saved, (QStringList{"SaveFile=" + save(catalogName("0001", "p1.jpg")),
                                  "SaveFile=" + save(catalogName("0001", "p2.jpg")),
                                  "SaveFile=" + save(catalogName("0002", "p1.jpg"))}));
    // Entries for the folders that had a picture handled: B and A1 only.
    EXPECT_EQ(IniData().CacheMaxIndex, 2);
    EXPECT_EQ(CacheTable()[1].SourceDir, top + QStringLiteral("B/"));
    EXPECT_EQ(CacheTable()[2].SourceDir, top + QStringLiteral("A/A1/"));
}
