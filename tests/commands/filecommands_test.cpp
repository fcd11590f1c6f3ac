// The File menu's commands on the checked or selected entries and on the current folder,
// and the copy of dropped files, with scripted dialogs and the real file operations.
#include "lmv/core/browsesession.h"
#include "platform/ui/busy.h"
#include "tests/commands/commandfixture.h"

#include <QFileInfo>
#include <sys/stat.h>

using namespace lmv;
using Asked = shell::ScriptedShellUi::Asked;

namespace {

// The fixture for the tests below. A typical test lists files with files(), scripts the answers
// the dialogs will give, runs a command, then compares the disk, the entries in host.texts and the
// order of calls in host.calls. Entry numbers count from 1, in host.selected, in host.check() and
// in the recorded calls.
class FileMenu : public test::CommandTest {
protected:
    // Runs after each test of the fixture, so a command that leaves the busy pointer on, even when
    // it ends early or on an error, fails the test that ran it. The base class's TearDown is
    // called by hand because this override replaces it.
    void TearDown() override {
        EXPECT_FALSE(ui::busyPointerShown()) << "the pointer is normal again";
        CommandTest::TearDown();
    }
    // QDir sorts by name unless told otherwise, so the result can be compared with a list in a
    // fixed order. Hidden files are included, so a hidden leftover of a command would show up too;
    // subfolders are not.
    QStringList listed() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

// The four commands do not end alike here: copy and rename leave no call at all, while move and
// delete still bring the summary up to date. None of them gets as far as a dialog, although a
// destination is scripted.
TEST_F(FileMenu, OutsideTheSingleViewTabNothingIsDone) {
    files({"a.jpg"});
    host.singleView = false;
    dialogs.destinations = {test::makeDir(QStringLiteral("dest"))};
    commands.mnuFileCopy_Click();
    EXPECT_TRUE(host.calls.isEmpty());
    commands.mnuFileMove_Click();
    commands.mnuFileDelete_Click();
    // One summary from the move and one from the delete; the copy before them added nothing.
    EXPECT_EQ(host.calls, (QStringList{"FileListSummary", "FileListSummary"}));
    host.calls.clear();
    commands.mnuFileRename_Click();
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
}

// No destination is scripted, so the chooser counts as cancelled. Neither command has stopped the
// player or shown the progress bar by then: both happen only once a destination is known. The move
// still ends with its summary, the copy does not.
TEST_F(FileMenu, CancelledChooserLeavesFilesListAndPointerAlone) {
    files({"a.jpg"});
    commands.mnuFileCopy_Click();
    EXPECT_TRUE(host.calls.isEmpty());
    commands.mnuFileMove_Click();
    EXPECT_EQ(host.calls, QStringList{"FileListSummary"});
    EXPECT_EQ(dialogs.shown, (QStringList{"frmDestDirSelect", "frmDestDirSelect"}));
    EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
}

TEST_F(FileMenu, CopyOfTheSelectedEntryAndOfTheCheckedOnes) {
    files({"a.jpg", "b.jpg", "c.jpg"});
    const QString dest = test::makeDir(QStringLiteral("dest"));
    // Entry 2 is b.jpg. It stays selected in the second half, where only a.jpg and c.jpg arrive:
    // check marks take precedence over the selection.
    host.selected = 2;
    dialogs.destinations = {dest};
    commands.mnuFileCopy_Click();
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), QStringList{"b.jpg"});
    // The bar's range is the length of the list, not the number of files to copy: with 3 entries a
    // single file takes it straight to 3.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 3", "progressValue 3",
                                       "progressHide"}));

    // With check marks: the checked entries, the progress at every entry.
    QFile::remove(dest + QStringLiteral("/b.jpg"));
    host.calls.clear();
    // The progress below also counts the unchecked entry 2, so the values run 1, 2, 3 for two
    // copied files.
    host.check({1, 3});
    dialogs.destinations = {dest};
    commands.mnuFileCopy_Click();
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), (QStringList{"a.jpg", "c.jpg"}));
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 3", "progressValue 1",
                                       "progressValue 2", "progressValue 3", "progressHide"}));
    // Copies leave the list as it is.
    EXPECT_EQ(host.texts.size(), 3);
}

