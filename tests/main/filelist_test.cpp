/*
 * Lists prepared folders through a real main window and checks what the file list, its status
 * panel and the neighbouring thumbnail scroll bar then show. A test writes files to disk, puts a
 * filter number into the shared settings and has the pane read the folder. It then compares entry
 * texts, cells, order, check marks or column widths with expected values. Settings, the startup
 * flag and the recorded message boxes are process-wide, so the fixture resets them before it
 * builds each window. List positions count from 1 and 0 means no selection, while rows of the
 * entry model count from 0.
 */
#include "common/filetype.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/startup.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/filelistview.h"
#include "platform/ui/busy.h"
#include "tests/support/testenv.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace lmv;

namespace {

// One more than an unsigned 32-bit number can hold (4,294,967,295), so a size cut to 32 bits
// anywhere would come out as 0.
constexpr quint64 k4G = 4294967296ULL;

// The file is made empty and then lengthened, so on file systems with sparse files even 100 GB
// takes almost no disk space. A failed ASSERT leaves just this helper, and the calling test goes
// on.
void sparse(const QString& path, quint64 size) {
    test::writeFile(path, {});
    QFile f(path);
    ASSERT_TRUE(f.resize(static_cast<qint64>(size))) << path.toStdString();
}

// Sets access and modification time alike, in whole seconds. The local time becomes seconds since
// the epoch here, and the list is expected to turn it back into the same local time. Call it after
// the file's content is written, because a later write moves the time again.
void setMtime(const QString& path, const QDateTime& local) {
    const time_t t = static_cast<time_t>(local.toSecsSinceEpoch());
    struct utimbuf tb {
        t, t
    };
    ::utime(QFile::encodeName(path).constData(), &tb);
}

// One file of every type, names with and without extensions in both letter cases, a
// subfolder, a hidden file, a FIFO, links, a name that is not UTF-8 and a file of 2^32 bytes.
QString makeFixture() {
    // Sixteen plain files of 5 bytes, huge.avi and link.png make the 18 entries that the widest
    // filter lists. The tests below rely on that count and on the sizes, so an addition here
    // changes their numbers too.
    const QString dir = test::makeDir(QStringLiteral("types"));
    for (const char* name :
         {"a.bmp", "b.ico", "c.rtf", "d.txt", "e.mid", "f.wav", "g.avi", "h.gif", "page.htm",
          "a.cur", "b.ani", "readme.xyz", "noext", "UPPER.JPG", "lower.jpg", ".hidden.jpg"})
        test::writeFile(dir + u'/' + QLatin1String(name), "12345");
    sparse(dir + QStringLiteral("/huge.avi"), k4G);
    // A folder with a picture's extension: the name alone must not get it listed. The FIFO below
    // is there for the same reason.
    QDir(dir).mkdir(QStringLiteral("sub.jpg"));
    ::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe.jpg")).constData(), 0644);
    // Listed as a picture under its own name, with the 5 bytes of its target as its size.
    QFile::link(dir + QStringLiteral("/lower.jpg"), dir + QStringLiteral("/link.png"));
    // The target does not exist, so this link is expected in no listing.
    QFile::link(dir + QStringLiteral("/missing.jpg"), dir + QStringLiteral("/dangling.jpg"));
    // A link that leads to a folder is left out just as the folder itself is.
    QFile::link(dir + QStringLiteral("/sub.jpg"), dir + QStringLiteral("/dirlink.jpg"));
    // The path is put together as bytes because 0xFF cannot occur in UTF-8, and a trip through
    // QString might not give the same name back. The escape ends at the dot, which is no
    // hexadecimal digit. No expected list below contains this file.
    const QByteArray bad = QFile::encodeName(dir) + "/bad\xff.txt";
    const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
    ::close(fd);
    return dir;
}

// Gives each test a fresh window on default settings. Form_Load is not called here, so a test
// starts with an empty list and decides itself what is loaded.
class FileList : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings and file types are put back to their defaults before the window is built, so
        // that nothing an earlier test changed in them reaches this one.
        iniDataInit(DefaultTextFont());
        FileTypeDefault();
        // While this flag is set, the pane refuses to list anything, so every test that loads a
        // folder needs it lowered.
        StartUpFlg = false;
        Session().setFullPathListMode(false);
        // Boxes recorded by an earlier test would otherwise be counted by the checks on the number
        // of boxes shown.
        test::boxes().clear();
        w = std::make_unique<frmMain>(QString());
        w->fileList()->FilterComboInit();
        list = w->fileList()->lvwFileName;
    }

    // The entry texts in display order.
    QStringList texts() const {
        QStringList out;
        for (int n = 1; n <= list->ListCount(); ++n)
            out << list->ListItemText(n);
        return out;
    }
    QString status() const { return w->stbPanel(QStringLiteral("files"))->text(); }
    // Takes a position counted from 1, like the list's own methods, and turns it into the model's
    // row.
    QString cell(int n, int column) const {
        return list->entries()
            .data(list->entries().index(n - 1, column), Qt::DisplayRole)
            .toString();
    }
    // The filter travels through the shared settings, not as an argument, so it has to be stored
    // before the folder is read. The last two arguments ask for a new list in place of the old one
    // and for bare names instead of full paths.
    void load(const QString& dir, int filter) {
        IniData().CurrentMode = static_cast<qint16>(filter);
        w->fileList()->FileNameLoad(dir + u'/', true, 0);
    }

    std::unique_ptr<frmMain> w;
    // Taken from the window that SetUp built. It must not be used any more once w has been given
    // another window.
    FileListView* list = nullptr;
};

