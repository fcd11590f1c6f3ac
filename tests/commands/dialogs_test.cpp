// The command dialogs as windows: the type chooser and the action menu, the destination
// chooser with its hosted folder tree and its history in LMV.INI, the new-folder dialog and
// the rename dialog.
#include "common/filetype.h"
#include "lmv/core/actiontable.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMkDir.h"
#include "lmv/main/frmRename.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/frmSelType.h"
#include "lmv/services/foldraproxy.h"
#include "platform/drives/drives.h"
#include "platform/ui/twips.h"
#include "tests/support/indexbytexts.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Gives each test a small folder tree under root, default settings with "cur" as the current
// folder, and empty records of message boxes and shell requests. The settings and the session are
// shared by the whole process, so whatever a test relies on has to be set again here.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the settings before CurrentDirectory is assigned. It also drops the destination
        // history of earlier tests; the cancel test, for example, expects DestDirCount to be 0
        // without setting it.
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        FileTypeDefault();
        root = test::makeDir(QStringLiteral("dialogs"));
        for (const char* d : {"cur", "a", "b", "c", "a/sub"})
            QDir().mkpath(root + u'/' + QLatin1String(d));
        IniData().CurrentDirectory = dir("cur");
        Session().setFullPathListMode(false);
        test::boxes().clear();
        test::shellUi().clear();
    }
    // One test switches the full-path list mode on; the session outlives the fixture, so the mode
    // is put back here.
    void TearDown() override { Session().setFullPathListMode(false); }

    // The result ends with a separator, the form that CurrentDirectory and the destinations have:
    // dir("a") is root + "/a/".
    QString dir(const char* name) const { return root + u'/' + QLatin1String(name) + u'/'; }

    // Runs action once the next modal dialog is up (a dialog shown with exec()).
    static void whenModal(std::function<void(QWidget*)> action) {
        // The zero timer fires from the next event loop that runs, which is the one inside exec().
        // So this is called before the statement that opens the dialog, and whatever action
        // captures by reference must still exist when the timer fires.
        QTimer::singleShot(0, [action = std::move(action)] {
            QWidget* modal = QApplication::activeModalWidget();
            // A failed ASSERT returns from this lambda only; the test itself goes on.
            ASSERT_NE(modal, nullptr);
            action(modal);
        });
    }
    // Joins the prompts with "|", so that one comparison checks both the wording and the number of
    // boxes: two boxes would give "x|y".
    static QString warnings() {
        QStringList texts;
        for (const auto& b : test::boxes().shown())
            texts << b.prompt;
        return texts.join(u'|');
    }

    // Held without a trailing separator, unlike what dir() returns.
    QString root;
};

// The buttons of a chooser in tab order, from its Cancel button round to the last.
QStringList tabOrder(QWidget* first) {
    QStringList order;
    QWidget* w = first;
    // The focus chain is a ring that also holds widgets other than tool buttons; those are passed
    // over. The walk ends on returning to first, and the limit of 20 names stops it if the ring
    // never leads back there.
    do {
        if (auto* b = qobject_cast<QToolButton*>(w))
            order << b->text();
        w = w->nextInFocusChain();
    } while (w && w != first && order.size() < 20);
    return order;
}

} // namespace