TEST_F(FileMenu, CopyIntoTheFilesOwnFolderKeepsTheBytes) {
    files({"a.jpg", "b.jpg"});
    // Content that differs from what files() writes, so that a file emptied or written anew would
    // be noticed.
    test::writeFile(at("a.jpg"), "original bytes");
    host.check({1, 2});
    // One destination for each of the two copy commands below: the batch first, then the single
    // entry.
    dialogs.destinations = {folder, folder};
    commands.mnuFileCopy_Click();
    EXPECT_EQ(test::readFile(at("a.jpg")), "original bytes");
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
    // Turns the check marks off, so that the next copy goes by the selected entry and takes the
    // single-file path.
    host.checkBoxes = false;
    host.selected = 1;
    commands.mnuFileCopy_Click();
    EXPECT_EQ(test::readFile(at("a.jpg")), "original bytes");
    EXPECT_EQ(test::shellUi().count(Asked::Replace), 0);
    // Two refusals from the batch and one from the single copy make 3. The count also shows that a
    // refused entry does not stop the batch, since b.jpg was still tried after a.jpg.
    EXPECT_EQ(test::shellUi().count(Asked::Error), 3); // each refusal said so
}

// The two paths update the list differently: a single move takes out its one entry with
// ListItemRemove, a batch has the folder listed again with FileListRefresh. Both do so before the
// bar is hidden and then end with FileCommandDisable and FileListSummary.
TEST_F(FileMenu, MoveOfTheSelectedEntryRemovesItAndABatchListsTheFolderAgain) {
    files({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    const QString dest = test::makeDir(QStringLiteral("dest"));
    host.selected = 1;
    dialogs.destinations = {dest};
    commands.mnuFileMove_Click();
    EXPECT_EQ(host.texts, (QStringList{"b.jpg", "c.jpg", "d.jpg"}));
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 4", "progressValue 4",
                                       "ListItemRemove 1", "progressHide", "FileCommandDisable",
                                       "FileListSummary"}));

    host.calls.clear();
    // The numbers refer to the list as the first move left it, b.jpg, c.jpg, d.jpg, so 1 and 3 are
    // b.jpg and d.jpg. Together with a.jpg from before, the destination then holds three files.
    host.check({1, 3});
    dialogs.destinations = {dest};
    commands.mnuFileMove_Click();
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), (QStringList{"a.jpg", "b.jpg", "d.jpg"}));
    EXPECT_EQ(host.texts, QStringList{"c.jpg"});
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 3", "progressValue 1",
                                       "progressValue 2", "progressValue 3", "FileListRefresh",
                                       "progressHide", "FileCommandDisable", "FileListSummary"}));
}

// For a single entry the question comes from the shell, even when the file only goes to the trash.
// A "no" leaves both the file and its entry, so the second run meets the same a.jpg again.
TEST_F(FileMenu, DeleteOfTheSelectedEntryAsksTheShell) {
    files({"a.jpg", "b.jpg"});
    IniData().DustBoxMode = true;
    test::shellUi().answerConfirmDelete(false);
    commands.mnuFileDelete_Click();
    EXPECT_TRUE(exists("a.jpg"));
    EXPECT_EQ(host.texts.size(), 2);
    test::shellUi().answerConfirmDelete(true);
    commands.mnuFileDelete_Click();
    EXPECT_FALSE(exists("a.jpg"));
    EXPECT_EQ(host.texts, QStringList{"b.jpg"});
    EXPECT_EQ(test::shellUi().count(Asked::ConfirmDelete), 2);
    // The second question, the one answered with yes; its detail follows DustBoxMode, which is on
    // here.
    EXPECT_EQ(test::shellUi().asked()[1].detail, QStringLiteral("trash"));
}

