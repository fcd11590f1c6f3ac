// The windowless rules of the file commands: the action table, which entries a command
// acts on, the destination history, the drop rules, the rename paths and the delete rules.
#include "common/rterror.h"
#include "lmv/core/actiontable.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/commandtargets.h"
#include "lmv/core/deleterules.h"
#include "lmv/core/desthistory.h"
#include "lmv/core/droprules.h"
#include "lmv/core/renamerules.h"
#include "tests/core/recordinggrid.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>

using namespace lmv;

namespace {

// Calls the rule functions directly, without opening a window, and compares their results with
// tables of expected values, so a new case is usually one more row. The fixture gives each test
// the same settings, current folder and list mode. Tests that deal with search results switch the
// session to full-path mode themselves, and some rules read that mode or the current folder
// instead of taking them as arguments. Tests that need real files make them in folders from the
// test environment.
class Rules : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        // Set after iniDataInit so that the folder used here is the one that stands. It ends in a
        // slash because the tests build paths by plain joining: dir + "c.jpg" must give
        // /photos/c.jpg.
        IniData().CurrentDirectory = QStringLiteral("/photos/");
        Session().setFullPathListMode(false);
    }
    // The session outlives a single test, and several tests here end with full-path mode on.
    // Without this reset the mode would leak into whatever runs next in the same process.
    void TearDown() override { Session().setFullPathListMode(false); }
};

// Fills the front of a fixed-size history and leaves the remaining slots as empty strings. The
// index isn't checked, so pass at most DestDirMax entries.
std::array<QString, DestDirMax> historyOf(std::initializer_list<const char*> entries) {
    std::array<QString, DestDirMax> list;
    size_t k = 0;
    for (const char* e : entries)
        list[k++] = QString::fromUtf8(e);
    return list;
}

// Cuts the history to its counted part, so one comparison checks both the order and the new count.
// The count must not exceed DestDirMax.
QStringList used(const std::array<QString, DestDirMax>& list, int count) {
    QStringList l;
    for (int k = 0; k < count; ++k)
        l << list[static_cast<size_t>(k)];
    return l;
}

} // namespace

TEST_F(Rules, ActionTableCodesCaptionsPlacesAndTypeNeeds) {
    const struct {
        int code;
        const char16_t* caption;
        int column, row;
        TypeNeed need;
    } expected[] = {
        {0, u"コピー", 0, 0, TypeNeed::Any},         {1, u"移動", 0, 1, TypeNeed::Any},
        {2, u"削除", 0, 2, TypeNeed::Any},           {3, u"リネーム", 0, 3, TypeNeed::Any},
        {4, u"壁紙変更", 1, 0, TypeNeed::Image},     {5, u"クリップボード", 1, 1, TypeNeed::Image},
        {6, u"フルサイズ", 1, 2, TypeNeed::Any},     {7, u"外部コマンド", 1, 3, TypeNeed::Any},
        {8, u"スタックへ追加", 1, 4, TypeNeed::Any}, {9, u"再生", 0, 4, TypeNeed::Playable},
        {10, u"チェック", 0, 5, TypeNeed::Any},
    };
    // Same size here, plus a successful lookup of all eleven codes below, means that an action
    // added to the table fails this test until it gets a row of its own.
    ASSERT_EQ(ActionTable().size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        const auto row = ActionOf(e.code);
        // Must stop the test, since the lines below read through the result.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->action, e.code);
        EXPECT_EQ(row->caption, QStringView(e.caption));
        EXPECT_EQ(row->place.column, e.column);
        EXPECT_EQ(row->place.row, e.row);
        EXPECT_EQ(row->need, e.need);
        // Only codes 1 to 3 (move, delete, rename) carry the flag; copy, code 0, does not, and
        // neither does anything from 4 up.
        EXPECT_EQ(row->endsWithDisable, e.code >= 1 && e.code <= 3);
    }
    // 11 is the first code past the table and -1 the one before it. An unknown code gives an empty
    // result, not a default row.
    for (int none : {99, -1, 11, 32767})
        EXPECT_FALSE(ActionOf(none)) << none;
    EXPECT_EQ(ActionOf(9)->wrongType, u"このファイルは再生できない形式です");
    // No two buttons share a place, and Cancel has its own.
    std::set<std::pair<int, int>> places{{kActionCancelPlace.column, kActionCancelPlace.row}};
    // insert() reports false when the pair is already in the set. As the set starts with the place
    // of Cancel, an action put on top of Cancel fails just like two actions sharing a cell.
    for (const ActionRow& r : ActionTable())
        EXPECT_TRUE(places.insert({r.place.column, r.place.row}).second) << r.action;
}

