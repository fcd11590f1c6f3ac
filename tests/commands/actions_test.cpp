// The per-file actions with scripted dialogs and the real file operations on a temporary
// folder: the action menu's choices from the list and from thumbnail cells, the left click
// on a preview and on a thumbnail.
#include "lmv/core/actiontable.h"
#include "lmv/core/browsesession.h"
#include "tests/commands/commandfixture.h"

using namespace lmv;
using Asked = shell::ScriptedShellUi::Asked;

namespace {

// Drives the menu actions through one helper and checks them against the log of calls that the
// host keeps as text, which also fixes their order. List positions count from 1 and cells from 0,
// so a cell shows entry scroll + cell + 1. The vectors of the host, such as texts and checks,
// count from 0, so entry 2 is texts[1].
class Actions : public test::CommandTest {
protected:
    // The action chosen in the menu, then carried out on the entry at a list position
    // (FromMode 0) or on a cell (FromMode 1).
    void choose(int action, const QString& file, int FromMode, int Index) {
        commands.RightMenuClick(action, file, FromMode, Index);
    }
    // Gives the prompts alone, in the order shown, so that a test can compare them with a plain
    // list of texts.
    QStringList shownBoxes() const {
        QStringList texts;
        for (const auto& b : test::boxes().shown())
            texts << b.prompt;
        return texts;
    }
};

} // namespace

// Menu results that stand for no action here still stop the player, but open no dialog or box and
// leave the list as it was, from either origin.
TEST_F(Actions, CancelStopsOnlyThePlayer) {
    files({"a.jpg", "b.jpg"});
    for (int fromMode : {0, 1}) {
        for (int result : {99, -1, 11}) {
            SCOPED_TRACE(
                QStringLiteral("origin %1, result %2").arg(fromMode).arg(result).toStdString());
            // The log is emptied for each combination, as the comparison below is with the whole
            // log and not with its end.
            host.calls.clear();
            // List position 1 and cell 0 both mean the first entry, so the same file is named from
            // both origins.
            choose(result, at(QStringLiteral("a.jpg")), fromMode, fromMode == 0 ? 1 : 0);
            EXPECT_EQ(host.calls, QStringList{QStringLiteral("PlayerStopClose")});
        }
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
}

// A copy touches neither the entries nor the file commands: the log holds the stopped player and
// nothing more, unlike the log of a move.
TEST_F(Actions, CopyIntoAChosenFolderLeavesTheListAlone) {
    files({"a.jpg"});
    const QString dest = test::makeDir(QStringLiteral("dest"));
    // Answers of the folder chooser in order: the first call gets the folder, the second a cancel.
    dialogs.destinations = {dest, std::nullopt};
    choose(ActionCopy, at(QStringLiteral("a.jpg")), 0, 1);
    // The test files hold their own names as content, so reading one back shows which file's bytes
    // arrived.
    EXPECT_EQ(test::readFile(dest + QStringLiteral("/a.jpg")), "a.jpg");
    EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("PlayerStopClose")});
    // The chooser cancelled: nothing is copied.
    QFile::remove(dest + QStringLiteral("/a.jpg"));
    // The first copy was removed just before, so a file found there now could come from this
    // second call alone.
    choose(ActionCopy, at(QStringLiteral("a.jpg")), 0, 1);
    EXPECT_FALSE(QFile::exists(dest + QStringLiteral("/a.jpg")));
}

// Copying a file onto itself could empty it or add a second one under another name, so both the
// content and the full folder listing are checked.
TEST_F(Actions, CopyIntoTheFilesOwnFolderKeepsItsBytes) {
    files({"a.jpg"});
    dialogs.destinations = {folder};
    choose(ActionCopy, at(QStringLiteral("a.jpg")), 0, 1);
    EXPECT_EQ(test::readFile(at(QStringLiteral("a.jpg"))), "a.jpg");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("a.jpg")});
    // The file layer refused and said so.
    EXPECT_EQ(test::shellUi().count(Asked::Error), 1);
}