TEST_F(FileMenu, BulkDeleteQuestionCancelledDeletesNothing) {
    files({"a.jpg", "b.jpg"});
    host.check({1, 2});
    test::boxes().answer(ui::vbCancel);
    commands.mnuFileDelete_Click();
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("チェックされたファイルを一括して削除します。"));
    EXPECT_EQ(test::boxes().shown()[0].title, QStringLiteral("一括削除"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKCancel);
    // The question is put after the bar is shown and before the first entry is handled, so a
    // cancel has to hide the bar again. The list is neither refreshed nor summed up, as nothing
    // changed.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 2", "progressHide"}));
}

// Two questions from two sources meet here: the message box for the whole batch, answered with OK,
// and the shell's question for the read-only file, answered with no. The no counts as a skipped
// file and not as an error, so the batch goes on to its normal end.
TEST_F(FileMenu, BulkDeleteWithoutTrashAsksForAReadOnlyFileAndKeepsItOnNo) {
    files({"plain.jpg", "readonly.jpg", "unchecked.jpg"});
    ::chmod(QFile::encodeName(at("readonly.jpg")).constData(), 0444);
    IniData().DustBoxMode = false;
    host.check({1, 2});
    test::boxes().answer(ui::vbOK);
    test::shellUi().answerConfirmDelete(false);
    // On Linux the right to delete a file comes from its folder, not from the file's own mode, so
    // 0444 alone would not keep readonly.jpg; the question does.
    commands.mnuFileDelete_Click();
    EXPECT_EQ(listed(), (QStringList{"readonly.jpg", "unchecked.jpg"}));
    // Only the read-only file was asked about, and for good.
    ASSERT_EQ(test::shellUi().asked().size(), 1u);
    EXPECT_EQ(test::shellUi().asked()[0].kind, Asked::ConfirmDelete);
    EXPECT_EQ(test::shellUi().asked()[0].path, at("readonly.jpg"));
    EXPECT_EQ(test::shellUi().asked()[0].detail, QStringLiteral("for good"));
    // The progress at the checked entries only; the folder listed again.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 3", "progressValue 1",
                                       "progressValue 2", "FileListRefresh", "progressHide",
                                       "FileCommandDisable", "FileListSummary"}));
    // The refused file is still listed, because the entries come from the folder's real content
    // after the batch.
    EXPECT_EQ(host.texts, (QStringList{"readonly.jpg", "unchecked.jpg"}));
}

TEST_F(FileMenu, BulkDeleteWithTrashAsksNothingMore) {
    files({"a.jpg", "b.jpg", "c.jpg"});
    IniData().DustBoxMode = true;
    host.check({1, 3});
    test::boxes().answer(ui::vbOK);
    commands.mnuFileDelete_Click();
    EXPECT_EQ(listed(), QStringList{"b.jpg"});
    // The batch question was the only one. This differs from the delete of a single entry, which
    // asks the shell in trash mode as well.
    EXPECT_TRUE(test::shellUi().asked().empty());
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/");
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("c.jpg")));
}