TEST_F(Rules, TypeNeedsByFileTypeCode) {
    // Includes 99, which is no type in the table of choices, to show that an unknown code fits Any
    // but neither Image nor Playable.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(TypeFits(TypeNeed::Any, code));
        // Two separate codes count as images, so testing for 0 alone would lose 7.
        EXPECT_EQ(TypeFits(TypeNeed::Image, code), code == 0 || code == 7);
        EXPECT_EQ(TypeFits(TypeNeed::Playable, code), code == 4 || code == 5 || code == 6);
    }
}

TEST_F(Rules, TypeChooserOffersNineTypesWithoutGifAndAnimatedCursor) {
    std::vector<int> codes;
    for (const TypeChoice& t : TypeChoices())
        codes.push_back(t.code);
    // The order is checked as well as the content. 7 and 10 are the gaps, so from the eighth
    // choice on, an index no longer equals its code: index 7 holds code 8.
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(TypeChoices()[5].place.column, 1); // WAVE heads the right column
    EXPECT_EQ(TypeChoices()[5].place.row, 0);
}

TEST_F(Rules, CheckedEntriesOrTheSelectedOne) {
    const std::vector<bool> marks{false, true, false, true, true};
    // List positions count from 1 and the vector from 0, so the marks stand for positions 2, 4 and
    // 5.
    const auto checked = [&](int n) { return marks[static_cast<size_t>(n - 1)]; };
    const struct {
        const char* name;
        bool existCheck;
        int selected;
        bool batch;
        std::vector<int> positions;
    } cases[] = {
        {"checked entries in list order", true, 1, true, {2, 4, 5}},
        {"boxes hidden: the selected entry", false, 3, false, {3}},
        {"nothing selected", false, 0, false, {}},
        {"selection outside the list", false, 6, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first row position 1 is selected but not checked, and the result is still 2, 4,
        // 5: with check boxes shown, the selection plays no part. Without them the selection must
        // lie within 1 to 5, so 0 and 6 both give an empty list.
        const CommandTargets t = FileCommandTargets(5, c.existCheck, c.selected, checked);
        // batch follows the check box setting, not the number of entries found.
        EXPECT_EQ(t.batch, c.existCheck);
        EXPECT_EQ(t.positions, c.positions);
    }
}

TEST_F(Rules, ActionEntryIsTheCellsEntryOnlyWhileItShowsThatFile) {
    test::TextList list;
    list.texts = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                  QStringLiteral("d.jpg"), QStringLiteral("e.jpg")};
    const QString dir = IniData().CurrentDirectory;
    const struct {
        const char* name;
        QString file;
        // The index has two meanings. With fromMode 0 it is a list position counted from 1. With
        // fromMode 1 it is a cell counted from 0, and the entry is scroll + index + 1: cell 1 on
        // the page at 2 is entry 4, d.jpg, while cell 3 there would be entry 6 of 5 and gives
        // nothing.
        int fromMode, index, scroll;
        std::optional<int> entry;
    } cases[] = {
        {"list: the selected position", dir + "c.jpg", 0, 3, 0, 3},
        {"cell 1 of the page at 2", dir + "d.jpg", 1, 1, 2, 4},
        {"cell 0 of the first page", dir + "a.jpg", 1, 0, 0, 1},
        {"cell showing another file", dir + "c.jpg", 1, 1, 2, std::nullopt},
        {"cell beyond the list", dir + "e.jpg", 1, 3, 2, std::nullopt},
        {"list entry of another file", dir + "a.jpg", 0, 2, 0, std::nullopt},
        {"no selection", dir + "a.jpg", 0, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Finding a position is not enough: the entry there must still name the given file.
        // Otherwise an action could hit a neighbour after the list has changed.
        EXPECT_EQ(ActionEntry(list, c.file, c.fromMode, c.index, c.scroll), c.entry);
    }
    // Search results: the entry's text is its path.
    Session().setFullPathListMode(true);
    list.texts = {QStringLiteral("/x/a.jpg"), QStringLiteral("/y/a.jpg")};
    // Both entries have the same file name, so only comparing whole paths tells them apart. Cell 1
    // with no scroll is entry 2.
    EXPECT_EQ(ActionEntry(list, QStringLiteral("/y/a.jpg"), 1, 1, 0), 2);
    // Entry 1 is also called a.jpg but lies in /x/, so the file of the current folder does not
    // match it.
    EXPECT_EQ(ActionEntry(list, dir + QStringLiteral("a.jpg"), 0, 1, 0), std::nullopt);
}

TEST_F(Rules, AfterABatchTheFolderIsListedAgainOrVanishedSearchResultsGo) {
    EXPECT_EQ(ListUpdateAfterBatch(false), ListUpdate::Reload);
    EXPECT_EQ(ListUpdateAfterBatch(true), ListUpdate::RemoveVanished);
    const QString dir = test::makeDir(QStringLiteral("vanished"));
    test::writeFile(dir + QStringLiteral("/kept1"), "1");
    test::writeFile(dir + QStringLiteral("/kept2"), "2");
    // The entries below are full paths, which is how the list holds search results.
    Session().setFullPathListMode(true);
    test::TextList list;
    list.texts = {dir + QStringLiteral("/gone1"), dir + QStringLiteral("/kept1"),
                  dir + QStringLiteral("/gone2"), dir + QStringLiteral("/kept2")};
    // The order lets a caller remove entries one by one: taking out 1 first would move gone2 from
    // position 3 to 2, and the 3 would then hit kept2.
    EXPECT_EQ(VanishedEntries(list), (std::vector<int>{3, 1})); // last first
}

TEST_F(Rules, DestinationTextNeedsAFullPathAndGetsItsSeparator) {
    const struct {
        QString typed;
        std::optional<QString> folder;
        // Only meaningful when folder is empty; rows with a folder carry Empty as a filler that is
        // not compared.
        DestDirRefusal refusal;
    } cases[] = {
        {"/backup", QStringLiteral("/backup/"), DestDirRefusal::Empty},
        {"/backup/", QStringLiteral("/backup/"), DestDirRefusal::Empty},
        {"/", QStringLiteral("/"), DestDirRefusal::Empty},
        {"/with blank/and;semi", QStringLiteral("/with blank/and;semi/"), DestDirRefusal::Empty},
        {"", std::nullopt, DestDirRefusal::Empty},
        {"backup", std::nullopt, DestDirRefusal::NotAbsolute},
        {"./backup", std::nullopt, DestDirRefusal::NotAbsolute},
        {"~/backup", std::nullopt, DestDirRefusal::NotAbsolute},
        {QStringLiteral("/a") + QChar(0) + QStringLiteral("b"), std::nullopt,
         DestDirRefusal::NotAbsolute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const DestDirChoice choice = DestDirFromText(c.typed);
        // A missing separator is added but never doubled, so "/" stays "/". Nothing is expanded:
        // "~/backup" and "./backup" count as relative, and a path holding a NUL character is
        // refused with the same reason.
        EXPECT_EQ(choice.folder, c.folder);
        if (!c.folder) {
            EXPECT_EQ(choice.refusal, c.refusal);
        }
    }
}

TEST_F(Rules, DestinationHistoryOrderDuplicatesAndLimit) {
    const struct {
        const char* name;
        std::array<QString, DestDirMax> list;
        qint16 count;
        const char* chosen;
        QStringList after;
    } cases[] = {
        {"empty history", historyOf({}), 0, "/n/", {"/n/"}},
        {"already newest", historyOf({"/a/", "/b/"}), 2, "/a/", {"/a/", "/b/"}},
        {"entry 3 of 5 moves to the front",
         historyOf({"/0/", "/1/", "/2/", "/3/", "/4/"}),
         5,
         "/3/",
         {"/3/", "/0/", "/1/", "/2/", "/4/"}},
        {"a new folder goes first", historyOf({"/a/", "/b/"}), 2, "/n/", {"/n/", "/a/", "/b/"}},
        {"letter case counts",
         historyOf({"/D/Backup/"}),
         1,
         "/d/backup/",
         {"/d/backup/", "/D/Backup/"}},
        {"ten entries: the oldest drops out",
         historyOf({"/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/", "/9/"}),
         10,
         "/n/",
         {"/n/", "/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/"}},
        {"ten entries: the oldest comes back",
         historyOf({"/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/", "/9/"}),
         10,
         "/9/",
         {"/9/", "/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/"}},
        {"a count beyond the list is cut to it",
         historyOf({"/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/", "/9/"}),
         25,
         "/n/",
         {"/n/", "/0/", "/1/", "/2/", "/3/", "/4/", "/5/", "/6/", "/7/", "/8/"}},
        {"an entry beyond the count is no duplicate",
         historyOf({"/a/", "/b/"}),
         1,
         "/b/",
         {"/b/", "/a/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // DestDirHistoryAdd changes both the list and the count in place, so each row works on
        // copies of the constant table.
        auto list = c.list;
        qint16 count = c.count;
        DestDirHistoryAdd(list, count, QString::fromUtf8(c.chosen));
        // The chosen folder ends up first and the ones before its old place move back by one:
        // choosing /3/ pushes /0/, /1/ and /2/ down, while /4/ stays. Only slots within the count
        // are searched for a duplicate, so with count 1 the leftover /b/ in slot 2 is ignored and
        // the result is two entries, not one.
        EXPECT_EQ(used(list, count), c.after);
    }
}

TEST_F(Rules, DroppedLocalFilesOnlyInTheirOrder) {
    const struct {
        const char* name;
        // A QMimeData can't be copied into a table, so each row holds a function that fills a
        // fresh one.
        std::function<void(QMimeData&)> fill;
        QStringList files;
    } cases[] = {
        {"local files in order",
         [](QMimeData& d) {
             d.setUrls({QUrl::fromLocalFile(QStringLiteral("/b/2.jpg")),
                        QUrl::fromLocalFile(QStringLiteral("/a/1 $(x);.jpg"))});
         },
         {QStringLiteral("/b/2.jpg"), QStringLiteral("/a/1 $(x);.jpg")}},
        {"text is no file", [](QMimeData& d) { d.setText(QStringLiteral("/etc/passwd")); }, {}},
        {"remote addresses are left out",
         [](QMimeData& d) {
             d.setUrls({QUrl(QStringLiteral("https://example.com/a.jpg")),
                        QUrl::fromLocalFile(QStringLiteral("/a/1.jpg")),
                        QUrl(QStringLiteral("file://server/share/b.jpg")),
                        QUrl(QStringLiteral("sftp://host/c.jpg"))});
         },
         {QStringLiteral("/a/1.jpg")}},
        {"this computer by name",
         [](QMimeData& d) { d.setUrls({QUrl(QStringLiteral("file://localhost/a/x.jpg"))}); },
         {QStringLiteral("/a/x.jpg")}},
        {"nothing", [](QMimeData&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        c.fill(data);
        EXPECT_EQ(DroppedFiles(&data), c.files);
        // One usable file is enough: the row with four addresses, three of them remote, still
        // offers a copy.
        const Qt::DropAction expected = c.files.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction;
        EXPECT_EQ(DropEffect(&data, Qt::CopyAction | Qt::MoveAction), expected);
        // A source that only offers to move its files gets no drop: they are never moved.
        EXPECT_EQ(DropEffect(&data, Qt::MoveAction), Qt::IgnoreAction);
    }
    // A null pointer is allowed and counts as a drop without files.
    EXPECT_EQ(DroppedFiles(nullptr), QStringList());
    EXPECT_EQ(DropQuestion(QStringLiteral("/photos/")),
              QStringLiteral("ドロップしたファイルを /photos/ にコピーしますか？"));
}

TEST_F(Rules, RenamePathsByWhatIsRenamed) {
    const QString dir = IniData().CurrentDirectory;
    const struct {
        const char* name;
        bool search;
        QString source, typed;
        // Both are set or both are empty; empty means that the rename is refused.
        std::optional<QString> from, to;
        bool currentFolder;
    } cases[] = {
        {"a file of the folder", false, "a.jpg", "b.jpg", dir + "a.jpg", dir + "b.jpg", false},
        {"a name with blanks and signs", false, "a.jpg", "b c;$(x)'\".jpg", dir + "a.jpg",
         dir + "b c;$(x)'\".jpg", false},
        {"the current folder", false, dir, "/pictures/", dir, "/pictures/", true},
        {"a search result", true, "/x/a.jpg", "/x/b.jpg", "/x/a.jpg", "/x/b.jpg", false},
        {"empty name", false, "a.jpg", "", std::nullopt, std::nullopt, false},
        {"a name of one blank", false, "a.jpg", " ", std::nullopt, std::nullopt, false},
        {"a name of blanks, tabs and ideographic spaces", false, "a.jpg", " \t\u3000 ",
         std::nullopt, std::nullopt, false},
        {"a name with blanks around it", false, "a.jpg", " b.jpg ", dir + "a.jpg", dir + " b.jpg ",
         false},
        {"a folder path ending in a blank name", false, dir, "/pictures/ /", std::nullopt,
         std::nullopt, false},
        {"a search result renamed to blanks", true, "/x/a.jpg", "/x/  ", std::nullopt, std::nullopt,
         false},
        {"dot dot", false, "a.jpg", "..", std::nullopt, std::nullopt, false},
        {"a name holding /", false, "a.jpg", "../b.jpg", std::nullopt, std::nullopt, false},
        {"a relative folder path", false, dir, "pictures", std::nullopt, std::nullopt, false},
        {"a folder path ending in ..", false, dir, "/x/..", std::nullopt, std::nullopt, false},
        {"a relative search result", true, "/x/a.jpg", "b.jpg", std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row because RenamePlan reads the mode from the session. Off, a plain name
        // is joined to the current folder; on, source and typed text are both full paths, so a
        // bare "b.jpg" is refused.
        Session().setFullPathListMode(c.search);
        const auto plan = RenamePlan(c.source, c.typed);
        // Ends the whole test on a mismatch, since the comparisons below would otherwise read an
        // empty optional.
        ASSERT_EQ(plan.has_value(), c.from.has_value());
        if (!plan)
            continue;
        EXPECT_EQ(plan->from, *c.from);
        // Blanks around a name are kept, so " b.jpg " is used as typed. Only a last part made up
        // entirely of white space is refused, and that includes the ideographic space.
        EXPECT_EQ(plan->to, *c.to);
        // True only when the source is the current folder itself, where the typed text is a full
        // path and not a name inside that folder.
        EXPECT_EQ(plan->currentFolder, c.currentFolder);
    }
}

TEST_F(Rules, FolderDeleteRefusesRootHomeItsHoldersAndMountPoints) {
    const QString plain = test::makeDir(QStringLiteral("plainfolder"));
    QDir().mkpath(test::home() + QStringLiteral("/Pictures"));
    const QString linkToHome = test::makeDir(QStringLiteral("links")) + QStringLiteral("/home");
    // Without the link its row would test a folder that does not exist, which is not refused, and
    // the failure would point at the wrong cause.
    ASSERT_TRUE(QFile::link(test::home(), linkToHome));
    const struct {
        QString folder;
        bool refused;
    } cases[] = {
        {"/", true},
        {test::home() + u'/', true},
        {test::home(), true},
        {test::root() + u'/', true}, // holds the home folder
        {linkToHome + u'/', true},   // the home folder through a link
        {"/proc/", true},            // a mount point
        {test::home() + QStringLiteral("/Pictures/"), false},
        {plain + u'/', false},
        {plain + QStringLiteral("/missing/"), false}, // the delete says what is wrong
        {"relative/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // The link row needs the path resolved; comparing text would let the home folder through
        // under another name. A missing or relative folder gets no refusal, because this rule only
        // guards special places and does not check that the path is usable.
        EXPECT_EQ(FolderDeleteRefusal(c.folder).has_value(), c.refused);
    }
}

TEST_F(Rules, BulkDeleteAsksForReadOnlyAndHiddenFilesOnly) {
    const QString dir = test::makeDir(QStringLiteral("bulk"));
    test::writeFile(dir + QStringLiteral("/plain.jpg"), "p");
    test::writeFile(dir + QStringLiteral("/readonly.jpg"), "r");
    test::writeFile(dir + QStringLiteral("/.hidden.jpg"), "h");
    ::chmod(QFile::encodeName(dir + QStringLiteral("/readonly.jpg")).constData(), 0444);
    // The target is the read-only file on purpose: if the rule followed the link, the link's row
    // would give AskShell instead of Directly.
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/readonly.jpg"), dir + QStringLiteral("/link")));
    const struct {
        const char* name;
        bool dustBox;
        BulkDelete way;
    } cases[] = {
        {"plain.jpg", false, BulkDelete::Directly},
        {"readonly.jpg", false, BulkDelete::AskShell},
        {".hidden.jpg", false, BulkDelete::AskShell},
        {"link", false, BulkDelete::Directly}, // the link itself, not what it points to
        {"readonly.jpg", true, BulkDelete::TrashSilently},
        {"plain.jpg", true, BulkDelete::TrashSilently},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trash setting wins over the file's attributes: readonly.jpg asks when deleted for
        // good but goes to the trash silently.
        EXPECT_EQ(BulkDeleteWay(dir + u'/' + QLatin1String(c.name), c.dustBox), c.way);
    }
    try {
        // Must throw, so the failure on the next line is reached only if a way is returned for a
        // file that isn't there.
        BulkDeleteWay(dir + QStringLiteral("/missing.jpg"), false);
        ADD_FAILURE() << "a missing file has no way";
    } catch (const RtError& e) {
        EXPECT_EQ(e.number, err::FileNotFound);
    }
    // The link goes, the file it points to stays.
    FileKill(dir + QStringLiteral("/link"));
    // Asks about the link itself. A plain existence check follows links, so it would also say no
    // for a link left behind after its target was deleted.
    EXPECT_FALSE(QFileInfo(dir + QStringLiteral("/link")).isSymLink());
    EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/readonly.jpg")));
    // The link is already gone, so deleting it again must throw and not pass quietly.
    EXPECT_THROW(FileKill(dir + QStringLiteral("/link")), RtError);
    EXPECT_THROW(FileKill(QStringLiteral("relative.jpg")), RtError);
}
