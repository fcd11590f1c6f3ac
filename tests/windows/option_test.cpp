// The options dialog: its fields, checks and the commands that act at once.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/services/regeditlib.h"
#include "lmv/services/wallpaper.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/frmOption.h"
#include "platform/olex/container.h"
#include "tests/support/testenv.h"
#include "tests/windows/scripteddialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Together with kTile this names the value under HKEY_CURRENT_USER that the dialog reads its tile
// choice from. SetUp deletes it, so a value written by one case can't decide the next.
const QString kDesktopKey = QStringLiteral("Control Panel\\desktop");
const QString kTile = QStringLiteral("TileWallpaper");

// SetUp prepares the settings but builds no dialog. A test adjusts IniData() first and then calls
// open(), because the dialog takes its fields from the settings as they are when it is
// constructed. Changes made afterwards go through the widgets, and the checks read IniData() again
// after OK or Cancel.
class Options : public ::testing::Test {
protected:
    // Tests that run several cases also call this directly, to get the starting state back between
    // two dialogs.
    void SetUp() override {
        // Has to come first: the assignments below put the tests' own values over whatever this
        // sets.
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        std::fill(CacheTable().begin(), CacheTable().end(), CacheEntry{});
        cache = test::makeDir(QStringLiteral("cache")) + u'/';
        IniData().CachePath = cache;
        // Both numbers are non-zero so that indexEmptied() can tell a reset index from an
        // untouched one.
        IniData().CacheMaxIndex = 3;
        IniData().CachePrefix = 5;
        // The number box tests expect exactly these two values, 7 and 40, back when something that
        // is no number is typed.
        IniData().CinemaTimer = 7;
        IniData().ThumbnailMaxCount = 40;
        TileWallpaperFlag.clear();
        RegValueDelete(HKEY_CURRENT_USER, kDesktopKey, kTile);
        test::boxes().clear();
    }

    // Replaces any earlier dialog. The new one is constructed before the old one is destroyed, so
    // for a moment both exist. The counter goes back to zero and counts the callbacks the dialog
    // makes from here on.
    frmOption& open() {
        refreshes = 0;
        dialog = std::make_unique<frmOption>([this] { ++refreshes; });
        return *dialog;
    }
    // Both must be zero; SetUp's 3 and 5 make this false until something resets them.
    bool indexEmptied() const { return IniData().CacheMaxIndex == 0 && IniData().CachePrefix == 0; }

    // Declared before the dialog and therefore destroyed after it, so the scripted service stays
    // installed for as long as the options window exists.
    test::ScriptedDialogScope dialogs;
    std::unique_ptr<frmOption> dialog;
    QString cache;
    int refreshes = 0;
};

} // namespace

TEST_F(Options, NumberBoxesPutBackTheStoredValueOrTheirLimit) {
    struct Case {
        // A pointer to member lets one table drive both boxes, whichever dialog object is open at
        // the time.
        QLineEdit* frmOption::*box;
        const char* typed;
        const char* shown;
    };
    // Each box gets four kinds of input: no number (the stored value returns), below the range
    // (1), above it (1000 or 100) and inside it (left alone).
    const Case cases[] = {
        {&frmOption::txtCinemaTimer, "abc", "7"},     {&frmOption::txtCinemaTimer, "0", "1"},
        {&frmOption::txtCinemaTimer, "5000", "1000"}, {&frmOption::txtCinemaTimer, "30", "30"},
        {&frmOption::txtThumbnailMax, "abc", "40"},   {&frmOption::txtThumbnailMax, "0", "1"},
        {&frmOption::txtThumbnailMax, "500", "100"},  {&frmOption::txtThumbnailMax, "64", "64"},
    };
    for (const Case& c : cases) {
        open();
        // The get() is needed because unique_ptr has no ->* operator.
        QLineEdit* box = dialog.get()->*c.box;
        // Setting the text is enough to trigger the correction; neither a change of focus nor OK
        // comes before the check.
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // The corrected values are also what OK stores: 5000 arrives as 1000, and "x" leaves the
    // thumbnail limit at 40.
    open();
    dialog->txtCinemaTimer->setText(QStringLiteral("5000"));
    dialog->txtThumbnailMax->setText(QStringLiteral("x"));
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().CinemaTimer, 1000);
    EXPECT_EQ(IniData().ThumbnailMaxCount, 40);
}