// In this mode the entries are full paths from a folder other than the current one. A batch
// therefore has to take out the entries whose files are gone one by one, where it would otherwise
// list the folder again.
TEST_F(FileMenu, BatchOnSearchResultsRemovesTheVanishedEntriesAndKeepsTheOthers) {
    const QString other = test::makeDir(QStringLiteral("other"));
    test::writeFile(other + QStringLiteral("/x.jpg"), "x");
    test::writeFile(other + QStringLiteral("/y.jpg"), "y");
    test::writeFile(other + QStringLiteral("/z.jpg"), "z");
    Session().setFullPathListMode(true);
    host.texts = {other + QStringLiteral("/x.jpg"), other + QStringLiteral("/y.jpg"),
                  other + QStringLiteral("/z.jpg")};
    // The entries were set by hand and not through files(), so the check marks have to be brought
    // to the same length before check() sets two of them.
    host.checks.assign(3, false);
    host.check({1, 3});
    IniData().DustBoxMode = false;
    test::boxes().answer(ui::vbOK);
    commands.mnuFileDelete_Click();
    // The search results stay (a listing of the current folder would not give them back),
    // less the deleted ones.
    EXPECT_EQ(host.texts, QStringList{other + QStringLiteral("/y.jpg")});
    EXPECT_TRUE(host.callsOf("FileListRefresh").isEmpty());
    // Removal runs from the end of the list. Were entry 1 taken out first, z.jpg would move from 3
    // to 2 and the number 3 would no longer point at it.
    EXPECT_EQ(host.callsOf("ListItemRemove"),
              (QStringList{"ListItemRemove 3", "ListItemRemove 1"}));
    EXPECT_TRUE(Session().FullPathListMode());

    // A batch move likewise.
    const QString dest = test::makeDir(QStringLiteral("dest"));
    // Only y.jpg is left after the delete, so there is one mark, and it is set.
    host.checks.assign(1, true);
    dialogs.destinations = {dest};
    commands.mnuFileMove_Click();
    EXPECT_TRUE(host.texts.isEmpty());
    EXPECT_TRUE(QFile::exists(dest + QStringLiteral("/y.jpg")));
}

TEST_F(FileMenu, BatchStoppedPartWayTellsWhyAndShowsTheDiskAsItIs) {
    files({"a.jpg", "b.jpg", "c.jpg"});
    IniData().DustBoxMode = false;
    // b.jpg goes behind the list's back: the batch stops there, after a.jpg was deleted.
    QFile::remove(at("b.jpg"));
    // c.jpg is checked as well, yet it must survive: the batch does not go on past the entry that
    // failed.
    host.check({1, 2, 3});
    test::boxes().answer(ui::vbOK);
    commands.mnuFileDelete_Click();
    EXPECT_EQ(listed(), QStringList{"c.jpg"});
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    // Box 0 is the batch question, box 1 the warning. Its text is the error's message, a carriage
    // return and the path of the entry where the batch stopped.
    const auto& warning = test::boxes().shown()[1];
    EXPECT_EQ(warning.prompt, errorText(err::FileNotFound) + u'\r' + at("b.jpg"));
    EXPECT_EQ(warning.style, ui::vbExclamation);
    EXPECT_EQ(host.texts, QStringList{"c.jpg"});
    // Compares only the end of the calls. After a stop the bar is hidden first and the folder
    // listed afterwards, the reverse of a completed batch, and FileCommandDisable is not called.
    EXPECT_EQ(host.calls.mid(host.calls.indexOf("progressHide")),
              (QStringList{"progressHide", "FileListRefresh", "FileListSummary"}));
}

// The counterpart of the test above: the first entry already fails, so nothing was deleted. There
// is then no warning and no new listing, and hiding the bar is the last thing done.
TEST_F(FileMenu, BatchStoppedAtItsFirstEntryEndsSilently) {
    files({"a.jpg", "b.jpg"});
    IniData().DustBoxMode = false;
    QFile::remove(at("a.jpg"));
    host.check({1, 2});
    test::boxes().answer(ui::vbOK);
    commands.mnuFileDelete_Click();
    EXPECT_EQ(listed(), QStringList{"b.jpg"});
    EXPECT_EQ(test::boxes().shown().size(), 1u); // the question only
    EXPECT_EQ(host.calls.last(), QStringLiteral("progressHide"));
}

TEST_F(FileMenu, NoSelectedEntryEndsTheCommand) {
    files({"a.jpg"});
    // Entries count from 1, so 0 means that none is selected. The command finds this out only
    // after showing the bar, which is why the bar must still be hidden.
    host.selected = 0;
    commands.mnuFileDelete_Click();
    EXPECT_TRUE(exists("a.jpg"));
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 1", "progressHide"}));
}

