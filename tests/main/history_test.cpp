// Back and Next through the real main window: the folders are real, the tree moves and the
// list shows the folder stepped to.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/program.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace test = lmv::test;
using lmv::Cmd;
using lmv::DataFilePath;
using lmv::frmMain;
using lmv::IniData;

namespace {

class History : public ::testing::Test {
protected:
    void SetUp() override {
        test::installTestSeams([](lmv::Seams& s) { s.endProgram = [] {}; });
        QFile::remove(DataFilePath(QStringLiteral("LMV.INI")));
        test::boxes().clear();
        root = test::makeDir(QStringLiteral("history"));
        for (int i = 1; i <= 13; ++i) {
            QDir().mkpath(dir(i));
            // Each folder holds one file named after it, so that the list shows which it is.
            test::writeFile(dir(i) + QStringLiteral("f%1.jpg").arg(i), "x");
        }
        test::writeFile(DataFilePath(QStringLiteral("LMV.INI")),
                        ("CurrentDirectory=" + dir(1)).toUtf8());
        w = std::make_unique<frmMain>(QString());
        ASSERT_TRUE(w->Form_Load());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    QString dir(int i) const { return root + QStringLiteral("/F%1/").arg(i, 2, 10, QChar(u'0')); }

    // An ordinary change of folder: the tree moved there, as a click does.
    void visit(const QString& folder) {
        w->folderPane()->folderTree()->setCurrentDirectory(folder);
        w->folderPane()->folderTree()->ApInit();
    }

    QStringList table(bool back) const {
        const auto& h = lmv::Session().History;
        QStringList out;
        for (int i = 1; i <= (back ? h.BackCount : h.NextCount); ++i)
            out << (back ? h.BackTable : h.NextTable)[static_cast<size_t>(i)];
        return out;
    }
    // A drop-down list as it reads on the screen.
    QStringList menu(bool back) const {
        lmv::HistoryNavigator& nav = w->historyNavigator();
        QStringList out;
        for (const QAction* a : (back ? nav.backMenu() : nav.nextMenu())->actions())
            out << a->iconText();
        return out;
    }
    QStringList dirs(std::initializer_list<int> numbers) const {
        QStringList out;
        for (int i : numbers)
            out << dir(i);
        return out;
    }

    // The shown folder, where the tree stands and what the list shows agree.
    void expectShown(const QString& folder) const {
        EXPECT_EQ(IniData().CurrentDirectory, folder);
        EXPECT_EQ(w->folderPane()->folderTree()->CurrentDirectory(), folder);
        const lmv::FileListView* list = w->fileList()->lvwFileName;
        const QStringList files = QDir(folder).entryList(QDir::Files);
        ASSERT_EQ(list->ListCount(), files.size());
        for (int n = 1; n <= list->ListCount(); ++n)
            EXPECT_TRUE(files.contains(list->ListItemText(n)));
    }
    void expectButtons(bool back, bool next) const {
        EXPECT_EQ(w->action(Cmd::Back)->isEnabled(), back);
        EXPECT_EQ(w->action(Cmd::Next)->isEnabled(), next);
    }

    QString root;
    std::unique_ptr<frmMain> w;
};

} // namespace

TEST_F(History, BackTwoAndForwardTwoAsTheExampleGoes) {
    expectButtons(false, false);
    for (int i : {2, 3, 4})
        visit(dir(i));
    EXPECT_EQ(table(true), dirs({3, 2, 1}));
    EXPECT_TRUE(table(false).isEmpty());
    EXPECT_EQ(menu(true), table(true));
    expectButtons(true, false);

    w->historyNavigator().HistoryGoBack(2);
    expectShown(dir(2));
    EXPECT_EQ(table(false), dirs({3, 4}));
    EXPECT_EQ(table(true), dirs({1}));
    EXPECT_EQ(menu(true), table(true));
    EXPECT_EQ(menu(false), table(false));
    expectButtons(true, true);

    w->historyNavigator().HistoryGoNext(2);
    expectShown(dir(4));
    EXPECT_EQ(table(true), dirs({3, 2, 1}));
    EXPECT_TRUE(table(false).isEmpty());
    EXPECT_TRUE(menu(false).isEmpty());
    expectButtons(true, false);

    // The buttons' own commands go one step; back to the oldest entry disables Back.
    w->action(Cmd::Back)->trigger();
    expectShown(dir(3));
    w->action(Cmd::Back)->trigger();
    w->action(Cmd::Back)->trigger();
    expectShown(dir(1));
    EXPECT_TRUE(table(true).isEmpty());
    EXPECT_EQ(table(false), dirs({2, 3, 4}));
    expectButtons(false, true);
    w->action(Cmd::Next)->trigger();
    expectShown(dir(2));
    EXPECT_EQ(table(true), dirs({1}));
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(History, TheKthEntryOfADropDownListGoesKSteps) {
    for (int i : {2, 3, 4, 5})
        visit(dir(i));
    // The toolbar button carries the list beside its face.
    auto* button = qobject_cast<QToolButton*>(w->tlbCommon->widgetForAction(w->action(Cmd::Back)));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->menu(), w->historyNavigator().backMenu());
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);