TEST_F(Options, TheCatalogFolderOnOk) {
    struct Case {
        QString typed;
        // Whether the catalog index is expected to be reset, which happens when the stored path
        // really changes.
        bool emptied;
        QString stored;
    };
    const QString root = test::root() + QStringLiteral("/fixtures/");
    // The rows copy cache before the loop's SetUp assigns it again, so they rely on makeDir giving
    // the same path each time. The last row names two levels that don't exist yet, so OK has to
    // make the parent as well.
    const Case cases[] = {
        {cache, false, cache},
        {cache.chopped(1), false, cache}, // compared after the trailing "/" is added
        {root + QStringLiteral("Cache/"), true, root + QStringLiteral("Cache/")}, // case only
        {root + QStringLiteral("other/deeper"), true, root + QStringLiteral("other/deeper/")},
    };
    for (const Case& c : cases) {
        // A row that changes the folder also zeroes the index, so every row needs the path and the
        // numbers put back.
        SetUp();
        open();
        dialog->txtCachePath->setText(c.typed);
        dialog->cmdOk->click();
        EXPECT_EQ(indexEmptied(), c.emptied) << c.typed.toStdString();
        EXPECT_EQ(IniData().CachePath, c.stored);
        EXPECT_TRUE(QFileInfo(c.stored).isDir()) << "made on every OK";
        EXPECT_TRUE(test::boxes().shown().empty());
        QDir(root + QStringLiteral("other")).removeRecursively();
    }
    // Cancel keeps the folder and the index.
    SetUp();
    open();
    dialog->txtCachePath->setText(root + QStringLiteral("elsewhere/"));
    dialog->cmdCancel->click();
    EXPECT_EQ(IniData().CachePath, cache);
    EXPECT_FALSE(indexEmptied());
}

// An empty text, a bare name and a "./" path are all refused in the same way: one message, with
// the stored folder and its index left alone.
TEST_F(Options, AnEmptyOrRelativeCatalogFolderIsToldAndTheOldOneKept) {
    IniData().CacheMode = true;
    for (const QString& typed : {QString(), QStringLiteral("Cache"), QStringLiteral("./x/")}) {
        SCOPED_TRACE(typed.toStdString());
        // The boxes pile up over the passes, and the check below counts exactly one.
        test::boxes().clear();
        open();
        dialog->txtCachePath->setText(typed);
        dialog->cmdOk->click();
        EXPECT_EQ(IniData().CachePath, cache);
        EXPECT_FALSE(indexEmptied());
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
        // The message names the folder that stays in use, not the one typed.
        EXPECT_TRUE(test::boxes().shown()[0].prompt.contains(cache));
        EXPECT_TRUE(IniData().CacheMode);
        EXPECT_EQ(dialog->result(), QDialog::Accepted); // the other settings are taken
    }
    // This folder would show that the relative name had been made at the root of the file system.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Cache")));
}

