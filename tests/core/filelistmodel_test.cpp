// Entries appended at the end of the list while appends are held: the list holds them at
// once, the views learn of them only when they are shown, always as one insertion at the end
// with the rows they were told of before, and every other change shows them first.
#include "lmv/core/filelistmodel.h"
#include "tests/support/modeltester.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

std::vector<FileEntry> batch(std::initializer_list<const char*> names) {
    std::vector<FileEntry> out;
    for (const char* n : names)
        out.push_back(FileEntry{QString::fromUtf8(n)});
    return out;
}

} // namespace

TEST(FileListModelHold, HeldAppendsAreShownInOneInsertionAtTheEnd) {
    FileListModel m;
    test::CheckedModelTester tester(&m);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    m.append(batch({"/a/1.jpg"}));
    m.holdAppended(true);
    m.append(batch({"/a/b/2.jpg", "/a/b/3.jpg"}));
    m.append(batch({"/a/c/4.jpg"}));
    EXPECT_EQ(m.count(), 4);
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.text(3), QStringLiteral("/a/c/4.jpg"));
    EXPECT_EQ(inserted.count(), 0);
    m.showAppended();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.data(m.index(3, FileListModel::ColFileName), Qt::DisplayRole).toString(),
              QStringLiteral("/a/c/4.jpg"));
    m.showAppended(); // nothing new: nothing announced
    EXPECT_EQ(inserted.count(), 1);
    m.append(batch({"/a/d/5.jpg"}));
    m.holdAppended(false);
    EXPECT_EQ(m.rowCount(), 5);
    EXPECT_EQ(inserted.count(), 2);
}

TEST(FileListModelHold, EveryOtherChangeShowsTheHeldEntriesFirst) {
    const std::vector<std::pair<const char*, std::function<void(FileListModel&)>>> changes = {
        {"remove", [](FileListModel& m) { m.removeAt(2); }},
        {"rename", [](FileListModel& m) { m.setText(2, QStringLiteral("/x.jpg")); }},
        {"check", [](FileListModel& m) { m.setChecked(2, true); }},
        {"check all", [](FileListModel& m) { m.setAllChecked(true); }},
        {"boxes", [](FileListModel& m) { m.setCheckBoxes(true); }},
        {"sort",
         [](FileListModel& m) {
             m.setSorting(FileListModel::ColFileName, true, Qt::DescendingOrder);
         }},
    };
    for (const auto& [name, change] : changes) {
        FileListModel m;
        test::CheckedModelTester tester(&m);
        m.append(batch({"/a/1.jpg"}));
        m.holdAppended(true);
        m.append(batch({"/b/2.jpg", "/b/3.jpg"}));
        change(m);
        EXPECT_EQ(m.rowCount(), m.count()) << name;
    }
}

TEST(FileListModelHold, AFirstListingAndASortedListAreShownAtOnce) {
    FileListModel m;
    m.holdAppended(true);
    m.append(batch({"/a/1.jpg", "/a/2.jpg"})); // the list was empty
    EXPECT_EQ(m.rowCount(), 2);
    m.setSorting(FileListModel::ColFileName, true, Qt::AscendingOrder);
    m.append(batch({"/a/0.jpg"})); // merged among the others
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.text(0), QStringLiteral("/a/0.jpg"));
    m.clear();
    EXPECT_EQ(m.rowCount(), 0);
}