TEST_F(Dialogs, TypeChooserButtonsPlacesAndResults) {
    // code is both the index in cmdSeltype and the result of the dialog; left is in twips and row
    // counts steps of 480 twips. The video button, code 6 in row 1, therefore stands at 1200, 480.
    // Buttons are 495 high and 1215 wide, so neighbours overlap by 15 twips and share a border.
    const struct {
        int code;
        const char16_t* caption;
        int left, row;
    } buttons[] = {{0, u"静止画像", 0, 0},  {1, u"アイコン", 0, 1}, {2, u"リッチテキスト", 0, 2},
                   {3, u"テキスト", 0, 3},  {4, u"MIDI", 0, 4},     {5, u"WAVE", 1200, 0},
                   {6, u"ビデオ", 1200, 1}, {8, u"HTML", 1200, 2},  {9, u"カーソル", 1200, 3}};
    frmSelType chooser;
    EXPECT_FALSE(chooser.windowFlags().testFlag(Qt::WindowTitleHint));
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.code);
        QToolButton* button = chooser.cmdSeltype[static_cast<size_t>(b.code)];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringView(b.caption));
        EXPECT_EQ(button->geometry(),
                  QRect(ui::twipsToPixelsX(b.left), ui::twipsToPixelsY(b.row * 480),
                        ui::twipsToPixelsX(1215), ui::twipsToPixelsY(495)));
        EXPECT_EQ(button->iconSize(), QSize(13, 13));
    }
    // The codes keep their places in the array although two have no button, so a loop over
    // cmdSeltype has to expect null entries.
    EXPECT_EQ(chooser.cmdSeltype[7], nullptr);  // no GIF
    EXPECT_EQ(chooser.cmdSeltype[10], nullptr); // no animated cursor
    // Cancel fills the last place of the right column, below the four buttons in rows 0 to 3.
    EXPECT_EQ(chooser.cmdCancel->geometry().topLeft(),
              QPoint(ui::twipsToPixelsX(1200), ui::twipsToPixelsY(4 * 480)));
    EXPECT_EQ(tabOrder(chooser.cmdCancel),
              (QStringList{"Cancel", "静止画像", "アイコン", "リッチテキスト", "テキスト", "MIDI",
                           "WAVE", "ビデオ", "HTML", "カーソル"}));

    chooser.show();
    EXPECT_EQ(chooser.focusWidget(), chooser.cmdCancel);
    // A click closes the chooser with the button's code as its result.
    chooser.cmdSeltype[3]->click();
    EXPECT_EQ(chooser.result(), 3);
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(Dialogs, ActionMenuButtonsAndPlaces) {
    const struct { int left, width; } columns[] = {{0, 855}, {840, 1335}};
    // Indexed by action code, each entry is {column, row}. Codes do not run straight down the
    // columns: 4 to 8 fill the right one, while 9 and 10 continue the left one below 0 to 3.
    // Action 9 is {0, 4}, so its left is 0 and its top 4 * 480 = 1920 twips.
    const int rows[11][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1},
                             {1, 2}, {1, 3}, {1, 4}, {0, 4}, {0, 5}};
    frmRightMenu menu;
    for (int a = 0; a <= 10; ++a) {
        SCOPED_TRACE(a);
        const auto& col = columns[rows[a][0]];
        QToolButton* b = menu.cmdResult[static_cast<size_t>(a)];
        EXPECT_EQ(b->geometry(),
                  QRect(ui::twipsToPixelsX(col.left), ui::twipsToPixelsY(rows[a][1] * 480),
                        ui::twipsToPixelsX(col.width), ui::twipsToPixelsY(495)));
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_EQ(menu.cmdResult[9]->text(), QStringLiteral("再生"));
    EXPECT_EQ(tabOrder(menu.cmdCancel).mid(0, 3), (QStringList{"Cancel", "コピー", "移動"}));
    // The width is the right edge of the second column, 840 + 1335 = 2175 twips. The last row ends
    // at 5 * 480 + 495 = 2895, which leaves 15 twips below it. The 4 pixels are added after the
    // conversion.
    EXPECT_EQ(menu.size(), QSize(ui::twipsToPixelsX(2175), ui::twipsToPixelsY(2910)) + QSize(4, 4));
}