TEST_F(Options, ACatalogFolderThatCannotBeMadeIsToldAndTheCatalogSwitchedOff) {
    // A plain file stands where the path needs a folder, so making "sub" below it fails whatever
    // rights the user has.
    test::writeFile(test::root() + QStringLiteral("/fixtures/file"), "x");
    const QString typed = test::root() + QStringLiteral("/fixtures/file/sub/");
    IniData().CacheMode = true;
    open();
    dialog->chkCacheMode->setChecked(true);
    dialog->txtCachePath->setText(typed);
    dialog->cmdOk->click();
    // Unlike a relative path, a full path that can't be made is still stored; it is the catalog
    // mode that gives way.
    EXPECT_EQ(IniData().CachePath, typed);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    // It names the folder and what is wrong with it.
    EXPECT_TRUE(test::boxes().shown()[0].prompt.startsWith(
        QStringLiteral("カタログフォルダーを作成できません。\r") + typed + u'\r' + test::root() +
        QStringLiteral("/fixtures/file はフォルダーではありません。")))
        << test::boxes().shown()[0].prompt.toStdString();
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(test::boxes().shown()[0].title, ui::AppTitle());
    // Off even though the box was ticked when OK was pressed.
    EXPECT_FALSE(IniData().CacheMode);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(Options, TheWallpaperPositionFromTheDesktopValue) {
    struct Case {
        const char* value; // nullptr: no value
        int selected;      // -1: none
        const char* flag;
    };
    // " 1" counts as 1 and is stored without its space. "2" matches neither button, so none is
    // selected, yet OK passes the 2 through instead of turning it into 0 or 1.
    const Case cases[] = {
        {nullptr, 0, "0"}, {"0", 0, "0"}, {"1", 1, "1"}, {" 1", 1, "1"}, {"2", -1, "2"}};
    for (const Case& c : cases) {
        // Also deletes the registry value of the row before.
        SetUp();
        if (c.value)
            RegStringWrite(HKEY_CURRENT_USER, kDesktopKey, kTile, QLatin1String(c.value));
        open();
        EXPECT_EQ(dialog->optTileMode[0]->isChecked(), c.selected == 0) << c.value;
        EXPECT_EQ(dialog->optTileMode[1]->isChecked(), c.selected == 1) << c.value;
        dialog->cmdOk->click();
        EXPECT_EQ(TileWallpaperFlag, QLatin1String(c.flag)) << c.value;
    }
    SetUp();
    open();
    dialog->optTileMode[1]->click();
    // The click changes only the dialog's own copy; the shared flag waits for OK, so Cancel leaves
    // it empty.
    EXPECT_EQ(dialog->TileMode, QStringLiteral("1"));
    dialog->cmdCancel->click();
    EXPECT_TRUE(TileWallpaperFlag.isEmpty());
}

// In contrast to the other tile choice, this box writes to the settings in its click, so Cancel
// has nothing to take back.
TEST_F(Options, AutomaticTilingIsSetAtOnceAndSurvivesCancel) {
    IniData().AutoTileMode = 0;
    open();
    dialog->chkAutoTile->click();
    EXPECT_EQ(IniData().AutoTileMode, 1);
    dialog->cmdCancel->click();
    EXPECT_EQ(IniData().AutoTileMode, 1);
}

TEST_F(Options, TheViewerSwitchNeedsAViewerProgram) {
    IniData().ExtViewerAp.clear();
    // A stored "on" without a program must not show: the box starts disabled and unticked.
    IniData().ExtViewerMode = 1;
    open();
    EXPECT_FALSE(dialog->chkExtViewerMode->isEnabled());
    EXPECT_FALSE(dialog->chkExtViewerMode->isChecked());
    dialog->txtExtViewerAp->setText(QStringLiteral("/usr/bin/viewer"));
    EXPECT_TRUE(dialog->chkExtViewerMode->isEnabled());
    dialog->chkExtViewerMode->setChecked(true);
    // Emptying the program unticks the box by itself, and that is why OK stores 0 here.
    dialog->txtExtViewerAp->clear();
    EXPECT_FALSE(dialog->chkExtViewerMode->isChecked());
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().ExtViewerMode, 0);
}

TEST_F(Options, BothBrowseButtonsAskTheSameWayAndFillTheirOwnBox) {
    open();
    // One answer for each click, in order. The empty string in the middle is a cancelled dialog,
    // which must leave the second box as it was.
    dialogs->programs = {QStringLiteral("/opt/files/manager"), QString(),
                         QStringLiteral("/opt/view/viewer")};
    dialog->cmdSansho[0]->click();
    dialog->cmdSansho[1]->click(); // cancelled
    EXPECT_TRUE(dialog->txtExtViewerAp->text().isEmpty());
    dialog->cmdSansho[1]->click();
    EXPECT_EQ(dialog->txtFileKanriAp->text(), QStringLiteral("/opt/files/manager"));
    EXPECT_EQ(dialog->txtExtViewerAp->text(), QStringLiteral("/opt/view/viewer"));
    // The cancelled request is recorded too, so three clicks give three entries, and both buttons
    // use the one title.
    ASSERT_EQ(dialogs->asked.size(), 3u);
    for (const auto& asked : dialogs->asked)
        EXPECT_EQ(asked.title, QStringLiteral("ファイル管理ソフトコマンドファイル名"));
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().FileKanriAp, QStringLiteral("/opt/files/manager"));
    EXPECT_EQ(IniData().ExtViewerAp, QStringLiteral("/opt/view/viewer"));
}

TEST_F(Options, TheFontDialogStartsFromTheLabelsAndFillsThem) {
    IniData().TextFontName = QStringLiteral("Noto Sans CJK JP");
    IniData().TextFontSize = 10.5f;
    open();
    // The size is shown without needless decimals: 10.5 stays "10.5", while 12.0 further down
    // becomes "12".
    EXPECT_EQ(dialog->lblFontSize->text(), QStringLiteral("10.5"));
    // No font has been scripted yet, so this answers as cancelled. The record shows that the
    // labels' name and size were handed over as the preset.
    dialog->cmdFontChange->click(); // cancelled
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].preset.name, QStringLiteral("Noto Sans CJK JP"));
    EXPECT_FLOAT_EQ(dialogs->asked[0].preset.size, 10.5f);
    EXPECT_EQ(dialog->lblFontName->text(), QStringLiteral("Noto Sans CJK JP"));
    dialogs->font = FontChoice{QStringLiteral("Noto Serif CJK JP"), 12.0f};
    dialog->cmdFontChange->click();
    EXPECT_EQ(dialog->lblFontName->text(), QStringLiteral("Noto Serif CJK JP"));
    EXPECT_EQ(dialog->lblFontSize->text(), QStringLiteral("12"));
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().TextFontName, QStringLiteral("Noto Serif CJK JP"));
    EXPECT_FLOAT_EQ(IniData().TextFontSize, 12.0f);
}

