// The File menu's commands in the main window on temporary folders, with scripted dialogs:
// the real list, the real disk, the progress bar and the folder tree; the Del key; and the
// files dropped from other programs on the list, the single view and the grid's page.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/progressbar.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/filelistview.h"
#include "platform/olex/container.h"
#include "platform/ui/busy.h"
#include "tests/selection/mainfixture.h"
#include "tests/windows/filedrops.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>
#include <QUrl>

using namespace lmv;
using namespace lmv::test;
using Asked = shell::ScriptedShellUi::Asked;

namespace {

// Each test puts files in the folder, loads the window, queues the answers a command will ask for,
// triggers it, and then compares the disk with the list. Answers must be queued before the
// trigger, because the question comes up while the command runs.
class MainFileMenu : public MainWindowTest {
protected:
    // These checks follow every test of the class and must precede the base TearDown, which
    // destroys the window. The guard covers a test that has no window by then.
    void TearDown() override {
        if (w) {
            EXPECT_FALSE(w->pbGeneral->isVisible()) << "the progress bar is hidden again";
            EXPECT_FALSE(ui::busyPointerShown());
        }
        MainWindowTest::TearDown();
    }
    // Only files are returned, sorted by name, so expected lists must be in that order and
    // subfolders do not show.
    QStringList filesIn(const QString& dir) const {
        return QDir(dir).entryList(QDir::Files, QDir::Name);
    }
    // Check marks given as a click on the entries' boxes gives them.
    void check(std::initializer_list<int> positions) {
        // Positions count from 1 as in the list, model rows from 0. Going through the model sends
        // no mouse event to the view.
        FileListModel& model = w->fileList()->lvwFileName->entries();
        for (int n : positions)
            model.setData(model.index(n - 1, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // Files dropped on the widget; the files are handed over once the drop has ended.
    static bool drop(QWidget* target, const QStringList& files) {
        // The result is taken before the events run, so it tells whether the target took the drop,
        // not whether a copy followed.
        const bool accepted = dropFiles(target, files);
        QCoreApplication::processEvents();
        return accepted;
    }
};

} // namespace

TEST_F(MainFileMenu, CopyMoveAndDeleteOfTheSelectedEntry) {
    put(QStringLiteral("a.jpg"), "a");
    put(QStringLiteral("b.jpg"), "b");
    put(QStringLiteral("c.jpg"), "c");
    const QString dest = makeDir(QStringLiteral("dest"));
    // With check mode off the commands work on the selected entry, so a click is enough to choose
    // the file.
    load("FlistCheckMode=False\r\n");

    click(QStringLiteral("a.jpg"));
    dialogs.destinations = {dest};
    w->action(Cmd::FileCopy)->trigger();
    EXPECT_EQ(filesIn(dest), QStringList{"a.jpg"});
    EXPECT_TRUE(exists(QStringLiteral("a.jpg")));
    EXPECT_TRUE(Session().FileSelected()) << "a copy leaves the selection";

    click(QStringLiteral("b.jpg"));
    // The destination is queued anew for each command that opens the folder dialog.
    dialogs.destinations = {dest};
    w->action(Cmd::FileMove)->trigger();
    // Both names are expected because a.jpg is still there from the copy above.
    EXPECT_EQ(filesIn(dest), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "c.jpg"}));
    // The moved file was the selected one, so its selection goes and the first pane of the single
    // view is hidden.
    EXPECT_FALSE(Session().FileSelected());
    EXPECT_FALSE(paneShown(0));

