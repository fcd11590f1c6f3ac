// The general refresh and the list refresh: a table over what they do with a recording
// stand-in for the window, and the real window with search results listed.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "lmv/main/viewrefresh.h"
#include "lmv/widgets/filelistview.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace test = lmv::test;
namespace ui = lmv::ui;
using lmv::Cmd;
using lmv::IniData;
using lmv::Session;

namespace {

// The window as the refresh sees it: every call written down.
class RecordingWindow : public lmv::ViewRefreshPorts {
public:
    // No parent widget is needed: the question box goes to the recorded boxes, not to a screen.
    QWidget* window() override { return nullptr; }
    bool walkRunning() const override { return walk; }
    void searchAgain() override { calls << QStringLiteral("search"); }
    void listCurrentFolder() override { calls << QStringLiteral("list"); }
    void dropVanishedEntries() override { calls << QStringLiteral("dropVanished"); }
    bool thumbnailPaneShown() const override { return thumbnails; }
    void ThumbnailSizeCheck() override { calls << QStringLiteral("SizeCheck"); }
    void ThumbnailArrange() override { calls << QStringLiteral("Arrange"); }
    // The index becomes part of the entry, so a page drawn from another start, say Disp:1, would
    // not match the expected Disp:0.
    void ThumbnailDisp(int StartIndex) override {
        calls << QStringLiteral("Disp:%1").arg(StartIndex);
    }

    bool walk = false;
    bool thumbnails = false;
    // The tests compare this list as a whole, so a missing call, an extra one and a wrong order
    // all fail.
    QStringList calls;
};

// What a refresh adds when the thumbnail pane is shown: sizes first, then the arrangement, then
// the drawing from index 0. The order is part of the expectation.
const QStringList kThumbnailPage{QStringLiteral("SizeCheck"), QStringLiteral("Arrange"),
                                 QStringLiteral("Disp:0")};

} // namespace

// Runs the general refresh over eight combinations of list mode, answer, running walk and
// thumbnail pane. Outside search results the folder is listed with no question. With results
// listed, only OK starts the search again, and a running walk suppresses the question itself.
TEST(ViewRefresh, SearchModeAnswerAndThumbnailPane) {
    const struct {
        bool searchResults;
        int answer; // for the question, when one is asked
        bool walk;
        bool thumbnails;
        bool asked;
        QStringList listCalls;
    } cases[] = {
        {false, 0, false, false, false, {"list"}},
        {false, 0, false, true, false, {"list"}},
        {true, ui::vbOK, false, false, true, {"search"}},
        {true, ui::vbOK, false, true, true, {"search"}},
        {true, ui::vbCancel, false, false, true, {}},
        {true, ui::vbCancel, false, true, true, {}},
        // A walk is running: no second one is offered, the results stay.
        {true, ui::vbOK, true, false, false, {}},
        {true, ui::vbOK, true, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "search " << c.searchResults << " answer " << c.answer
                                          << " walk " << c.walk << " thumbnails " << c.thumbnails);
        // The recorder is shared by the process, so without this the count of boxes below would
        // include those of earlier cases.
        test::boxes().clear();
        test::boxes().answer(c.answer);
        RecordingWindow w;
        w.walk = c.walk;
        w.thumbnails = c.thumbnails;
        lmv::ViewRefresh(w, c.searchResults);
        QStringList expected = c.listCalls;
        // The thumbnail page follows whatever became of the list: after Cancel with the pane
        // shown, the calls are just SizeCheck, Arrange and Disp:0.
        if (c.thumbnails)
            expected += kThumbnailPage;
        EXPECT_EQ(w.calls, expected);
        // An assertion that stops the test, because the next checks read shown()[0].
        ASSERT_EQ(test::boxes().shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("再検索を実行しますか？"));
            EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKCancel | ui::vbQuestion);
        }
    }
}

// Unlike the general refresh, this one keeps search results by dropping the entries whose files
// are gone. Both modes are run with the thumbnail pane hidden and shown.
TEST(ViewRefresh, TheListRefreshKeepsSearchResultsAsFullPaths) {
    for (bool search : {false, true})
        for (bool thumbnails : {false, true}) {
            test::boxes().clear();
            RecordingWindow w;
            w.thumbnails = thumbnails;
            lmv::ListRefresh(w, search);
            QStringList expected{search ? QStringLiteral("dropVanished") : QStringLiteral("list")};
            if (thumbnails)
                expected += kThumbnailPage;
            EXPECT_EQ(w.calls, expected);
            EXPECT_TRUE(test::boxes().shown().empty()); // it never asks
        }
}