QStringList sortedNames(QStringList l) {
    l.sort(Qt::CaseInsensitive);
    return l;
}

} // namespace

TEST_F(FileList, TheTenFiltersAgainstEveryType) {
    const QString dir = makeFixture();
    const QStringList images = {".hidden.jpg", "a.bmp",     "h.gif",
                                "link.png",    "lower.jpg", "UPPER.JPG"};
    // The names whose extension is a known type. Filter 8 stops at these 16, and filter 9 adds
    // readme.xyz and noext, which makes 18.
    const QStringList registered =
        images + QStringList{"b.ico", "c.rtf",    "d.txt",    "e.mid", "f.wav",
                             "g.avi", "huge.avi", "page.htm", "a.cur", "b.ani"};
    const struct {
        int filter;
        QStringList names;
    } cases[] = {
        {0, images},
        {1, {"b.ico"}},
        {2, {"c.rtf", "d.txt"}},
        {3, {"e.mid"}},
        {4, {"f.wav"}},
        {5, {"g.avi", "huge.avi"}},
        {6, {"page.htm", "b.ani"}},
        {7, {"a.cur", "b.ani"}},
        {8, registered},
        {9, registered + QStringList{"readme.xyz", "noext"}},
        {10, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        load(dir, c.filter);
        EXPECT_EQ(texts(), sortedNames(c.names)) << "filter " << c.filter;
    }
    EXPECT_EQ(test::boxes().shown().size(), 0u);
}

TEST_F(FileList, FilterEntriesAndTheirChoice) {
    ASSERT_EQ(w->fileList()->cboFileType->count(), 10);
    EXPECT_EQ(w->fileList()->cboFileType->itemText(0), QStringLiteral("静止画像"));
    EXPECT_EQ(w->fileList()->cboFileType->itemText(6), QStringLiteral("HTML"));
    EXPECT_EQ(w->fileList()->cboFileType->itemText(8), QStringLiteral("全種類"));
    EXPECT_EQ(w->fileList()->cboFileType->itemText(9), QStringLiteral("全ファイル(*.*)"));
    // Choosing an entry must store its index in the settings at once, since the next listing takes
    // its filter from there.
    w->fileList()->cboFileType->setCurrentIndex(7);
    EXPECT_EQ(IniData().CurrentMode, 7);
}

TEST_F(FileList, EntryColumnsIconsAndStatus) {
    const QString dir = makeFixture();
    // Month, day and hour have one digit each, so the expected text also proves the zero padding.
    setMtime(dir + QStringLiteral("/d.txt"), QDateTime(QDate(2003, 7, 4), QTime(9, 5, 0)));
    test::writeFile(dir + QStringLiteral("/empty.txt"), {});
    load(dir, 9);
    // The index counts from 0 and the list from 1. A missing name would give -1 + 1 = 0, which is
    // no position in the list.
    const int txt = static_cast<int>(texts().indexOf(QStringLiteral("d.txt"))) + 1;
    EXPECT_EQ(cell(txt, FileListModel::ColDate), QStringLiteral("2003/07/04 09:05:00"));
    EXPECT_EQ(cell(txt, FileListModel::ColExt), QStringLiteral("txt"));
    const int upper = static_cast<int>(texts().indexOf(QStringLiteral("UPPER.JPG"))) + 1;
    EXPECT_EQ(cell(upper, FileListModel::ColExt), QStringLiteral("JPG"));
    const int noext = static_cast<int>(texts().indexOf(QStringLiteral("noext"))) + 1;
    EXPECT_EQ(cell(noext, FileListModel::ColExt), QString());
    EXPECT_EQ(list->entries().at(noext - 1).icon, 9);
    EXPECT_EQ(list->entries().at(upper - 1).icon, 1);

    const int huge = static_cast<int>(texts().indexOf(QStringLiteral("huge.avi"))) + 1;
    EXPECT_EQ(cell(huge, FileListModel::ColSize), QStringLiteral("4,294,967,296"));
    // The key is padded to eleven digits: 4294967296 has ten, so one zero goes in front.
    EXPECT_EQ(cell(huge, FileListModel::ColSizeDmy), QStringLiteral("04294967296"));
    const int empty = static_cast<int>(texts().indexOf(QStringLiteral("empty.txt"))) + 1;
    EXPECT_EQ(cell(empty, FileListModel::ColSize), QStringLiteral("0"));
    EXPECT_EQ(cell(empty, FileListModel::ColSizeDmy), QStringLiteral("00000000000"));

    // 19 files: 17 of 5 bytes (the link counts its target), the empty one and the 4 GB one
    EXPECT_EQ(list->ListCount(), 19);
    // 17 times 5 bytes is 85, and 4,294,967,296 + 85 + 0 gives 4,294,967,381. A total kept in 32
    // bits would show 85.
    EXPECT_EQ(status(), QStringLiteral(" 19Files  Total 4,294,967,381bytes"));
    EXPECT_EQ(list->SelectedPosition(), 1);
    // The thumbnail scroll bar has one step per listed file, so its range must follow each
    // listing.
    EXPECT_EQ(w->thumbnails()->vsbMultiView->maximum(), 19);
}

// Checks the formatting functions by themselves, without a window. Thousands are grouped by commas
// whatever the size. The key is filled up to eleven digits but not cut, so 100,000,000,000 keeps
// its twelve.
TEST(FileListFormat, SizesStatusAndIcons) {
    const struct {
        quint64 size;
        const char* text;
        const char* key;
    } sizes[] = {
        {0, "0", "00000000000"},
        {999, "999", "00000000999"},
        {k4G, "4,294,967,296", "04294967296"},
        {100000000000ULL, "100,000,000,000", "100000000000"},
    };
    for (const auto& s : sizes) {
        EXPECT_EQ(flist::SizeText(s.size), QLatin1String(s.text));
        EXPECT_EQ(flist::SizeKeyText(s.size), QLatin1String(s.key));
    }
    EXPECT_EQ(flist::StatusText(12, 1234567), QStringLiteral(" 12Files  Total 1,234,567bytes"));
    EXPECT_EQ(flist::StatusText(0, 0), QStringLiteral(" 0Files  Total 0bytes"));
    // Pairs of type code and icon number. Several codes share an icon (0 and 7, 2 and 3, 9 and
    // 10), and codes without an icon of their own, such as 42 and -1, fall back to 9.
    const int icons[][2] = {{0, 1}, {7, 1}, {1, 2}, {2, 3},  {3, 3},  {4, 4},  {5, 5},
                            {6, 6}, {8, 7}, {9, 8}, {10, 8}, {99, 9}, {42, 9}, {-1, 9}};
    for (const auto& [code, icon] : icons)
        EXPECT_EQ(flist::ListIconIndex(code), icon) << code;
}

// The two largest sizes have keys of twelve and eleven digits. Compared as text, "100000000000"
// would come before "99999999999", so the expected order holds only if the sizes are compared as
// numbers.
TEST_F(FileList, SizesSortByTheirNumber) {
    const QString dir = test::makeDir(QStringLiteral("sizes"));
    sparse(dir + QStringLiteral("/a100g.avi"), 100000000000ULL);
    sparse(dir + QStringLiteral("/b99g.avi"), 99999999999ULL);
    sparse(dir + QStringLiteral("/c4g.avi"), k4G);
    sparse(dir + QStringLiteral("/d0.avi"), 0);
    load(dir, 9);
    emit list->reportView()->header()->sectionClicked(FileListModel::ColSize);
    // A click on the visible size column sorts by the key column, because grouped text such as
    // "4,294,967,296" does not sort by value.
    EXPECT_EQ(list->entries().sortKey(), FileListModel::ColSizeDmy);
    EXPECT_EQ(texts(), QStringList({"a100g.avi", "b99g.avi", "c4g.avi", "d0.avi"}));
    emit list->reportView()->header()->sectionClicked(FileListModel::ColSize);
    EXPECT_EQ(texts(), QStringList({"d0.avi", "c4g.avi", "b99g.avi", "a100g.avi"}));
    EXPECT_EQ(status(), QStringLiteral(" 4Files  Total 204,294,967,295bytes"));
}

// There is one direction for the whole list, not one per column. Each click turns it round, even
// when the column changes: the clicks below run descending, ascending, descending, ascending,
// descending.
TEST_F(FileList, OneSortOrderReversedAtEveryColumnClick) {
    const QString dir = test::makeDir(QStringLiteral("order"));
    const struct {
        const char* name;
        int size;
        int year;
    } files[] = {{"b.txt", 30, 2001}, {"a.jpg", 10, 2003}, {"C.gif", 20, 2002}};
    for (const auto& f : files) {
        test::writeFile(dir + u'/' + QLatin1String(f.name), QByteArray(f.size, 'x'));
        // Comes after the write, which would otherwise set the time to now. Names, sizes and years
        // each give a different order, so a sort by the wrong column shows.
        setMtime(dir + u'/' + QLatin1String(f.name), QDateTime(QDate(f.year, 1, 1), QTime(0, 0)));
    }
    load(dir, 9);
    // unsorted: folder order, names with case ignored
    EXPECT_EQ(texts(), QStringList({"a.jpg", "b.txt", "C.gif"}));
    const struct {
        int column; // 1-based, as the header reports it
        QStringList order;
    } clicks[] = {
        {2, {"b.txt", "C.gif", "a.jpg"}}, // Size, descending
        {2, {"a.jpg", "C.gif", "b.txt"}}, // Size, ascending
        {1, {"C.gif", "b.txt", "a.jpg"}}, // FileName, descending
        {3, {"b.txt", "C.gif", "a.jpg"}}, // Date, ascending
        {5, {"b.txt", "a.jpg", "C.gif"}}, // Ext, descending
    };
    for (const auto& c : clicks) {
        emit list->reportView()->header()->sectionClicked(c.column - 1);
        EXPECT_EQ(texts(), c.order) << "column " << c.column;
    }
    // sorting stays on: the next listing comes in the last order
    test::writeFile(dir + QStringLiteral("/d.bmp"), "x");
    load(dir, 9);
    // The last click left the extension column descending: txt, jpg, gif, and then the new bmp at
    // the end.
    EXPECT_EQ(texts(), QStringList({"b.txt", "a.jpg", "C.gif", "d.bmp"}));
}

// The selection belongs to the entry and not to the position: a.jpg is selected at 1, and after
// the names are reversed it must still be selected, now at 3.
TEST_F(FileList, SortingKeepsTheSelectedEntry) {
    const QString dir = test::makeDir(QStringLiteral("keepsel"));
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        test::writeFile(dir + u'/' + QLatin1String(n), "x");
    load(dir, 9);
    list->setSelectedPosition(1);
    emit list->reportView()->header()->sectionClicked(0); // names descending
    EXPECT_EQ(list->SelectedPosition(), 3);
    EXPECT_EQ(list->ListItemText(3), QStringLiteral("a.jpg"));
}

// The list is filled first, so the empty result shows that a folder which cannot be listed clears
// the old entries instead of leaving them. The cases are a missing folder, an empty one, an empty
// path, a relative path and a file given as a folder. None may bring up a message box.
TEST_F(FileList, FoldersThatListNothing) {
    const QString dir = makeFixture();
    load(dir, 9);
    ASSERT_GT(list->ListCount(), 0);
    const QString empty = test::makeDir(QStringLiteral("empty"));
    for (const QString& folder : {dir + QStringLiteral("/missing/"), empty + u'/', QString(),
                                  QStringLiteral("types/"), dir + QStringLiteral("/a.bmp/")}) {
        w->fileList()->FileNameLoad(folder, true, 0);
        EXPECT_EQ(list->ListCount(), 0) << folder.toStdString();
        EXPECT_EQ(list->SelectedPosition(), 0);
        EXPECT_EQ(status(), QStringLiteral(" 0Files  Total 0bytes"));
    }
    EXPECT_EQ(test::boxes().shown().size(), 0u);
    // a folder without its separator gets one
    w->fileList()->FileNameLoad(dir, true, 0);
    EXPECT_EQ(list->ListCount(), 18);
}

TEST_F(FileList, NoListingWhileTheWindowLoads) {
    const QString dir = makeFixture();
    load(dir, 9);
    const QStringList before = texts();
    // The folder loaded next is empty. Had the listing run in spite of the flag, the 18 entries
    // would be gone.
    StartUpFlg = true;
    load(test::makeDir(QStringLiteral("other")), 9);
    StartUpFlg = false;
    EXPECT_EQ(texts(), before);
}

// The name is compared with its case, so PAGEFILE.SYS stays in the list. x.dat proves that the
// loop goes on after the skipped entry. The test needs a file system that tells the two spellings
// apart.
TEST_F(FileList, PagefileIsPassedOverAndTheNextEntryListed) {
    const QString dir = test::makeDir(QStringLiteral("pagefile"));
    test::writeFile(dir + QStringLiteral("/pagefile.sys"), "x");
    test::writeFile(dir + QStringLiteral("/PAGEFILE.SYS"), "x");
    test::writeFile(dir + QStringLiteral("/x.dat"), "x");
    load(dir, 9);
    EXPECT_EQ(texts(), QStringList({"PAGEFILE.SYS", "x.dat"}));
}

TEST_F(FileList, PathModeAppendsFullPaths) {
    const QString a = test::makeDir(QStringLiteral("walk/a"));
    const QString b = test::makeDir(QStringLiteral("walk/b"));
    test::writeFile(a + QStringLiteral("/one.jpg"), "12");
    test::writeFile(b + QStringLiteral("/two.jpg"), "345");
    IniData().CurrentMode = 0;
    // A last argument of 1 stores full paths as entry texts. The first call starts a new list, and
    // the second, with false, adds to it.
    w->fileList()->FileNameLoad(a + u'/', true, 1);
    w->fileList()->FileNameLoad(b + u'/', false, 1);
    EXPECT_EQ(texts(),
              QStringList({a + QStringLiteral("/one.jpg"), b + QStringLiteral("/two.jpg")}));
    // the status shows the count of all and the total of the last folder until the summary
    EXPECT_EQ(status(), QStringLiteral(" 2Files  Total 3bytes"));
    // Adds up the sizes of the entries from both folders, 2 + 3 = 5, where the panel had shown
    // just the 3 bytes of the last one.
    w->fileList()->FileListSummary();
    EXPECT_EQ(status(), QStringLiteral(" 2Files  Total 5bytes"));

    // The full path of such an entry is its text; of a plain listing's entry, the listed
    // folder followed by its text.
    EXPECT_EQ(list->entries().fullPath(1), b + QStringLiteral("/two.jpg"));
    w->fileList()->FileNameLoad(a + u'/', true, 0);
    EXPECT_EQ(list->ListItemText(1), QStringLiteral("one.jpg"));
    EXPECT_EQ(list->entries().fullPath(0), a + QStringLiteral("/one.jpg"));
}

TEST_F(FileList, CheckBoxesExistCheckAndCheckAll) {
    const QString dir = test::makeDir(QStringLiteral("checks"));
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"})
        test::writeFile(dir + u'/' + QLatin1String(n), "x");
    load(dir, 9);

    // boxes hidden: nothing counts as checked and CheckAll does nothing
    IniData().FlistCheckMode = false;
    w->applyViewSettings();
    // The mark is stored although the boxes are hidden. It counts as soon as they are shown, which
    // is why ExistCheck turns true below without another check.
    list->setListItemChecked(1, true);
    EXPECT_FALSE(w->fileList()->ExistCheck());
    w->fileList()->CheckAll();
    EXPECT_FALSE(list->ListItemChecked(2));

    IniData().FlistCheckMode = true;
    w->applyViewSettings();
    EXPECT_TRUE(list->CheckBoxes());
    EXPECT_TRUE(w->fileList()->ExistCheck());
    list->setListItemChecked(2, true);
    // One unchecked entry is enough for CheckAll to check everything. It clears the marks only
    // when none is missing.
    w->fileList()->CheckAll(); // two of three checked: all checked
    EXPECT_TRUE(list->ListItemChecked(1) && list->ListItemChecked(2) && list->ListItemChecked(3));
    w->fileList()->CheckAll(); // all checked: all cleared
    EXPECT_FALSE(list->ListItemChecked(1) || list->ListItemChecked(2) || list->ListItemChecked(3));
    EXPECT_FALSE(w->fileList()->ExistCheck());

    // the user's check goes through the model like a click on the box
    auto& m = list->entries();
    int reported = 0;
    QObject::connect(list, &FileListView::ItemCheck, [&](int n) { reported = n; });
    // Row 2 of the model is position 3 of the list, and the signal reports the position.
    EXPECT_TRUE(m.setData(m.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(reported, 3);
    EXPECT_TRUE(w->fileList()->ExistCheck());

    load(test::makeDir(QStringLiteral("checks-empty")), 9);
    w->fileList()->CheckAll(); // an empty list stays as it is
    EXPECT_FALSE(w->fileList()->ExistCheck());
}

// With an empty list even position 1 is outside. The failure must arrive as an RtError with the
// index number; a text returned in silence fails the test through ADD_FAILURE.
TEST_F(FileList, PositionsOutsideTheListAreRefused) {
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->SelectedPosition(), 0);
    for (int n : {0, 1, -1}) {
        try {
            list->ListItemText(n);
            ADD_FAILURE() << n;
        } catch (const RtError& e) {
            EXPECT_EQ(e.number, err::IndexOutOfBounds);
        }
    }
}

// 33,000 is above 32,767, the largest signed 16-bit number, so a count or position kept in 16 bits
// would turn negative.
TEST_F(FileList, MoreEntriesThanSixteenBitsCount) {
    const QString dir = test::makeDir(QStringLiteral("many"));
    const QByteArray base = QFile::encodeName(dir);
    const int count = 33000;
    for (int i = 0; i < count; ++i) {
        // Five digits with leading zeros make the order by name the same as the order by number,
        // so f32999.jpg must be the last entry.
        const QByteArray p = base + "/f" + QByteArray::number(i).rightJustified(5, '0') + ".jpg";
        ::close(::open(p.constData(), O_CREAT | O_WRONLY, 0644));
    }
    load(dir, 0);
    EXPECT_EQ(list->ListCount(), count);
    EXPECT_EQ(list->ListItemText(count), QStringLiteral("f32999.jpg"));
    EXPECT_EQ(w->thumbnails()->vsbMultiView->maximum(), count);
    EXPECT_EQ(status(), QStringLiteral(" 33000Files  Total 0bytes"));
}

TEST_F(FileList, ScrollLockIsLoweredWhenTheListingIsAborted) {
    const QString dir = makeFixture();
    // The bar has to stand away from the value the listing resets it to, since QScrollBar emits
    // valueChanged only when the value really changes.
    w->thumbnails()->vsbMultiView->setMaximum(10);
    w->thumbnails()->vsbMultiView->setValue(5);
    // The scroll bar's change fails while the listing resets it; the user answers Abort.
    bool lockedDuringChange = false;
    QObject::connect(w->thumbnails()->vsbMultiView, &QScrollBar::valueChanged, [&] {
        lockedDuringChange = w->thumbnails()->ScrollLockFlg;
        throw RtError(err::TypeMismatch);
    });
    // The answer is laid down before the load, because the box comes up and is answered within
    // that call.
    test::boxes().answer(ui::vbAbort);
    load(dir, 9);
    EXPECT_TRUE(lockedDuringChange);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // The low four bits of the style hold the set of buttons, and the mask drops the icon and the
    // other flags.
    EXPECT_EQ(test::boxes().shown()[0].style & 0xf, ui::vbAbortRetryIgnore);
    // The lock was up when the error struck. It must be lowered and the busy pointer taken away on
    // the way out after Abort as well, not just after a full listing.
    EXPECT_FALSE(w->thumbnails()->ScrollLockFlg);
    EXPECT_FALSE(ui::busyPointerShown());
}

TEST_F(FileList, ReportColumnsFitTheirWidestEntry) {
    const QString dir = test::makeDir(QStringLiteral("widths"));
    test::writeFile(dir + QStringLiteral("/short.jpg"), "x");
    test::writeFile(dir + QStringLiteral("/長いファイル名のサンプル画像_2024年版.jpeg"), "x");
    test::writeFile(dir + QStringLiteral("/WWWWWWWWWW.jpg"), "x");
    sparse(dir + QStringLiteral("/big.jpg"), 100000000000ULL);
    IniData().FlistCheckMode = true;
    w->resize(900, 600);
    w->show();
    load(dir, 9);
    QTreeView* view = list->reportView();
    // Each visible column must hold its widest cell as well as its header. Column 3 is left out of
    // the loop.
    for (int column : {0, 1, 2, 4}) {
        for (int row = 0; row < list->ListCount(); ++row)
            EXPECT_GE(list->columnWidth(column),
                      view->sizeHintForIndex(list->entries().index(row, column)).width())
                << column << " " << row;
        EXPECT_GE(list->columnWidth(column), view->header()->sectionSizeHint(column));
    }
    EXPECT_EQ(list->columnWidth(FileListModel::ColSizeDmy), 0);
}

// Changes the model directly, so the columns follow only when ColumnWidthAdjust is called. Widths
// must be able to shrink again, not just grow.
TEST_F(FileList, ColumnsFitAgainAsFoldersAreAddedAndAfterEntriesChange) {
    // As a search adds folder after folder; then the widest entry renamed or removed.
    w->resize(900, 600);
    w->show();
    const auto adjust = [&] {
        w->fileList()->ColumnWidthAdjust();
        return std::pair{list->columnWidth(FileListModel::ColFileName),
                         list->columnWidth(FileListModel::ColSize)};
    };
    FileListModel& entries = list->entries();
    entries.append({FileEntry{QStringLiteral("/a/x.jpg"), 5}});
    const auto narrow = adjust();
    entries.append({FileEntry{QStringLiteral("/a/b/a much longer name of a picture.jpg"), 1}});
    entries.append({FileEntry{QStringLiteral("/c.jpg"), 123456789012ULL}});
    const auto wide = adjust();
    EXPECT_GT(wide.first, narrow.first);
    EXPECT_GT(wide.second, narrow.second);
    // The long name is gone, so the name column returns to its first width. The size column stays
    // wide until entry 2 with its twelve digits is removed below.
    entries.setText(1, QStringLiteral("/a/x.jpg"));
    EXPECT_EQ(adjust().first, narrow.first);
    entries.setText(0, QStringLiteral("/a/b/an even longer name than the long one had.jpg"));
    EXPECT_GT(adjust().first, wide.first);
    entries.removeAt(2);
    EXPECT_EQ(adjust().second, narrow.second);
}

TEST_F(FileList, TheExtensionColumnFitsTheWidestExtensionNotTheWidestName) {
    // A long name with a short extension, a short name with a long one, and a dot that
    // belongs to a folder (no extension).
    w->resize(900, 600);
    w->show();
    FileListModel& entries = list->entries();
    entries.append({FileEntry{QStringLiteral("/some.folder.with.dots/plainname")},
                    FileEntry{QStringLiteral("/a/a_rather_long_file_name_indeed.jpg")},
                    FileEntry{QStringLiteral("/a/s.extensionlong")}});
    w->fileList()->ColumnWidthAdjust();
    QTreeView* view = list->reportView();
    // The width a column should have when the given row is its widest: the larger of the header's
    // and that cell's size hint.
    const auto fitted = [&](int column, int row) {
        return std::max(view->header()->sectionSizeHint(column),
                        view->sizeHintForIndex(entries.index(row, column)).width());
    };
    // Row 1 has the widest name and row 2 the widest extension, so measuring the extension column
    // by the row with the longest name would give too small a width.
    EXPECT_EQ(list->columnWidth(FileListModel::ColFileName), fitted(FileListModel::ColFileName, 1));
    EXPECT_EQ(list->columnWidth(FileListModel::ColExt), fitted(FileListModel::ColExt, 2));
    // The dots stand before the last slash. An extension cut at the last dot of the whole path
    // would be "dots/plainname".
    EXPECT_EQ(entries.index(0, FileListModel::ColExt).data().toString(), QString());
}

TEST_F(FileList, ColumnsFittedAgainFollowTheEntriesAndTheFont) {
    // The widths measured for one set of entries are never taken for another: every listing,
    // removal and sort, and a new font, fits the columns to what the list shows then.
    const QString shortDir = test::makeDir(QStringLiteral("fit-short"));
    const QString longDir = test::makeDir(QStringLiteral("fit-long"));
    test::writeFile(shortDir + QStringLiteral("/a.jpg"), "x");
    test::writeFile(longDir + QStringLiteral("/a.jpg"), "x");
    test::writeFile(
        longDir + QStringLiteral("/a_much_longer_name_than_the_others.averylongextension"), "x");
    w->resize(900, 600);
    w->show();
    load(shortDir, 9);
    // The widths for a.jpg alone are the measure for the steps that follow.
    const int shortName = list->columnWidth(FileListModel::ColFileName);
    const int shortExt = list->columnWidth(FileListModel::ColExt);
    load(longDir, 9);
    EXPECT_GT(list->columnWidth(FileListModel::ColFileName), shortName);
    EXPECT_GT(list->columnWidth(FileListModel::ColExt), shortExt);
    // the widest entry sorted to the other end, then removed
    w->fileList()->lvwFileName->entries().setSorting(FileListModel::ColFileName, true,
                                                     Qt::DescendingOrder);
    w->fileList()->ColumnWidthAdjust();
    const int longName = list->columnWidth(FileListModel::ColFileName);
    EXPECT_GT(longName, shortName);
    ASSERT_EQ(list->ListItemText(1),
              QStringLiteral("a_much_longer_name_than_the_others.averylongextension"));
    // Leaves a.jpg as the one entry, so the column must come back to exactly the width of the
    // short folder.
    list->ListItemRemove(1);
    w->fileList()->ColumnWidthAdjust();
    EXPECT_EQ(list->columnWidth(FileListModel::ColFileName), shortName);
    // a larger font
    QFont larger = list->reportView()->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    list->reportView()->setFont(larger);
    w->fileList()->ColumnWidthAdjust();
    EXPECT_GT(list->columnWidth(FileListModel::ColFileName), shortName);
    // The same entry as in the first listing, but in the larger font: a width remembered from then
    // would be too small now.
    load(shortDir, 9);
    EXPECT_GT(list->columnWidth(FileListModel::ColFileName), shortName);
}

// Photo.JPG is the middle one of three files, so selecting the first entry, as a plain listing
// does, would not pass.
TEST_F(FileList, StartUpSelectsTheFileOfTheCommandLine) {
    const QString dir = test::makeDir(QStringLiteral("startfile"));
    for (const char* n : {"a.jpg", "Photo.JPG", "z.jpg"})
        test::writeFile(dir + u'/' + QLatin1String(n), "x");
    // Removed so that the start does not pick up settings saved earlier, such as another filter.
    QFile::remove(DataFilePath(QStringLiteral("LMV.INI")));
    // The window from SetUp goes away here and the list member with it, so the check below reaches
    // the view through w.
    w = std::make_unique<frmMain>(dir + QStringLiteral("/Photo.JPG"));
    ASSERT_TRUE(w->Form_Load());
    EXPECT_EQ(
        w->fileList()->lvwFileName->ListItemText(w->fileList()->lvwFileName->SelectedPosition()),
        QStringLiteral("Photo.JPG"));
}