    click(QStringLiteral("c.jpg"));
    shellUi().answerConfirmDelete(true);
    w->action(Cmd::FileDelete)->trigger();
    EXPECT_FALSE(exists(QStringLiteral("c.jpg")));
    EXPECT_EQ(listed(), QStringList{"a.jpg"});
    EXPECT_EQ(shellUi().count(Asked::ConfirmDelete), 1);
    // Two folder dialogs in all, one for the copy and one for the move; deleting opens none.
    EXPECT_EQ(dialogs.shown, (QStringList{"frmDestDirSelect", "frmDestDirSelect"}));
}

TEST_F(MainFileMenu, TheCheckedEntriesAreCopiedMovedAndDeletedTogether) {
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        put(QString::fromLatin1(n), n);
    const QString dest = makeDir(QStringLiteral("dest"));
    // With this setting the deletion below is confirmed in a message box of the program, not by
    // the shell's question.
    load("DustBoxMode=False\r\n");
    click(QStringLiteral("a.jpg"));

    // The files are listed by name, so positions 1 and 3 are a.jpg and c.jpg. Only a.jpg is
    // selected, so c.jpg in the destination proves that the checks decide.
    check({1, 3});
    dialogs.destinations = {dest};
    w->action(Cmd::FileCopy)->trigger();
    EXPECT_EQ(filesIn(dest), (QStringList{"a.jpg", "c.jpg"}));
    // The bar's range is the number of entries listed, 4, not the 2 that are checked.
    EXPECT_EQ(w->pbGeneral->maximum(), 4);
    EXPECT_EQ(w->pbGeneral->value(), 4) << "the progress went over every entry";

    // The destination is emptied so that the move meets no files of the same names and the next
    // comparison sees only what was moved.
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    dialogs.destinations = {dest};
    w->action(Cmd::FileMove)->trigger();
    EXPECT_EQ(filesIn(dest), (QStringList{"a.jpg", "c.jpg"}));
    EXPECT_EQ(listed(), (QStringList{"b.jpg", "d.jpg"})) << "the folder is listed again";

    // The list was rebuilt after the move, so positions 1 and 2 now mean b.jpg and d.jpg.
    check({1, 2});
    boxes().answer(ui::vbOK);
    w->action(Cmd::FileDelete)->trigger();
    // An assertion rather than an expectation, since back() on an empty record would be undefined.
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown().back().prompt,
              QStringLiteral("チェックされたファイルを一括して削除します。"));
    EXPECT_TRUE(filesIn(folder).isEmpty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(w->stbPanel(QStringLiteral("files"))->text(),
              QStringLiteral(" 0Files  Total 0bytes"));
}

TEST_F(MainFileMenu, RenameAndTheFolderCommandsOfTheMenu) {
    put(QStringLiteral("a.jpg"), "a");
    load();
    click(QStringLiteral("a.jpg"));
    dialogs.renames = {QStringLiteral("z.jpg")};
    w->action(Cmd::FileRename)->trigger();
    EXPECT_EQ(listed(), QStringList{"z.jpg"});
    EXPECT_TRUE(exists(QStringLiteral("z.jpg")));

    dialogs.folderNames = {QStringLiteral("made")};
    w->action(Cmd::FileFolderCreate)->trigger();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("made"))).isDir());

    // The folder itself is copied, not just its contents, so the file is looked for at dest, then
    // the folder's own name, then z.jpg. QDir ignores the slash at the end of folder when it gives
    // that name.
    const QString dest = makeDir(QStringLiteral("dest")) + u'/';
    dialogs.destinations = {dest};
    boxes().answer(ui::vbOK);
    w->action(Cmd::FileFolderCopy)->trigger();
    const QString copied = dest + QDir(folder).dirName() + QStringLiteral("/z.jpg");
    EXPECT_EQ(readFile(copied), "a");
    EXPECT_EQ(IniData().CurrentDirectory, folder) << "the tree was set up again at the folder";
}