TEST_F(FileMenu, RenameActsOnTheSelectedEntryOnlyAndSaysSoWhenEntriesAreChecked) {
    files({"a.jpg", "b.jpg"});
    // Selection and check mark point at different files, b.jpg and a.jpg, so the result tells
    // which of the two the rename follows.
    host.selected = 2;
    host.check({1});
    dialogs.renames = {QStringLiteral("new name.jpg")};
    commands.mnuFileRename_Click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("リネームは選択中のファイル(b.jpg)に対してのみ有効です。\r"
                             "チェックボックスのマークは無視されます。"));
    EXPECT_EQ(test::boxes().shown()[0].title, QStringLiteral("ご注意"));
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "new name.jpg"}));
    // A rename changes the text of entry 2 in place; the folder is not listed again, so the entry
    // keeps its position.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "setListItemText 2 new name.jpg",
                                       "FileCommandDisable"}));
    // Cancelled: nothing changes and the commands stay as they are.
    host.calls.clear();
    // The one scripted name is used up, so the dialog now counts as cancelled. The player was
    // stopped all the same, because that comes before the dialog.
    commands.mnuFileRename_Click();
    EXPECT_EQ(host.calls, QStringList{"PlayerStopClose"});
}

// The new folder's parent is the current folder, handed to the dialog. Only the folder tree is
// built again; the player is left running.
TEST_F(FileMenu, NewFolderIsMadeInTheCurrentFolderAndTheTreeBuiltAgain) {
    dialogs.folderNames = {QStringLiteral("新しいフォルダ")};
    commands.mnuFileFolderCreate_Click();
    EXPECT_EQ(dialogs.mkDirParent, folder);
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("新しいフォルダ"))).isDir());
    EXPECT_EQ(host.calls, QStringList{"FolderTreeApInit"});
}

TEST_F(FileMenu, FolderCopyAndMoveAskFirstAndNeverGoIntoTheirOwnSubtree) {
    files({"a.jpg"});
    // The separator at the end matters: the question shows the path exactly as the chooser gave
    // it, and the expected texts below are put together from the same string.
    const QString dest = test::makeDir(QStringLiteral("dest")) + u'/';
    // Cancelled question: nothing.
    dialogs.destinations = {dest};
    test::boxes().answer(ui::vbCancel);
    commands.mnuFileFolderCopy_Click();
    EXPECT_TRUE(QDir(dest).isEmpty());
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              folder + QStringLiteral("を\r") + dest +
                  QStringLiteral("にコピーします。\rよろしいですか？"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKCancel);
    EXPECT_TRUE(host.calls.isEmpty());

    // Copied with its contents; no playback stop.
    dialogs.destinations = {dest};
    test::boxes().answer(ui::vbOK);
    commands.mnuFileFolderCopy_Click();
    // The folder arrives under its own name, "commands", inside the destination; its files are not
    // poured straight into it.
    EXPECT_EQ(test::readFile(dest + QStringLiteral("commands/a.jpg")), "a.jpg");
    EXPECT_EQ(host.calls, QStringList{"FolderTreeApInit"});

    // Into its own subfolder: refused by the file layer, nothing made there.
    host.calls.clear();
    // The destination lies inside the folder being copied and does not exist yet, so the test can
    // tell that the refusal comes before anything is created.
    dialogs.destinations = {folder + QStringLiteral("sub/")};
    test::boxes().answer(ui::vbOK);
    commands.mnuFileFolderCopy_Click();
    EXPECT_FALSE(QFileInfo::exists(at("sub")));
    EXPECT_EQ(test::shellUi().count(Asked::Error), 1);

    dialogs.destinations = {folder + QStringLiteral("sub/")};
    test::boxes().answer(ui::vbOK);
    commands.mnuFileFolderMove_Click();
    EXPECT_TRUE(exists("a.jpg"));
    // The count goes on from the refused copy: 1 from there and 1 from this move.
    EXPECT_EQ(test::shellUi().count(Asked::Error), 2);

    // Moved.
    host.calls.clear();
    // Drops the earlier questions, so that shown()[0] below is the question of this move.
    test::boxes().clear();
    const QString dest2 = test::makeDir(QStringLiteral("dest2")) + u'/';
    dialogs.destinations = {dest2};
    test::boxes().answer(ui::vbOK);
    commands.mnuFileFolderMove_Click();
    EXPECT_EQ(test::readFile(dest2 + QStringLiteral("commands/a.jpg")), "a.jpg");
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              folder + QStringLiteral("を\r") + dest2 +
                  QStringLiteral("に移動します。\rよろしいですか？"));
    // Unlike the folder copy, the move stops the player first, since the files leave their place.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "FolderTreeApInit"}));
}