// A move that succeeded takes its entry out by position: entry 2 goes and c.jpg moves up into its
// place. The file commands are disabled after the removal.
TEST_F(Actions, MoveRemovesTheEntryOfAFileThatWent) {
    files({"a.jpg", "b.jpg", "c.jpg"});
    const QString dest = test::makeDir(QStringLiteral("dest"));
    host.selected = 2;
    dialogs.destinations = {dest};
    choose(ActionMove, at(QStringLiteral("b.jpg")), 0, 2);
    EXPECT_TRUE(QFile::exists(dest + QStringLiteral("/b.jpg")));
    EXPECT_EQ(host.texts, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("PlayerStopClose"), QStringLiteral("ListItemRemove 2"),
                           QStringLiteral("FileCommandDisable")}));
    // The destination remembered as the newest.
    EXPECT_EQ(IniData().DestDirList[0], dest + u'/');
}

// Both cases leave the file where it is, so there is no ListItemRemove in the log.
// FileCommandDisable is still expected, as it does not depend on whether the move took place.
TEST_F(Actions, MoveThatDidNotHappenKeepsTheEntryAndStillDisables) {
    files({"a.jpg", "b.jpg"});
    const struct {
        // The folder is kept with a slash at its end, although the chooser gave it without one.
        const char* name;
        std::optional<QString> destination;
    } cases[] = {
        {"chooser cancelled", std::nullopt},
        {"into the folder it is in", folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        // Set anew for each case, so that each run has one answer of its own.
        dialogs.destinations = {c.destination};
        choose(ActionMove, at(QStringLiteral("a.jpg")), 0, 1);
        EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
        EXPECT_EQ(host.texts.size(), 2);
        EXPECT_EQ(host.calls, (QStringList{QStringLiteral("PlayerStopClose"),
                                           QStringLiteral("FileCommandDisable")}));
    }
}

// Refuses the deletion once with the trash and once for good, then accepts it with the trash. A
// refusal gives the same log as an accepted deletion except for ListItemRemove.
TEST_F(Actions, DeleteFromTheListAsksAndARefusalKeepsTheEntry) {
    files({"a.jpg", "b.jpg"});
    for (bool dustBox : {true, false}) {
        SCOPED_TRACE(dustBox);
        IniData().DustBoxMode = dustBox;
        // Questions of the round before are dropped, so that the count of 1 and asked()[0] below
        // belong to this round.
        test::shellUi().clear();
        host.calls.clear();
        test::shellUi().answerConfirmDelete(false);
        choose(ActionDelete, at(QStringLiteral("a.jpg")), 0, 1);
        EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
        EXPECT_EQ(host.texts.size(), 2);
        // An assertion that stops the test, because the next check reads the first question and
        // needs it to exist.
        ASSERT_EQ(test::shellUi().count(Asked::ConfirmDelete), 1);
        EXPECT_EQ(test::shellUi().asked()[0].detail,
                  dustBox ? QStringLiteral("trash") : QStringLiteral("for good"));
        EXPECT_EQ(host.calls, (QStringList{QStringLiteral("PlayerStopClose"),
                                           QStringLiteral("FileCommandDisable")}));
    }
    test::shellUi().answerConfirmDelete(true);
    IniData().DustBoxMode = true;
    host.calls.clear();
    choose(ActionDelete, at(QStringLiteral("a.jpg")), 0, 1);
    EXPECT_FALSE(exists(QStringLiteral("a.jpg")));
    // On the desktop the user's trash keeps its files under Trash/files in the data folder, so
    // finding the file there shows that it was moved and not erased.
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") +
                              QStringLiteral("/Trash/files/a.jpg")));
    EXPECT_EQ(host.texts, QStringList{QStringLiteral("b.jpg")});
    // The list is not read again: the one entry goes.
    EXPECT_EQ(host.calls,
              (QStringList{QStringLiteral("PlayerStopClose"), QStringLiteral("ListItemRemove 1"),
                           QStringLiteral("FileCommandDisable")}));
}