TEST_F(MainFileMenu, TheDelKeyDeletesFromTheListButNotInsideAnEditor) {
    put(QStringLiteral("a.jpg"), "a");
    put(QStringLiteral("b.jpg"), "b");
    load("FlistCheckMode=False\r\n");
    // Key events and focus depend on an active window, so the test waits for activation before it
    // types.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    click(QStringLiteral("a.jpg"));
    ASSERT_TRUE(enabled(Cmd::FileDelete));

    // In the list's name editor and in the folder tree's, Del edits the text.
    QAbstractItemView* view = listView();
    auto* tree = w->folderPane()->Foldra->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    // Both views go through the same steps: the list on a.jpg, the tree on its current folder.
    for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{view, tree}) {
        const QModelIndex item =
            v == view ? view->model()->index(position(QStringLiteral("a.jpg")) - 1, 0)
                      : tree->currentIndex();
        v->setCurrentIndex(item);
        v->setFocus();
        QTest::keyClick(v, Qt::Key_F2);
        // The editor that F2 opens is a child of the view's viewport, which is why it is searched
        // for there.
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        const QString before = editor->text();
        // Setting the cursor also drops any selection in the editor, so Del removes just the first
        // character: "a.jpg" becomes ".jpg".
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_Delete);
        EXPECT_EQ(editor->text(), before.mid(1));
        // Escape throws the changed name away, so a.jpg keeps its name for the rest of the test.
        QTest::keyClick(editor, Qt::Key_Escape);
        // Closed editors are deleted later, through an event that needs a push here; without it
        // the editor could linger into the next steps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(shellUi().count(Asked::ConfirmDelete), 0);
    EXPECT_TRUE(exists(QStringLiteral("a.jpg")));

    // In the list it deletes the selected file, after the shell's question.
    view->setFocus();
    shellUi().answerConfirmDelete(true);
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(shellUi().count(Asked::ConfirmDelete), 1);
    EXPECT_FALSE(exists(QStringLiteral("a.jpg")));
    EXPECT_EQ(listed(), QStringList{"b.jpg"});
}

TEST_F(MainFileMenu, FilesDroppedOnTheListTheSingleViewAndThePageAreCopiedAfterTheQuestion) {
    const QString other = makeDir(QStringLiteral("elsewhere"));
    writeFile(other + QStringLiteral("/in1.jpg"), "1");
    writeFile(other + QStringLiteral("/in2.jpg"), "2");
    writeFile(other + QStringLiteral("/in3.jpg"), "3");
    writeFile(other + QStringLiteral("/in4.jpg"), "4");
    put(QStringLiteral("here.jpg"));
    load();
    // The panel takes its drops itself: any part of it that takes them will do.
    QWidget* panelPart = nullptr;
    // When several children accept drops, the last one found is used.
    for (QWidget* child : w->fileView()->singleView->mdrSite->findChildren<QWidget*>())
        if (child->acceptDrops())
            panelPart = child;
    ASSERT_NE(panelPart, nullptr);
    // Each target gets a file of its own, so finding that file in the folder proves that this very
    // drop worked.
    const struct {
        QWidget* target;
        const char* file;
    } cases[] = {
        {listView()->viewport(), "in1.jpg"},
        {w->fileView()->singleView, "in2.jpg"},
        {panelPart, "in3.jpg"},
        {w->thumbnails(), "in4.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Clearing the record in each round lets the count below stay at exactly one question per
        // drop.
        boxes().clear();
        boxes().answer(ui::vbOK);
        EXPECT_TRUE(drop(c.target, {other + u'/' + QLatin1String(c.file)}));
        ASSERT_EQ(boxes().shown().size(), 1u);
        EXPECT_EQ(boxes().shown()[0].prompt, QStringLiteral("ドロップしたファイルを ") + folder +
                                                 QStringLiteral(" にコピーしますか？"));
        EXPECT_TRUE(exists(QString::fromLatin1(c.file)));
        EXPECT_TRUE(listed().contains(QString::fromLatin1(c.file))) << "the list is refreshed";
    }
    // Cancel copies nothing; text is no drop at all.
    boxes().clear();
    boxes().answer(ui::vbCancel);
    writeFile(other + QStringLiteral("/no.jpg"), "n");
    // The drop is still accepted, because the question is asked only after it has ended; Cancel
    // merely stops the copy.
    EXPECT_TRUE(drop(listView()->viewport(), {other + QStringLiteral("/no.jpg")}));
    EXPECT_FALSE(exists(QStringLiteral("no.jpg")));
    QMimeData text;
    // The text looks like a path but carries no file URLs, and that alone must not make it a drop
    // of files.
    text.setText(QStringLiteral("/etc/passwd"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(listView()->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}