namespace {

class RefreshWindow : public ::testing::Test {
protected:
    // Builds a folder with one picture at the top and two below it, and names it in LMV.INI before
    // the window exists, since the load takes its start folder from there.
    void SetUp() override {
        test::installTestSeams([](lmv::Seams& s) { s.endProgram = [] {}; });
        QFile::remove(lmv::DataFilePath(QStringLiteral("LMV.INI")));
        test::boxes().clear();
        root = test::makeDir(QStringLiteral("refresh"));
        for (const char* f : {"top.jpg", "sub/one.jpg", "sub/two.jpg"})
            test::writeFile(root + u'/' + QLatin1String(f), "x");
        test::writeFile(lmv::DataFilePath(QStringLiteral("LMV.INI")),
                        ("CurrentDirectory=" + root + "/\r\nCurrentMode=9").toUtf8());
        w = std::make_unique<lmv::frmMain>(QString());
        ASSERT_TRUE(w->Form_Load());
        w->show();
        // One test sends F5 as a key event, so the window has to be on the screen before a test
        // body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // Search results as the search lists them: full paths, in search-result mode.
    void listSearchResults() {
        // The second call adds to what the first one listed: together they give the two files
        // under sub and the one in root.
        w->fileList()->FileNameLoad(root + QStringLiteral("/sub/"), true, 1);
        w->fileList()->FileNameLoad(root + u'/', false, 1);
        Session().setFullPathListMode(true);
    }
    // Collects the entries, which count from 1, and sorts them so that a comparison does not
    // depend on the order in which the list shows them.
    QStringList listed() const {
        QStringList out;
        for (int n = 1; n <= w->fileList()->lvwFileName->ListCount(); ++n)
            out << w->fileList()->lvwFileName->ListItemText(n);
        out.sort();
        return out;
    }

    // Has no separator at its end; the callers add one.
    QString root;
    std::unique_ptr<lmv::frmMain> w;
};

} // namespace

// Takes the question through Cancel by key, OK by menu action, and a refresh during a walk. The
// boxes are not cleared in between, so their number grows from 1 to 3 and then stays.
TEST_F(RefreshWindow, F5OnSearchResultsAsksAndCancelLeavesThem) {
    listSearchResults();
    const QStringList found{root + QStringLiteral("/sub/one.jpg"),
                            root + QStringLiteral("/sub/two.jpg"),
                            root + QStringLiteral("/top.jpg")};
    ASSERT_EQ(listed(), found);
    // Watches the button itself, since the refresh starts a search by clicking it.
    QSignalSpy searchStarts(w->folderPane()->cmdSearchStart, &QPushButton::clicked);

    test::boxes().answer(ui::vbCancel);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(listed(), found);
    EXPECT_EQ(searchStarts.count(), 0);

    test::boxes().answer(ui::vbOK);
    w->action(Cmd::ViewRefresh)->trigger();
    EXPECT_EQ(searchStarts.count(), 1); // the search start button's click
    // The search ran again and ended with its box.
    ASSERT_EQ(test::boxes().shown().size(), 3u);
    // Box 1 was the cancelled question, box 2 the one answered OK, box 3 this message that the
    // search is complete.
    EXPECT_EQ(test::boxes().shown().back().prompt, QStringLiteral("検索完了!"));
    EXPECT_EQ(listed(), found);

    // While a walk runs nothing is asked, nothing started.
    Session().setWalkRunning(true);
    // OK is set on purpose: if the question were asked after all, a search would start and the
    // counts below would change.
    test::boxes().answer(ui::vbOK);
    w->mnuViewRefresh_Click();
    EXPECT_EQ(test::boxes().shown().size(), 3u);
    EXPECT_EQ(searchStarts.count(), 1);
    EXPECT_EQ(listed(), found);
}

TEST_F(RefreshWindow, TheListRefreshAfterABulkChangeKeepsFullPaths) {
    listSearchResults();
    // The file goes behind the window's back, so the list still holds it until the refresh.
    QFile::remove(root + QStringLiteral("/sub/one.jpg"));
    w->FileListRefresh();
    EXPECT_EQ(listed(), QStringList({root + QStringLiteral("/sub/two.jpg"),
                                     root + QStringLiteral("/top.jpg")}));
    EXPECT_TRUE(Session().FullPathListMode());
    EXPECT_TRUE(test::boxes().shown().empty());

    // Out of search-result mode the folder is listed again by its names.
    Session().setFullPathListMode(false);
    w->FileListRefresh();
    // Only the file directly in root remains, without its path; two.jpg lies in sub and is not
    // part of this folder.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("top.jpg")});
}