TEST_F(Options, OkWritesTheFieldsAndCancelDiscardsThem) {
    IniData().SizeChangeLimit = 100;
    IniData().CacheFastMode = 3;
    // Cancel goes first, so the OK pass still finds 100 and 3 stored.
    for (bool ok : {false, true}) {
        SetUp();
        open();
        // The label puts a space before the number.
        EXPECT_EQ(dialog->lblSizeChangeLimit->text(), QStringLiteral(" 100"));
        dialog->sldSizeChangeLimit->setValue(150);
        EXPECT_EQ(dialog->lblSizeChangeLimit->text(), QStringLiteral(" 150"));
        EXPECT_TRUE(dialog->optCacheFastMode[3]->isChecked());
        dialog->optCacheFastMode[2]->click();
        dialog->chkDustBoxMode->click();
        dialog->chkGif2HtmlMode->click();
        dialog->chkSizeChange->click();
        (ok ? dialog->cmdOk : dialog->cmdCancel)->click();
        EXPECT_EQ(IniData().SizeChangeLimit, ok ? 150 : 100);
        EXPECT_EQ(IniData().CacheFastMode, ok ? 2 : 3);
        // The click toggles what was stored. This setting starts on, so OK turns it off, while the
        // two after it start off and are turned on.
        EXPECT_EQ(IniData().DustBoxMode, !ok);
        EXPECT_EQ(IniData().Gif2HtmlMode, ok);
        EXPECT_EQ(IniData().SizeChangeMode, ok ? 1 : 0);
    }
    // A hand-edited value beyond the slider is shown and stored as its end.
    SetUp();
    // The slider ends at 200, so OK lowers the stored 500 to 200 even though nobody moved the
    // slider.
    IniData().SizeChangeLimit = 500;
    open();
    EXPECT_EQ(dialog->lblSizeChangeLimit->text(), QStringLiteral(" 200"));
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().SizeChangeLimit, 200);
}

TEST_F(Options, OneTabPageIsShownAtATime) {
    open();
    // Asks isHidden() and not isVisible(), because the dialog itself is never shown here and no
    // child of it would count as visible.
    auto shown = [&] {
        std::vector<int> pages;
        for (size_t i = 0; i < dialog->picBaseOption.size(); ++i)
            if (!dialog->picBaseOption[i]->isHidden())
                pages.push_back(int(i));
        return pages;
    };
    EXPECT_EQ(shown(), std::vector<int>{0});
    // Tabs count from 1 and pages from 0, so tab 4 shows page 3.
    dialog->tabOption->setSelectedIndex(4);
    EXPECT_EQ(shown(), std::vector<int>{3});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("オプション"));
}

TEST_F(Options, TheFolderTreeChoosesTheCatalogFolder) {
    const QString other = test::makeDir(QStringLiteral("other")) + u'/';
    open();
    ASSERT_NE(dialog->cacheDirSel(), nullptr);
    EXPECT_TRUE(dialog->CacheDirSel->isHidden());
    dialog->cmdDirSelShow->click();
    EXPECT_TRUE(dialog->cmdDirSelShow->isHidden());
    EXPECT_FALSE(dialog->CacheDirSel->isHidden());
    // Opening the tree alone doesn't touch the path.
    EXPECT_EQ(dialog->txtCachePath->text(), cache);
    // Stands in for the user picking a folder in the tree. After both calls the text box holds the
    // new path, and OK treats it like a typed one, index reset included.
    dialog->cacheDirSel()->setCurrentDirectory(other);
    dialog->cacheDirSel()->ApInit();
    EXPECT_EQ(dialog->txtCachePath->text(), other);
    dialog->cmdOk->click();
    EXPECT_EQ(IniData().CachePath, other);
    EXPECT_TRUE(indexEmptied());
}