// Each of these folders gets a single warning in place of the question, and neither the player,
// the tree nor the shell is touched.
TEST_F(FileMenu, FolderDeleteRefusesRootHomeAndItsHoldersWithoutAsking) {
    for (const QString& protectedFolder :
         {QStringLiteral("/"), test::home() + u'/', test::root() + u'/'}) {
        SCOPED_TRACE(protectedFolder.toStdString());
        test::boxes().clear();
        host.calls.clear();
        // The folder commands work on the current folder, so this is how the test chooses what is
        // to be deleted.
        IniData().CurrentDirectory = protectedFolder;
        commands.mnuFileFolderDelete_Click();
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
        EXPECT_TRUE(host.calls.isEmpty());
        EXPECT_TRUE(test::shellUi().asked().empty());
    }
    EXPECT_TRUE(QFileInfo(test::home()).isDir());
}

TEST_F(FileMenu, FolderDeleteAfterTheOneQuestion) {
    files({"a.jpg"});
    IniData().DustBoxMode = false;
    test::boxes().answer(ui::vbCancel);
    commands.mnuFileFolderDelete_Click();
    EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              folder + QStringLiteral("を削除します。\rよろしいですか？"));
    test::boxes().answer(ui::vbOK);
    commands.mnuFileFolderDelete_Click();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(test::shellUi().asked().empty()); // no further question from the shell
    // The command ran twice but left only one pair of calls: the cancelled run had not stopped the
    // player, which happens after the OK.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "FolderTreeApInit"}));
}

TEST_F(FileMenu, FolderRenameGivesTheNewCurrentFolderItsSeparator) {
    files({"a.jpg"});
    const QString renamed = test::root() + QStringLiteral("/fixtures/renamed");
    // Clears what an earlier run may have left, so that the new name is free.
    QDir(renamed).removeRecursively();
    dialogs.renames = {renamed}; // typed without the "/"
    commands.mnuFileFolderRename_Click();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("frmRename ") + folder});
    EXPECT_TRUE(QFile::exists(renamed + QStringLiteral("/a.jpg")));
    // The current folder is kept with a "/" at its end, because paths are built by appending a
    // name directly, as in folder + "sub/". The typed name has none, so the command has to add it.
    EXPECT_EQ(IniData().CurrentDirectory, renamed + u'/');
    EXPECT_EQ(dialogs.renamed, renamed);
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "FolderTreeApInit"}));
    // A refused rename leaves the current folder.
    host.calls.clear();
    dialogs.renames = {QStringLiteral("relative")};
    commands.mnuFileFolderRename_Click();
    EXPECT_EQ(IniData().CurrentDirectory, renamed + u'/');
}