// QDialog's own result for a rejected dialog is 0, which is also the code of a real button in both
// choosers. Every way out without a choice must therefore give 99, a value no button has.
TEST_F(Dialogs, ChoosersLeave99UnlessAButtonChose) {
    const struct {
        const char* name;
        std::function<void(QDialog&)> close;
    } ways[] = {
        {"Cancel",
         [](QDialog& d) { d.findChild<QToolButton*>(QStringLiteral("cmdCancel"))->click(); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        frmSelType chooser;
        chooser.show();
        w.close(chooser);
        EXPECT_EQ(chooser.result(), 99);
        frmRightMenu menu;
        menu.show();
        w.close(menu);
        EXPECT_EQ(menu.result(), 99);
    }
}

TEST_F(Dialogs, ChooserOpensModallyAtThePointer) {
    QCursor::setPos(300, 200);
    // Read back instead of assuming 300, 200, since the platform may place the pointer elsewhere.
    const QPoint pointer = QCursor::pos();
    QPoint placed;
    // Choose() returns only after the dialog has closed, so the position is noted and the button
    // pressed from inside its event loop. The action is therefore set up before the call.
    whenModal([&](QWidget* modal) {
        placed = modal->pos();
        auto* menu = static_cast<frmRightMenu*>(modal);
        menu->cmdResult[ActionStack]->click();
    });
    EXPECT_EQ(frmRightMenu::Choose(), 8);
    EXPECT_EQ(placed, pointer);
}

TEST_F(Dialogs, DestinationChooserOpensAtTheNewestDestinationOrTheCurrentFolder) {
    // Entry 0 is the newest destination; the path box and the tree both start there.
    IniData().DestDirList[0] = dir("b");
    IniData().DestDirList[1] = dir("a");
    IniData().DestDirCount = 2;
    {
        frmDestDirSelect chooser;
        EXPECT_EQ(chooser.chosen(), std::nullopt);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Destination Folder Select"));
        ASSERT_EQ(chooser.cboDestDir->count(), 2);
        EXPECT_EQ(chooser.cboDestDir->itemText(0), dir("b"));
        EXPECT_EQ(chooser.cboDestDir->itemText(1), dir("a"));
        EXPECT_EQ(chooser.cboDestDir->currentText(), dir("b"));
        ASSERT_NE(chooser.destFoldra(), nullptr);
        EXPECT_EQ(chooser.destFoldra()->CurrentDirectory(), dir("b"));
        EXPECT_FALSE(chooser.destFoldra()->QuickMode());
    }
    // The array still holds the two folders from above. Only DestDirCount says how many entries
    // are valid, so the list must come up empty and the chooser falls back to the current folder.
    IniData().DestDirCount = 0;
    IniData().DirImageType = 1;
    frmDestDirSelect chooser;
    EXPECT_EQ(chooser.cboDestDir->count(), 0);
    // The tree's one folder change put its folder into the text.
    EXPECT_EQ(chooser.cboDestDir->currentText(), dir("cur"));
    EXPECT_EQ(chooser.destFoldra()->ImageType(), 1);
}

TEST_F(Dialogs, AClickInTheTreeIsTheTypedDestination) {
    frmDestDirSelect chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    auto* tree = chooser.DestFoldra->findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    const QString driveRoot = drives::driveRootOf(root);
    // Builds the node texts from the drive's root down to the folder. A root of "/" stays as it
    // is, while a longer one such as "/mnt/usb/" loses its last separator. With root "/tmp/t" on
    // drive "/" the texts are "/", "tmp", "t", "a".
    QStringList texts{driveRoot.size() > 1 ? driveRoot.chopped(1) : driveRoot};
    texts += (root + QStringLiteral("/a")).mid(driveRoot.size()).split(u'/', Qt::SkipEmptyParts);
    const QModelIndex node = test::indexByTexts(tree->model(), texts);
    ASSERT_TRUE(node.isValid());
    // A node outside the visible area could not be hit by the click, so it is scrolled into view
    // before its rectangle is taken.
    tree->scrollTo(node);
    const QRect r = tree->visualRect(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    // The click only fills the path box; chosen() gets its value from OK.
    EXPECT_EQ(chooser.cboDestDir->currentText(), dir("a"));
    chooser.cmdOk->click();
    EXPECT_EQ(chooser.chosen(), dir("a"));
}

TEST_F(Dialogs, DestinationOkTakesOnlyAFullPathAndAddsItsSeparator) {
    // The first path names a folder the test has not made, so OK does not ask for an existing one.
    // Empty and relative text both keep the dialog open, but only the relative one brings up a
    // box.
    const struct {
        const char* name;
        QString typed;
        bool closes;
        std::optional<QString> result;
        bool warned;
    } cases[] = {
        {"separator added", root + QStringLiteral("/new"), true, root + QStringLiteral("/new/"),
         false},
        {"separator kept", dir("a"), true, dir("a"), false},
        {"empty: stays, says nothing", QString(), false, std::nullopt, false},
        {"relative: stays and says why", QStringLiteral("backup"), false, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::boxes().clear();
        frmDestDirSelect chooser;
        chooser.show();
        chooser.cboDestDir->setEditText(c.typed);
        chooser.cmdOk->click();
        EXPECT_EQ(chooser.isVisible(), !c.closes);
        EXPECT_EQ(chooser.chosen(), c.result);
        EXPECT_EQ(test::boxes().shown().size(), c.warned ? 1u : 0u);
    }
}

TEST_F(Dialogs, DestinationCancelAndCloseBoxChooseNothing) {
    // The text is a valid destination, so only the way of closing keeps it from being chosen. It
    // must not enter the history either, hence the count of 0.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        frmDestDirSelect chooser;
        chooser.show();
        chooser.cboDestDir->setEditText(dir("a"));
        if (closeBox)
            chooser.close();
        else
            chooser.cmdCancel->click();
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_EQ(chooser.chosen(), std::nullopt);
        EXPECT_EQ(IniData().DestDirCount, 0);
    }
}

TEST_F(Dialogs, DestinationHistoryThroughTheChooserIsKeptInTheSettingsFile) {
    // Ten destinations, then a new one, then one already listed.
    for (int k = 0; k < 10; ++k)
        IniData().DestDirList[static_cast<size_t>(k)] = QStringLiteral("/d%1/").arg(k);
    IniData().DestDirCount = 10;
    // Makes a new chooser for each choice, as separate uses of the dialog would. It is never
    // shown; OK works on the hidden window too.
    const auto choose = [](const QString& typed) {
        frmDestDirSelect chooser;
        chooser.cboDestDir->setEditText(typed);
        chooser.cmdOk->click();
    };
    // The list is full with /d0/ to /d9/. "/new" gets its separator and goes to the front, which
    // pushes /d9/ out. /d3/ is already listed, so it moves to the front without pushing anything
    // out: /d3/, /new/, /d0/, /d1/, /d2/, /d4/ and so on to /d8/.
    choose(QStringLiteral("/new"));
    choose(QStringLiteral("/d3/"));
    ASSERT_TRUE(iniFileSave());
    QStringList lines;
    // Reads the file itself, so that the key names and their numbering are checked apart from the
    // loading code.
    for (const QByteArray& l : test::readFile(DataFilePath(QStringLiteral("LMV.INI"))).split('\n'))
        if (l.startsWith("DestDir "))
            lines << l.trimmed();
    EXPECT_EQ(lines,
              (QStringList{"DestDir 0=/d3/", "DestDir 1=/new/", "DestDir 2=/d0/", "DestDir 3=/d1/",
                           "DestDir 4=/d2/", "DestDir 5=/d4/", "DestDir 6=/d5/", "DestDir 7=/d6/",
                           "DestDir 8=/d7/", "DestDir 9=/d8/"}));
    // Read back at the next start, the chooser offers them in that order.
    iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
    // The settings were just reset to their defaults, so the history found below can only come
    // from the file.
    iniFileLoad();
    EXPECT_EQ(IniData().DestDirCount, 10);
    frmDestDirSelect chooser;
    EXPECT_EQ(chooser.cboDestDir->itemText(0), QStringLiteral("/d3/"));
    EXPECT_EQ(chooser.cboDestDir->itemText(9), QStringLiteral("/d8/"));
}

TEST_F(Dialogs, NewFolderFromTheChooserAppearsInItsTree) {
    frmDestDirSelect chooser;
    chooser.show();
    // The click on the new-folder button does not return until the inner dialog closes, so the
    // answer to that dialog is set up first.
    whenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<frmMkDir*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->txtNewDirName->setText(QStringLiteral("made here"));
        dialog->cmdOk->click();
    });
    chooser.cmdMkDir->click();
    // Made in the tree's folder.
    EXPECT_TRUE(QFileInfo(dir("cur") + QStringLiteral("made here")).isDir());
    // The tree was built again at the same folder and shows the new one below it.
    EXPECT_EQ(chooser.destFoldra()->CurrentDirectory(), dir("cur"));
    auto* tree = chooser.DestFoldra->findChild<QTreeView*>();
    const QModelIndex current = tree->currentIndex();
    ASSERT_TRUE(current.isValid());
    // The children are counted only after the node is expanded, since a tree may fill a node no
    // earlier than that.
    tree->expand(current);
    bool shown = false;
    for (int i = 0; i < tree->model()->rowCount(current); ++i)
        shown |= tree->model()->index(i, 0, current).data().toString() == u"made here";
    EXPECT_TRUE(shown);
}

TEST_F(Dialogs, NewFolderDialogEnterMovesToOkAndASecondEnterMakesTheFolder) {
    frmMkDir dialog(dir("cur"));
    dialog.show();
    // QApplication::focusWidget() answers for the active window only, so the dialog has to be on
    // the screen before the focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.txtNewDirName->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtNewDirName);
    dialog.txtNewDirName->setText(QStringLiteral("写真 2024"));
    // The first Enter only moves the focus. That the dialog is still open and the folder absent
    // shows that nothing was made yet.
    QTest::keyClick(dialog.txtNewDirName, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.cmdOk);
    EXPECT_FALSE(QFileInfo::exists(dir("cur") + QStringLiteral("写真 2024")));
    QTest::keyClick(dialog.cmdOk, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(QFileInfo(dir("cur") + QStringLiteral("写真 2024")).isDir());
}

TEST_F(Dialogs, NewFolderThatCannotBeMadeIsReportedAndTheDialogCloses) {
    // A name with a separator, the parent folder, and two blank names, an ASCII space and the
    // ideographic space. Each gives exactly one box and closes the dialog, whereas the rename
    // dialog stays open on a refused name.
    for (const char* name : {"a/b", "..", " ", "\u3000"}) {
        SCOPED_TRACE(name);
        test::boxes().clear();
        frmMkDir dialog(dir("cur"));
        dialog.show();
        dialog.txtNewDirName->setText(QString::fromUtf8(name));
        dialog.cmdOk->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(test::boxes().shown().size(), 1u);
    }
    // QDir::isEmpty() does not count "." and "..", so this holds only if no attempt left an entry
    // behind, not even the "a" of "a/b".
    EXPECT_TRUE(QDir(dir("cur")).isEmpty());
}

TEST_F(Dialogs, RenameDialogOffersTheTextAndRenamesByIt) {
    // The two files have different contents, so that a rename over taken.jpg would show when it is
    // read at the end.
    test::writeFile(dir("cur") + QStringLiteral("old.jpg"), "x");
    test::writeFile(dir("cur") + QStringLiteral("taken.jpg"), "t");
    {
        frmRename dialog(QStringLiteral("old.jpg"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.txtFileName->text(), QStringLiteral("old.jpg"));
        EXPECT_EQ(dialog.renamed(), std::nullopt);
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtFileName);
        dialog.txtFileName->clear();
        EXPECT_FALSE(dialog.cmdOk->isEnabled()); // an empty name renames nothing
        // Neither name is empty, so OK is enabled again and the refusal comes from the click. A
        // click on a disabled button would do nothing and show no box.
        for (const QString& refused : {QStringLiteral("../elsewhere.jpg"), QStringLiteral("  ")}) {
            test::boxes().clear();
            dialog.txtFileName->setText(refused);
            dialog.cmdOk->click();
            EXPECT_TRUE(dialog.isVisible()); // refused with a box, the dialog stays
            EXPECT_EQ(warnings(), QStringLiteral("「") + refused +
                                      QStringLiteral("」はファイル名に使えません。"));
        }
        dialog.txtFileName->setText(QStringLiteral("new name.jpg"));
        QTest::keyClick(dialog.txtFileName, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog.cmdOk);
        QTest::keyClick(dialog.cmdOk, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        // renamed() gives the name as typed, without the folder.
        EXPECT_EQ(dialog.renamed(), QStringLiteral("new name.jpg"));
    }
    EXPECT_TRUE(QFile::exists(dir("cur") + QStringLiteral("new name.jpg")));

    // Refused by the file layer: the dialog closes, nothing is done.
    frmRename dialog(QStringLiteral("new name.jpg"));
    dialog.show();
    dialog.txtFileName->setText(QStringLiteral("taken.jpg"));
    dialog.cmdOk->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.renamed(), std::nullopt);
    // Still "t" and not "x": the existing file was not replaced.
    EXPECT_EQ(test::readFile(dir("cur") + QStringLiteral("taken.jpg")), "t");
}

TEST_F(Dialogs, RenameOfTheCurrentFolderAndOfASearchResult) {
    const QString photos = root + QStringLiteral("/Photos/");
    QDir().mkpath(photos);
    IniData().CurrentDirectory = photos;
    // Source and target are both full paths ending in a separator. When the current folder itself
    // is renamed, CurrentDirectory has to follow, or it would name a folder that is gone.
    EXPECT_EQ(frmRename::Apply(photos, root + QStringLiteral("/Pictures/"), nullptr),
              frmRename::Outcome::Renamed);
    EXPECT_EQ(IniData().CurrentDirectory, root + QStringLiteral("/Pictures/"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Pictures")).isDir());

    // Search results: full paths, no CurrentDirectory before them.
    Session().setFullPathListMode(true);
    // The file is in "a" while the current folder is Pictures by now, so a name taken relative to
    // the current folder would not find it.
    test::writeFile(dir("a") + QStringLiteral("hit.jpg"), "h");
    EXPECT_EQ(frmRename::Apply(dir("a") + QStringLiteral("hit.jpg"),
                               dir("a") + QStringLiteral("renamed.jpg"), nullptr),
              frmRename::Outcome::Renamed);
    EXPECT_TRUE(QFile::exists(dir("a") + QStringLiteral("renamed.jpg")));
}

namespace {

// Types a text into the chooser's path box from the keyboard, over what it holds.
void typePath(frmDestDirSelect& chooser, const QString& text) {
    // Sends real key strokes instead of setting the text, so that whatever the combo box does
    // during typing, such as completion, takes part. The old text is selected and deleted first
    // because the box may open with a path in it.
    QLineEdit* edit = chooser.cboDestDir->lineEdit();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The name of a modal dialog that opened (and was cancelled) while action ran; "" if none.
QString modalOpenedBy(const std::function<void()>& action) {
    QString opened;
    // Rejecting the dialog ends its event loop; without that, action would never return from a
    // dialog it opened.
    QTimer::singleShot(0, [&opened] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = modal->objectName();
            modal->reject();
        }
    });
    action();
    // If action opened nothing, the timer may still be waiting. It writes to the local variable
    // opened, so it has to fire before this function returns.
    QApplication::processEvents();
    return opened;
}

} // namespace

TEST_F(Dialogs, DestinationTakesTheTypedPathNotAHistoryEntryItBegins) {
    // The typed path root + "/a" is the beginning of this entry, just the case in which completion
    // would add the rest.
    IniData().DestDirList[0] = dir("a") + QStringLiteral("sub/");
    IniData().DestDirCount = 1;
    frmDestDirSelect chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    typePath(chooser, root + QStringLiteral("/a"));
    EXPECT_EQ(chooser.cboDestDir->currentText(), root + QStringLiteral("/a"));
    // Inline completion leaves the part it added selected, so a selection here would mean that the
    // entry had been filled in.
    EXPECT_FALSE(chooser.cboDestDir->lineEdit()->hasSelectedText());
    chooser.cmdOk->click();
    EXPECT_EQ(chooser.chosen(), dir("a"));
    // The new destination goes in front and the longer entry moves down one place; the two count
    // as different folders.
    EXPECT_EQ(IniData().DestDirList[0], dir("a"));
    EXPECT_EQ(IniData().DestDirList[1], dir("a") + QStringLiteral("sub/"));
}

TEST_F(Dialogs, EnterInTheDestinationPathBoxIsOk) {
    frmDestDirSelect chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    typePath(chooser, dir("b"));
    // In a QDialog, Enter in a field can press a default button. The helper catches a dialog
    // opened that way and cancels it, so the test fails instead of hanging.
    const QString opened =
        modalOpenedBy([&] { QTest::keyClick(chooser.cboDestDir->lineEdit(), Qt::Key_Return); });
    EXPECT_EQ(opened, QString()); // not the new-folder dialog
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.chosen(), dir("b"));
}

TEST_F(Dialogs, NewFolderWithATakenNameSaysSoAndNamesIt) {
    QDir().mkpath(dir("cur") + QStringLiteral("写真"));
    test::writeFile(dir("cur") + QStringLiteral("memo"), "keep");
    // A folder and a file of the wanted name give different prompts, and both contain the full
    // path.
    const struct {
        const char* name;
        QString prompt;
    } cases[] = {
        {"写真",
         QStringLiteral("フォルダ「") + dir("cur") + QStringLiteral("写真」は既にあります。")},
        {"memo", QStringLiteral("「") + dir("cur") +
                     QStringLiteral("memo」という名前のファイルが既にあります。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::boxes().clear();
        frmMkDir dialog(dir("cur"));
        dialog.show();
        dialog.txtNewDirName->setText(QString::fromUtf8(c.name));
        dialog.cmdOk->click();
        EXPECT_FALSE(dialog.isVisible());
        // An ASSERT, because the lines below read the first box and need it to exist.
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].prompt, c.prompt);
        // The mask keeps only the icon bits of the message box style, so the buttons do not affect
        // the comparison.
        EXPECT_EQ(test::boxes().shown()[0].style & 0x70, ui::vbExclamation);
    }
    EXPECT_EQ(test::readFile(dir("cur") + QStringLiteral("memo")), "keep");
}

TEST_F(Dialogs, EscAndEnterInTheChoosersTreeOrDriveListReachTheDialog) {
    // Tree and drive list handle keys themselves, so each is tried with both keys. Esc must leave
    // nothing chosen; Enter must act as OK.
    const struct {
        const char* name;
        bool driveList;
        Qt::Key key;
        bool chosen;
    } cases[] = {
        {"Esc in the tree", false, Qt::Key_Escape, false},
        {"Esc in the drive list", true, Qt::Key_Escape, false},
        {"Enter in the tree", false, Qt::Key_Return, true},
        {"Enter in the drive list", true, Qt::Key_Return, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmDestDirSelect chooser;
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        ASSERT_NE(chooser.destFoldra(), nullptr);
        int keyDowns = 0;
        QObject::connect(chooser.destFoldra(), &FoldraProxy::KeyDown,
                         [&](qint16&, qint16&) { ++keyDowns; });
        // Both are looked up below DestFoldra, so the combo box found is the drive list and not
        // the dialog's path box.
        QWidget* target = c.driveList
                              ? static_cast<QWidget*>(chooser.DestFoldra->findChild<QComboBox*>())
                              : chooser.DestFoldra->findChild<QTreeView*>();
        ASSERT_NE(target, nullptr);
        target->setFocus();
        const QString opened = modalOpenedBy([&] { QTest::keyClick(target, c.key); });
        EXPECT_EQ(opened, QString());
        EXPECT_FALSE(chooser.isVisible());
        // The history is empty, so the path box holds the tree's folder, "cur", and Enter takes
        // that.
        EXPECT_EQ(chooser.chosen(), c.chosen ? std::optional(dir("cur")) : std::nullopt);
        EXPECT_EQ(keyDowns, 1); // the control's own event comes first
    }
}

TEST_F(Dialogs, ChoosersShowTheirFocusAndEnterPressesTheFocusedButton) {
    // Runs the same steps on either chooser through their common base class. Cancel must have the
    // focus on opening, because the first picture is taken as its focused look.
    const auto check = [](PictureChooser& chooser, QToolButton* cancel, QToolButton* other) {
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        ASSERT_EQ(chooser.focusWidget(), cancel);
        // Cancel, focused on opening, looks otherwise than when another button has the focus.
        const QImage focused = cancel->grab().toImage();
        other->setFocus();
        // Only the focus has moved between the two pictures, so a difference shows that the button
        // draws its focus.
        EXPECT_NE(cancel->grab().toImage(), focused);
        // Enter presses the focused button.
        QTest::keyClick(other, Qt::Key_Return);
        EXPECT_FALSE(chooser.isVisible());
        // The button's Index property holds its code, which the dialog must return.
        EXPECT_EQ(chooser.result(), other->property("Index").toInt());
    };
    {
        frmSelType chooser;
        check(chooser, chooser.cmdCancel, chooser.cmdSeltype[3]);
    }
    {
        frmRightMenu menu;
        check(menu, menu.cmdCancel, menu.cmdResult[ActionStack]);
    }
    frmSelType chooser;
    chooser.show();
    // The keypad's Enter is a key code of its own, Key_Enter and not Key_Return, so it is tried
    // separately. Pressed on Cancel it gives 99.
    QTest::keyClick(chooser.cmdCancel, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), 99);
}