TEST_F(Options, EscInTheCatalogFolderTreeCancelsTheDialog) {
    open();
    dialog->show();
    // Key events and focus need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->tabOption->setSelectedIndex(4);
    dialog->cmdDirSelShow->click();
    auto* tree = dialog->CacheDirSel->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    // Gives Cancel something to discard; otherwise an unchanged CachePath would prove nothing.
    dialog->txtCachePath->setText(test::root() + QStringLiteral("/elsewhere/"));
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(IniData().CachePath, cache);
}

TEST_F(Options, EnterIsOkUnlessAButtonHasTheFocus) {
    open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Enter on the focused font button shows the font dialog; the options stay open.
    dialog->cmdFontChange->setFocus();
    // In a dialog Return normally goes to the default button, which would close the options. The
    // scripted font dialog answers at once, so no modal loop holds up the test.
    QTest::keyClick(dialog->cmdFontChange, Qt::Key_Return);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, QStringLiteral("font"));
    EXPECT_TRUE(dialog->isVisible());
    // Enter in a text box is OK.
    dialog->txtCinemaTimer->setFocus();
    dialog->txtCinemaTimer->setText(QStringLiteral("30"));
    QTest::keyClick(dialog->txtCinemaTimer, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(IniData().CinemaTimer, 30);
}

TEST_F(Options, TheCatalogFolderButtonFromTheKeyboardPutsTheFocusIntoTheTree) {
    IniData().CacheFastMode = 3;
    open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->tabOption->setSelectedIndex(4);
    dialog->cmdDirSelShow->setFocus();
    // The button hides itself in its own click while it has the focus, and Qt then hands the focus
    // on to another widget.
    QTest::keyClick(dialog->cmdDirSelShow, Qt::Key_Space);
    EXPECT_TRUE(dialog->cmdDirSelShow->isHidden());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(qobject_cast<QTreeView*>(focus) && dialog->CacheDirSel->isAncestorOf(focus));
    // A second Space, as from a repeating key. Had the focus landed on a radio button instead of
    // the tree, this would select it and change the choice of 3.
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_TRUE(dialog->optCacheFastMode[3]->isChecked());
    EXPECT_FALSE(dialog->optCacheFastMode[2]->isChecked());
}

TEST_F(Options, CatalogClearAsksFirst) {
    test::writeFile(cache + QStringLiteral("0001a.jpg.cch"), "x");
    open();
    // The question is modal, so its answer has to be scripted before the click.
    test::boxes().answer(ui::vbCancel);
    dialog->cmdCacheDirDelete->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, cache + QStringLiteral("をクリアします"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKCancel);
    // After a refusal both the file and the index are still there.
    EXPECT_TRUE(QFileInfo::exists(cache + QStringLiteral("0001a.jpg.cch")));
    EXPECT_FALSE(indexEmptied());

    test::boxes().answer(ui::vbOK);
    dialog->cmdCacheDirDelete->click();
    EXPECT_FALSE(QFileInfo::exists(cache + QStringLiteral("0001a.jpg.cch")));
    EXPECT_TRUE(indexEmptied());
    dialog->cmdCancel->click(); // the clear survives Cancel
    EXPECT_TRUE(indexEmptied());
}

// Without a folder there is nothing to confirm: the one box is a warning, not an OK/Cancel
// question, and the index stays.
TEST_F(Options, CatalogClearOfAnEmptyFolderSettingAsksNothing) {
    IniData().CachePath.clear();
    open();
    dialog->cmdCacheDirDelete->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
    EXPECT_FALSE(indexEmptied());
}

TEST_F(Options, CatalogOptimiseEndsWithItsMessage) {
    IniData().CacheMaxIndex = 0;
    CacheTable()[0] = {QString(), QString(), 1};
    open();
    dialog->cmdCacheOptimize->click();
    // Exactly one box: the work starts without a question and reports only its end.
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("最適化が完了しました"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly);
}

TEST_F(Options, TheFileTypeButtonOpensTheEditorModally) {
    open();
    QString seen;
    // Must be set before the click, which doesn't return until the editor closes. The timer fires
    // inside the editor's modal loop, notes the title and presses OK. If another window is the
    // active one, seen stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        if (auto* editor = qobject_cast<frmFileTypeEdit*>(QApplication::activeModalWidget())) {
            seen = editor->windowTitle();
            editor->cmdOk->click();
        }
    });
    dialog->cmdFileTypeEdit->click();
    EXPECT_EQ(seen, QStringLiteral("ファイルタイプ設定変更"));
    EXPECT_EQ(refreshes, 1); // the editor's OK refreshes the main window
}