TEST_F(FileMenu, DroppedFilesAreCopiedAfterTheQuestion) {
    files({"here.jpg"});
    const QString source = test::makeDir(QStringLiteral("source"));
    test::writeFile(source + QStringLiteral("/1.jpg"), "one");
    // The space and the characters $(x); would be split or expanded by a command shell; the copy
    // must take them as plain parts of the name.
    test::writeFile(source + QStringLiteral("/2 $(x);.jpg"), "two");
    const QStringList dropped{source + QStringLiteral("/1.jpg"),
                              source + QStringLiteral("/2 $(x);.jpg"), at("here.jpg")};
    test::boxes().answer(ui::vbCancel);
    commands.FileDropCopy(dropped);
    EXPECT_EQ(listed(), QStringList{"here.jpg"});
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("ドロップしたファイルを ") + folder +
                                                   QStringLiteral(" にコピーしますか？"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKCancel | ui::vbQuestion);
    EXPECT_TRUE(host.calls.isEmpty());

    // New content in the file that is also among the dropped ones, so that a copy onto itself
    // would be noticed by its bytes.
    test::writeFile(at("here.jpg"), "kept");
    test::boxes().answer(ui::vbOK);
    commands.FileDropCopy(dropped);
    EXPECT_EQ(listed(), (QStringList{"1.jpg", "2 $(x);.jpg", "here.jpg"}));
    EXPECT_EQ(test::readFile(at("2 $(x);.jpg")), "two");
    // A file dropped from this folder is not copied onto itself.
    EXPECT_EQ(test::readFile(at("here.jpg")), "kept");
    // One refresh for the whole drop, not one for each file. The cancelled drop before it caused
    // none.
    EXPECT_EQ(host.calls, QStringList{"mnuViewRefresh_Click"});

    // Nothing that counts as a file: no question.
    test::boxes().clear();
    commands.FileDropCopy({});
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(FileMenu, AnErrorEndsCopyMoveAndDeleteSilentlyWithTheBarHidden) {
    files({"a.jpg", "b.jpg"});
    IniData().DustBoxMode = true;
    test::shellUi().answerConfirmDelete(true);
    // Makes the host fail once, at the first progressValue. That call comes after the file is
    // deleted and before its entry is removed, so disk and list differ afterwards.
    host.failing = QStringLiteral("progressValue");
    host.failures = 1;
    commands.mnuFileDelete_Click();
    // The file went, the entry stays (no list update ran), and nothing was said.
    EXPECT_FALSE(exists("a.jpg"));
    EXPECT_EQ(host.texts.size(), 2);
    EXPECT_TRUE(test::boxes().shown().empty());
    // The failing call is recorded too. The bar is hidden even so, while ListItemRemove and the
    // closing calls are left out.
    EXPECT_EQ(host.calls, (QStringList{"PlayerStopClose", "progressShow 2", "progressValue 2",
                                       "progressHide"}));
}

TEST_F(FileMenu, FolderCommandErrorsAskAbortRetryOrIgnore) {
    files({"a.jpg"});
    const QString dest = test::makeDir(QStringLiteral("dest")) + u'/';
    dialogs.destinations = {dest};
    // The answers are used in the order they are queued, so the one for the question has to come
    // before the one for the error.
    test::boxes().answer(ui::vbOK);    // the question
    test::boxes().answer(ui::vbRetry); // the error
    host.failing = QStringLiteral("FolderTreeApInit");
    host.failures = 1;
    commands.mnuFileFolderCopy_Click();
    // The first call fails, Retry runs it again and the second succeeds, as only one failure is
    // set. The question is not repeated: two boxes were shown in all.
    EXPECT_EQ(host.calls, (QStringList{"FolderTreeApInit", "FolderTreeApInit"}));
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    // The mask keeps the three lowest bits of the style, which hold the set of buttons, so an icon
    // combined with them does not disturb the comparison.
    EXPECT_EQ(test::boxes().shown()[1].style & 7, ui::vbAbortRetryIgnore);
    EXPECT_TRUE(QFile::exists(dest + QStringLiteral("commands/a.jpg")));
}
