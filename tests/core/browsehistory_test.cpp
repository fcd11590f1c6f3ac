/*
 * Exercises the back and next folder lists of BrowseHistory, and the way FileListModel turns an
 * entry's name into a full path. Both history tables are read from index 1, where the newest entry
 * stands, and their counters say how many rows are filled. push adds to the back table and empties
 * the next one, whereas backAdd and nextAdd are used to fill the two tables side by side.
 */
#include "lmv/core/browsehistory.h"
#include "lmv/core/filelistmodel.h"

#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Goes from index 1 to BackCount, so front() of the result is the newest folder and row 0 stays
// out.
QStringList backEntries(const BrowseHistory& h) {
    QStringList out;
    for (int i = 1; i <= h.BackCount; ++i)
        out << h.BackTable[static_cast<size_t>(i)];
    return out;
}

} // namespace

TEST(BrowseHistory, NewestFirstTenAtMostAndAPushEmptiesNext) {
    BrowseHistory h;
    h.nextAdd(QStringLiteral("/n1/"));
    h.nextAdd(QStringLiteral("/n2/"));
    EXPECT_EQ(h.NextCount, 2);
    EXPECT_EQ(h.NextTable[1], QStringLiteral("/n2/"));
    // Eleven pushes meet a limit of ten: /f11/ ends at index 1, /f2/ at index 10, and /f1/ falls
    // off.
    for (int i = 1; i <= 11; ++i)
        h.push(QStringLiteral("/f%1/").arg(i));
    EXPECT_EQ(h.BackCount, 10);
    EXPECT_EQ(backEntries(h).front(), QStringLiteral("/f11/"));
    EXPECT_EQ(backEntries(h).back(), QStringLiteral("/f2/")); // the oldest has gone
    EXPECT_EQ(h.NextCount, 0);
    // Emptying has to blank the row as well as zero the counter.
    EXPECT_TRUE(h.NextTable[1].isEmpty());
    h.clear();
    EXPECT_EQ(h.BackCount, 0);
    EXPECT_TRUE(h.BackTable[1].isEmpty());
}

TEST(BrowseHistory, RemovingTheNewestEntriesMovesTheRestUp) {
    const struct {
        qint16 remove;
        QStringList left;
    } cases[] = {
        {0, {"/c/", "/b/", "/a/"}},
        {1, {"/b/", "/a/"}},
        {2, {"/a/"}},
        {3, {}},
        {5, {}}, // more than there are: all of them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remove);
        BrowseHistory h;
        for (const char* f : {"/a/", "/b/", "/c/"}) {
            h.backAdd(QLatin1String(f));
            h.nextAdd(QLatin1String(f));
        }
        // /c/ was added last and so stands at index 1; removing 2 takes /c/ and /b/ and brings /a/
        // to index 1.
        h.backRemove(c.remove);
        h.nextRemove(c.remove);
        EXPECT_EQ(backEntries(h), c.left);
        EXPECT_EQ(h.NextCount, c.left.size());
        // front() must not be called on an empty list, which is what the cases 3 and 5 leave.
        if (!c.left.isEmpty()) {
            EXPECT_EQ(h.NextTable[1], c.left.front());
        }
    }
}

TEST(FileListModel, AnEntrysFullPathComesFromTheFolderItsNameIsIn) {
    FileListModel model;
    std::vector<FileEntry> plain(1);
    plain[0].name = QStringLiteral("one.jpg");
    model.setBaseFolder(QStringLiteral("/photos/a/"));
    model.append(std::move(plain));
    EXPECT_EQ(model.fullPath(0), QStringLiteral("/photos/a/one.jpg"));
    // Search results: the texts are full paths already.
    model.clear();
    std::vector<FileEntry> found(1);
    found[0].name = QStringLiteral("/photos/b/two.jpg");
    // With an empty base folder fullPath gives the name back unchanged.
    model.setBaseFolder({});
    model.append(std::move(found));
    EXPECT_EQ(model.fullPath(0), QStringLiteral("/photos/b/two.jpg"));
}