// Deleting from a cell has to remove the right entry although the page does not start at the top:
// scroll 2 plus cell 1 plus 1 gives entry 4.
TEST_F(Actions, DeleteFromACellRemovesThatEntryAndRefillsThePage) {
    files({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg", "8.jpg"});
    IniData().DustBoxMode = false;
    host.scroll = 2; // the page shows entries 3 to 6
    test::shellUi().answerConfirmDelete(true);
    // Cell 1 of this page shows entry 4.
    choose(ActionDelete, at(QStringLiteral("4.jpg")), 1, 1);
    EXPECT_FALSE(exists(QStringLiteral("4.jpg")));
    EXPECT_EQ(host.texts,
              (QStringList{"1.jpg", "2.jpg", "3.jpg", "5.jpg", "6.jpg", "7.jpg", "8.jpg"}));
    // The entry goes before the thumbnails are built again, so that the new page is made from the
    // shortened list. A deletion from the list has no ThumbnailRebuild.
    EXPECT_EQ(
        host.calls,
        (QStringList{QStringLiteral("PlayerStopClose"), QStringLiteral("ListItemRemove 4"),
                     QStringLiteral("ThumbnailRebuild"), QStringLiteral("FileCommandDisable")}));
    // The page still starts at its third entry: 3.jpg stays, the files after the deleted one move
    // up by a cell, and 7.jpg fills the last.
    EXPECT_EQ(host.page(), (QStringList{at("3.jpg"), at("5.jpg"), at("6.jpg"), at("7.jpg")}));
}

// An action from a cell compares the file it was given with the entry that the cell stands for. If
// they differ, the action ends after stopping the player, since acting would hit a file other than
// the one the user sees.
TEST_F(Actions, ACellShowingAnotherFileThanTheListHoldsActsOnNothing) {
    files({"1.jpg", "2.jpg", "3.jpg"});
    IniData().DustBoxMode = false;
    test::shellUi().answerConfirmDelete(true);
    // Cell 0 at scroll 0 is entry 1, but the cell still shows 2.jpg.
    for (int action : {int(ActionDelete), int(ActionRename), int(ActionMove), int(ActionCheck)}) {
        SCOPED_TRACE(action);
        host.calls.clear();
        // A folder, a new name and a confirmed deletion are all prepared, so that an action that
        // wrongly went on would show in the files or the log instead of stopping at a cancelled
        // dialog.
        dialogs.destinations = {test::makeDir(QStringLiteral("dest"))};
        dialogs.renames = {QStringLiteral("x.jpg")};
        choose(action, at(QStringLiteral("2.jpg")), 1, 0);
        EXPECT_EQ(host.calls, QStringList{QStringLiteral("PlayerStopClose")});
    }
    // Nor does a cell beyond the list.
    choose(ActionDelete, at(QStringLiteral("3.jpg")), 1, 3);
    // Checked once for all the actions above: none of them got as far as a dialog or a question,
    // and the folder still has its three files.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(test::shellUi().count(Asked::ConfirmDelete), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

// Renames from the list, from a cell and to a name already taken, on the same files one after the
// other, so the later parts start from the names the earlier ones left.
TEST_F(Actions, RenameFromTheListAndFromACell) {
    files({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    host.selected = 2;
    dialogs.renames = {QStringLiteral("b2.jpg")};
    choose(ActionRename, at(QStringLiteral("b.jpg")), 0, 2);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("frmRename b.jpg")});
    EXPECT_TRUE(exists(QStringLiteral("b2.jpg")));
    EXPECT_EQ(host.texts[1], QStringLiteral("b2.jpg"));
    // The new text is set on the entry in place. From the list no thumbnails are built again,
    // while the part from a cell below expects that as well.
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("PlayerStopClose"),
                                       QStringLiteral("setListItemText 2 b2.jpg"),
                                       QStringLiteral("FileCommandDisable")}));

    // From cell 2 of the page at 1: entry 4; the page is built again.
    host.calls.clear();
    // Scroll 1 plus cell 2 plus 1 gives entry 4, which is d.jpg and stands in texts[3].
    host.scroll = 1;
    dialogs.renames = {QStringLiteral("d2.jpg")};
    choose(ActionRename, at(QStringLiteral("d.jpg")), 1, 2);
    EXPECT_TRUE(exists(QStringLiteral("d2.jpg")));
    EXPECT_EQ(host.texts[3], QStringLiteral("d2.jpg"));
    EXPECT_EQ(
        host.calls,
        (QStringList{QStringLiteral("PlayerStopClose"), QStringLiteral("setListItemText 4 d2.jpg"),
                     QStringLiteral("ThumbnailRebuild"), QStringLiteral("FileCommandDisable")}));
    EXPECT_EQ(host.page()[2], at(QStringLiteral("d2.jpg")));

    // A name that is taken: the shell refuses, both files stay, the entry keeps its text.
    host.calls.clear();
    dialogs.renames = {QStringLiteral("a.jpg")};
    choose(ActionRename, at(QStringLiteral("c.jpg")), 0, 3);
    // Both contents are read, not just both names, since a rename over the existing file would
    // leave a.jpg with the bytes of c.jpg.
    EXPECT_EQ(test::readFile(at(QStringLiteral("c.jpg"))), "c.jpg");
    EXPECT_EQ(test::readFile(at(QStringLiteral("a.jpg"))), "a.jpg");
    EXPECT_EQ(host.texts[2], QStringLiteral("c.jpg"));
    EXPECT_EQ(host.calls, (QStringList{QStringLiteral("PlayerStopClose"),
                                       QStringLiteral("FileCommandDisable")}));
}