    w->historyNavigator().backMenu()->actions().at(2)->trigger(); // the third entry
    expectShown(dir(2));
    EXPECT_EQ(table(false), dirs({3, 4, 5}));
    w->historyNavigator().nextMenu()->actions().at(1)->trigger(); // the second entry
    expectShown(dir(4));
    EXPECT_EQ(table(false), dirs({5}));
    EXPECT_EQ(table(true), dirs({3, 2, 1}));
}

TEST_F(History, AnEleventhChangeOfFolderDropsTheOldestEntry) {
    for (int i = 2; i <= 12; ++i)
        visit(dir(i));
    EXPECT_EQ(table(true), dirs({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(menu(true).size(), 10);
    EXPECT_EQ(menu(true), table(true));
}

TEST_F(History, GoingBackThreeWithNineNextEntriesKeepsTheNewestTen) {
    for (int i : {2, 3, 4})
        visit(dir(i));
    // Nine Next entries beside three Back entries (the table operations themselves).
    for (int i = 5; i <= 13; ++i)
        w->historyNavigator().HistoryNextAdd(dir(i));
    w->historyNavigator().HistoryGoBack(3);
    expectShown(dir(1));
    EXPECT_EQ(table(false), dirs({2, 3, 4, 13, 12, 11, 10, 9, 8, 7}));
    EXPECT_EQ(menu(false).size(), 10);
    expectButtons(false, true);
}

TEST_F(History, AChangeOfFolderAfterABackStepEmptiesNext) {
    for (int i : {2, 3})
        visit(dir(i));
    w->historyNavigator().HistoryGoBack(1);
    expectShown(dir(2));
    EXPECT_EQ(table(false), dirs({3}));
    visit(dir(5));
    expectShown(dir(5));
    EXPECT_EQ(table(true), dirs({2, 1}));
    EXPECT_TRUE(table(false).isEmpty());
    EXPECT_TRUE(menu(false).isEmpty());
    expectButtons(true, false);
}

TEST_F(History, AStepToAFolderThatIsGoneDoesNotRecordItAgain) {
    const QString gone = root + QStringLiteral("/Gone/");
    QDir().mkpath(gone);
    visit(gone);
    visit(dir(2));
    QDir(gone).removeRecursively();

    // The tree gets as far as the folder above it, which is shown.
    w->historyNavigator().HistoryGoBack(1);
    expectShown(root + u'/');
    EXPECT_EQ(table(true), dirs({1}));
    EXPECT_EQ(table(false), dirs({2}));
    // Back leads on to the folder before it, not round to the gone one.
    w->historyNavigator().HistoryGoBack(1);
    expectShown(dir(1));
    EXPECT_TRUE(table(true).isEmpty());
    EXPECT_EQ(table(false), QStringList({root + u'/', dir(2)}));
}

TEST_F(History, AnAmpersandInAFolderNameShowsAsItIs) {
    const QString amp = root + QStringLiteral("/R&D && Co/");
    QDir().mkpath(amp);
    visit(amp);
    visit(dir(2));
    ASSERT_EQ(menu(true), QStringList({amp, dir(1)}));
    // The entry still leads to the folder.
    w->historyNavigator().backMenu()->actions().at(0)->trigger();
    expectShown(amp);
    EXPECT_EQ(menu(false), dirs({2}));
}