// Runs the actions that pass a file on, or turn it down for its type, from one table. The player
// is stopped first in every row, also where the action is then refused.
TEST_F(Actions, ActionsThatHandTheFileOnOrRefuseItsType) {
    files({"a.jpg", "b.txt", "c.wav", "d.gif"});
    host.checkBoxes = true;
    // The calls after PlayerStopClose; %f stands for the file's path.
    const struct {
        const char* name;
        int action;
        const char* file;
        // The meaning of index depends on fromMode: a position from 1 for the list, a cell from 0
        // for thumbnails. Row by row both name the file given beside them, as a cell that did not
        // match would do nothing.
        int fromMode, index;
        // ClipCopy gets origin and index as they came, so cell 3 gives "1 3". FullDispShow and
        // setListItemChecked get the entry's position instead, so cell 2 gives 3 and cell 1 gives
        // 2.
        QStringList calls;
        QString box;
    } cases[] = {
        {"wallpaper of text",
         ActionWallpaper,
         "b.txt",
         0,
         2,
         {},
         "画像ファイル以外は壁紙に指定できません"},
        {"clipboard from the list", ActionClipboard, "a.jpg", 0, 1, {"ClipCopy 0 1"}, ""},
        {"clipboard from a cell", ActionClipboard, "d.gif", 1, 3, {"ClipCopy 1 3"}, ""},
        {"clipboard of sound",
         ActionClipboard,
         "c.wav",
         1,
         2,
         {},
         "画像ファイル以外はクリップボードにコピーできません"},
        {"full size from the list", ActionFullSize, "b.txt", 0, 2, {"FullDispShow 2"}, ""},
        {"full size from a cell", ActionFullSize, "c.wav", 1, 2, {"FullDispShow 3"}, ""},
        {"external command", ActionExec, "c.wav", 1, 2, {"ExecShow c.wav"}, ""},
        {"stack", ActionStack, "a.jpg", 0, 1, {"StackAdd %f"}, ""},
        {"play sound from a cell", ActionPlay, "c.wav", 1, 2, {"PlayerPlay 5 %f"}, ""},
        {"play a picture", ActionPlay, "a.jpg", 0, 1, {}, "このファイルは再生できない形式です"},
        {"check from a cell",
         ActionCheck,
         "b.txt",
         1,
         1,
         {"setListItemChecked 2 1", "FileCommandEnable"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        test::boxes().clear();
        const QString file = at(QString::fromUtf8(c.file));
        QStringList expected{QStringLiteral("PlayerStopClose")};
        // The path is known only once the temporary folder exists, so it is put in here. The call
        // is copied first because replace changes the string it works on, and the table is
        // constant.
        for (const QString& call : c.calls)
            expected << QString(call).replace(QStringLiteral("%f"), file);
        choose(c.action, file, c.fromMode, c.index);
        EXPECT_EQ(host.calls, expected);
        if (c.box.isEmpty()) {
            EXPECT_TRUE(shownBoxes().isEmpty());
        } else {
            // Stops the test if the box is missing, as the next line reads the first one.
            ASSERT_EQ(shownBoxes(), QStringList{c.box});
            // vbOKOnly is 0, so the exclamation value alone stands for a warning with a single OK
            // button.
            EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
        }
    }
}

// The same action sets the mark and takes it away again. The file commands are enabled while an
// entry is marked and disabled once the last mark is gone.
TEST_F(Actions, CheckTogglesAndTheCommandsFollowTheMarks) {
    files({"a.jpg", "b.jpg"});
    host.checkBoxes = true;
    choose(ActionCheck, at(QStringLiteral("b.jpg")), 0, 2);
    EXPECT_EQ(host.checks, (std::vector<bool>{false, true}));
    EXPECT_TRUE(host.calls.endsWith(QStringLiteral("FileCommandEnable")));
    host.calls.clear();
    choose(ActionCheck, at(QStringLiteral("b.jpg")), 0, 2);
    EXPECT_EQ(host.checks, (std::vector<bool>{false, false}));
    EXPECT_EQ(host.calls.last(), QStringLiteral("FileCommandDisable"));
}

// Both ways to full size share one table, because they differ in the types they accept: a click
// opens the images here, while the menu also opens text, audio, HTML, icons and rich text. With
// the external viewer on, the same difference holds for the file handed to it.
TEST_F(Actions, FullSizeFromTheRunMenuForEveryTypeFromAClickOnThePreviewForImages) {
    files({"a.jpg", "b.txt", "c.gif", "d.wav", "e.htm", "f.ico", "g.rtf"});
    enum From { Click, RunMenu };
    const struct {
        const char* name;
        From from;
        bool fileSelected;
        // The list position of the file, so 2 is b.txt and 4 is d.wav; 0 means that no entry is
        // selected.
        int selected;
        int extViewer;
        QStringList calls;
        // Null when no program may start. In no row are both a call and a started program
        // expected: the external viewer takes the place of the program's own full size view.
        const char* started; // the file handed to the external viewer
    } cases[] = {
        {"click: an image", Click, true, 1, 0, {"FullDispShow 1"}, nullptr},
        {"click: a GIF", Click, true, 3, 0, {"FullDispShow 3"}, nullptr},
        {"click: text opens nothing", Click, true, 2, 0, {}, nullptr},
        {"click: audio opens nothing", Click, true, 4, 0, {}, nullptr},
        {"click: nothing previewed", Click, false, 1, 0, {}, nullptr},
        {"click: nothing selected", Click, true, 0, 0, {}, nullptr},
        {"click: the external viewer", Click, true, 1, 1, {}, "a.jpg"},
        {"click: no external viewer for text", Click, true, 2, 1, {}, nullptr},
        {"menu: an image", RunMenu, true, 1, 0, {"FullDispShow 1"}, nullptr},
        {"menu: text", RunMenu, true, 2, 0, {"FullDispShow 2"}, nullptr},
        {"menu: audio", RunMenu, true, 4, 0, {"FullDispShow 4"}, nullptr},
        {"menu: HTML", RunMenu, true, 5, 0, {"FullDispShow 5"}, nullptr},
        {"menu: an icon", RunMenu, true, 6, 0, {"FullDispShow 6"}, nullptr},
        {"menu: rich text", RunMenu, true, 7, 0, {"FullDispShow 7"}, nullptr},
        {"menu: nothing previewed", RunMenu, false, 2, 0, {}, nullptr},
        {"menu: nothing selected", RunMenu, true, 0, 0, {}, nullptr},
        {"menu: the external viewer on text", RunMenu, true, 2, 1, {}, "b.txt"},
        {"menu: the external viewer on audio", RunMenu, true, 4, 1, {}, "d.wav"},
    };
    IniData().ExtViewerAp = QStringLiteral("/opt/viewer");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        // Emptied with the log of calls, as a program started by an earlier row would otherwise
        // count in this one.
        test::startedPrograms().clear();
        host.fileSelected = c.fileSelected;
        host.selected = c.selected;
        IniData().ExtViewerMode = static_cast<qint16>(c.extViewer);
        if (c.from == Click)
            commands.FullDispOpen();
        else
            commands.mnuRunFulldisp_Click();
        EXPECT_EQ(host.calls, c.calls);
        QList<QStringList> started;
        if (c.started)
            started = {{QStringLiteral("/opt/viewer"), at(QLatin1String(c.started))}};
        // Compares the whole list, so that a second start, or one with other arguments, fails as
        // well. Without an expected file the list has to be empty.
        EXPECT_EQ(test::startedPrograms(), started);
    }
}

// The mode decides what a click on a thumbnail does: 0 shows the file in full size or in the
// external viewer, 1 opens the command launcher, 2 adds it to the stack, and 3 does nothing. The
// player is stopped in mode 0 alone.
TEST_F(Actions, ThumbnailClickBySingleClickMode) {
    files({"a.jpg", "b.txt", "c.wav"});
    host.scroll = 1;
    IniData().ExtViewerAp = QStringLiteral("/opt/viewer");
    const QString cell1 = at(QStringLiteral("c.wav")); // cell 1 of the page at 1: entry 3
    const struct {
        const char* name;
        int mode, extViewer;
        // The file the cell is said to show. The click below is on cell 1 in each row, so a.jpg
        // does not match entry 3 and nothing happens, just as for an empty path.
        QString path;
        QStringList calls;
        bool started;
    } cases[] = {
        {"full size, any type", 0, 0, cell1, {"PlayerStopClose", "FullDispShow 3"}, false},
        {"external viewer", 0, 1, cell1, {"PlayerStopClose"}, true},
        {"command launcher", 1, 0, cell1, {"ExecShow c.wav"}, false},
        {"stack", 2, 0, cell1, {"StackAdd " + cell1}, false},
        {"another mode", 3, 0, cell1, {}, false},
        {"an empty cell", 0, 0, QString(), {}, false},
        {"a cell showing another file", 0, 0, at(QStringLiteral("a.jpg")), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        test::startedPrograms().clear();
        IniData().SingleClickMode = static_cast<qint16>(c.mode);
        IniData().ExtViewerMode = static_cast<qint16>(c.extViewer);
        commands.ThumbnailClickAction(c.path, 1);
        EXPECT_EQ(host.calls, c.calls);
        if (c.started)
            EXPECT_EQ(test::startedPrograms(), (QList<QStringList>{{"/opt/viewer", cell1}}));
        else
            EXPECT_TRUE(test::startedPrograms().isEmpty());
    }
}

// With the external viewer chosen but no program named for it, the click ends with neither a
// started program nor a message.
TEST_F(Actions, AnExternalViewerThatCannotStartEndsTheClickSilently) {
    files({"a.jpg"});
    IniData().ExtViewerMode = 1;
    IniData().ExtViewerAp.clear();
    commands.FullDispOpen();
    EXPECT_TRUE(test::startedPrograms().isEmpty());
    EXPECT_TRUE(test::boxes().shown().empty());
}

// Lets the first step of a deletion fail once and answers the error box in each of the three ways.
// The answer decides whether the deletion still happens: after Retry and Ignore it does, after
// Abort the file stays.
TEST_F(Actions, AnErrorInAStepAsksAbortRetryOrIgnore) {
    const struct {
        const char* name;
        int answer;
        // The failing call is in the log too, so Retry shows PlayerStopClose twice and Ignore
        // shows it once before going on.
        QStringList calls;
        bool deleted;
    } cases[] = {
        {"Retry runs the step again",
         ui::vbRetry,
         {"PlayerStopClose", "PlayerStopClose", "ListItemRemove 1", "FileCommandDisable"},
         true},
        {"Ignore goes on",
         ui::vbIgnore,
         {"PlayerStopClose", "ListItemRemove 1", "FileCommandDisable"},
         true},
        {"Abort ends the action", ui::vbAbort, {"PlayerStopClose"}, false},
    };
    IniData().DustBoxMode = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, as the rows that end in a deletion take a.jpg away.
        files({"a.jpg", "b.jpg"});
        host.calls.clear();
        test::boxes().clear();
        test::shellUi().clear();
        test::shellUi().answerConfirmDelete(true);
        host.failing = QStringLiteral("PlayerStopClose");
        // One failure only, so that the step succeeds when Retry runs it again and no second box
        // appears.
        host.failures = 1;
        test::boxes().answer(c.answer);
        // The deletion itself is confirmed in advance, so a file that stays can be put down to the
        // answer given in the error box.
        choose(ActionDelete, at(QStringLiteral("a.jpg")), 0, 1);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(exists(QStringLiteral("a.jpg")), !c.deleted);
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        // The low bits hold the choice of buttons: the box comes with vbAbortRetryIgnore and
        // vbExclamation, 2 + 48 = 50, and 50 & 7 gives 2 again.
        EXPECT_EQ(test::boxes().shown()[0].style & 7, ui::vbAbortRetryIgnore);
        EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(err::DeviceUnavailable));
    }
}
