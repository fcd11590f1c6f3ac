// The Run, Tool, View and Help menus of the real main window: every item wired, the
// programs they start with their exact arguments, the windows they open (each modal one
// answered by the test once it is up), and the stack window the main window keeps.
#include "common/apppath.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/menucommands.h"
#include "lmv/main/program.h"
#include "lmv/main/selection.h"
#include "lmv/main/windowlinks.h"
#include "lmv/services/regeditlib.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/frmAbout.h"
#include "lmv/windows/frmExec.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/frmGraphicFormat.h"
#include "lmv/windows/frmOption.h"
#include "lmv/windows/frmStack.h"
#include "platform/ui/twips.h"
#include "tests/support/keyfiledesktop.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace test = lmv::test;
namespace ui = lmv::ui;
using lmv::Cmd;
using lmv::DataFilePath;
using lmv::IniData;

namespace {

// Fixture around a real main window. SetUp() leaves a sample folder and the INI text in ini. A
// test may change that text, then calls load(), and only after that may it use w, list() or the
// helpers built on them. Commands that open a modal window need whenModal() called before they are
// triggered.
class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty endProgram lets a test run the exit command and still look at the settings and
        // the INI file afterwards.
        test::installTestSeams([](lmv::Seams& s) { s.endProgram = [] {}; });
        QFile::remove(DataFilePath(QStringLiteral("LMV.INI")));
        // These three records outlive a single test, and the tests check exact counts and indexes
        // in them, so each test has to start with them empty.
        test::boxes().clear();
        test::openedUrls().clear();
        test::startedPrograms().clear();
        root = test::makeDir(QStringLiteral("menus"));
        // The 40 by 30 size is checked again on the wallpaper, the toolbar bitmap and the
        // converted files, which shows that they hold the whole picture at its own size.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const char* name : {"a.png", "b.png", "c.png"})
            ASSERT_TRUE(picture.save(root + u'/' + QLatin1String(name)));
        test::writeFile(root + QStringLiteral("/note.txt"), "text");
        // Kept as text rather than written here, so that a test can append settings or replace the
        // lot before load() puts it on disk.
        ini = "CurrentDirectory=" + root.toUtf8() + "/\r\n";
    }

    // The INI file has to be written before Form_Load() runs, since the window takes its folder
    // and view settings from it.
    void load() {
        test::writeFile(DataFilePath(QStringLiteral("LMV.INI")), ini);
        w = std::make_unique<lmv::frmMain>(QString());
        ASSERT_TRUE(w->Form_Load());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    lmv::FileListView* list() const { return w->fileList()->lvwFileName; }
    // Positions count from 1, and 0 means that the name is not listed. The same 0 given to
    // setSelectedPosition() clears the selection.
    int position(const QString& text) const {
        for (int n = 1; n <= list()->ListCount(); ++n)
            if (list()->ListItemText(n) == text)
                return n;
        return 0;
    }
    // Chooses the entry as a click does: selected and previewed.
    void select(const QString& text) {
        // The row in the list and the file the commands work on are set by two calls; deselect()
        // takes both back in the same way.
        list()->setSelectedPosition(position(text));
        w->selection().FileSelect(text);
    }
    void deselect() {
        list()->setSelectedPosition(0);
        w->selection().FileCommandDisable();
    }
    // Marks the entry's check box without going through select(), so a test can have one entry
    // selected and others checked.
    void check(const QString& text) { list()->setListItemChecked(position(text), true); }
    QString at(const QString& name) const { return root + u'/' + name; }

    // Runs action on the next modal window once it is up, then closes it (unless the action
    // did); the window's type name is written down.
    void whenModal(std::function<void(QWidget*)> action = {}) {
        // The timer fires in the event loop of the modal window, while the trigger() or click()
        // that opened it is still waiting. So this is called first, once per window; for a window
        // opened from another one, it is called again inside the outer action.
        QTimer::singleShot(0, [this, action = std::move(action)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            // Noted before the action runs, so a window opened from within the action comes after
            // its opener in modalSeen.
            modalSeen << QString::fromLatin1(modal->metaObject()->className());
            // The default action is an empty std::function, and calling one of those throws.
            if (action)
                action(modal);
            // A window left open would keep its modal loop running, and the command under test
            // would not return.
            if (modal->isVisible())
                modal->close();
        });
    }

    QString root;
    QByteArray ini;
    std::unique_ptr<lmv::frmMain> w;
    // Grows over the whole test and is not cleared between commands, so the sizes the tests
    // compare are running totals.
    QStringList modalSeen;
};

} // namespace

TEST_F(Menus, EveryItemOfTheseMenusHasItsCommand) {
    load();
    int items = 0;
    // A std::function rather than auto, because the lambda calls itself for submenus.
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // An entry that opens a submenu is not counted and needs no command of its own; the
            // items inside it are.
            if (a->menu()) {
                walk(a->menu());
                continue;
            }
            ++items;
            EXPECT_TRUE(w->commands().isWired(a)) << a->text().toStdString();
        }
    };
    for (const char* name : {"mnuRun", "mnuTool", "mnuView", "mnuHelp"}) {
        QMenu* menu = w->commands().menu(QLatin1String(name));
        ASSERT_TRUE(menu) << name;
        walk(menu);
    }
    // The terms follow the order of the menu names above, 28 items in all, submenus included. The
    // sum also keeps the test from passing on menus that are empty, and it has to change when an
    // item is added or removed.
    EXPECT_EQ(items, 10 + 5 + 9 + 4);

    // The wallpaper items head the Run menu; the Help menu's items in their order.
    const auto texts = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                out << a->text();
        return out;
    };
    EXPECT_EQ(texts(w->commands().menu(QStringLiteral("mnuRun"))).mid(0, 3),
              QStringList({QStringLiteral("壁紙変更(&W)"), QStringLiteral("IE Toolbar背景変更(&I)"),
                           QStringLiteral("IE Toolbar背景削除(&D)")}));
    EXPECT_EQ(
        texts(w->commands().menu(QStringLiteral("mnuHelp"))),
        QStringList({QStringLiteral("ユーザーズガイドの表示(&G)"),
                     QStringLiteral("作者ホームページの表示(&H)"),
                     QStringLiteral("寄付について(&D)"), QStringLiteral("バージョン情報(&A)")}));
    EXPECT_EQ(texts(w->commands().menu(QStringLiteral("mnuTool"))).last(),
              QStringLiteral("オプション(&O)..."));
}

TEST_F(Menus, TheFileManagerGetsTheFolderAsItsOneArgument) {
    load();
    IniData().FileKanriAp = QStringLiteral("/opt/file manager/filer");
    // Blanks, quotes, a newline and shell characters would be split or interpreted if the folder
    // went through a command line. Each name has to arrive unchanged.
    const QStringList names{QStringLiteral("with  blanks"), QStringLiteral("it's \"quoted\""),
                            QStringLiteral("$(touch pwned)"), QStringLiteral("new\nline"),
                            QStringLiteral("a;b & c | `id`")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = at(name) + u'/';
        ASSERT_TRUE(QDir().mkpath(folder));
        IniData().CurrentDirectory = folder;
        test::startedPrograms().clear();
        w->action(Cmd::ToolFiler)->trigger();
        // The outer list holds the programs started, the inner one a program followed by its
        // arguments: one start, with the whole folder path as a single argument.
        const QList<QStringList> expected{{QStringLiteral("/opt/file manager/filer"), folder}};
        EXPECT_EQ(test::startedPrograms(), expected);
    }
    EXPECT_TRUE(test::boxes().shown().empty());

    // Without a program set: the message, nothing started.
    IniData().FileKanriAp.clear();
    test::startedPrograms().clear();
    w->action(Cmd::ToolFiler)->trigger();
    EXPECT_TRUE(test::startedPrograms().empty());
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("ファイル管理ソフトが設定されていません"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
}

TEST_F(Menus, TheExternalCommandNotesTheChecksAndOpensTheLauncherOnTheSelectedEntry) {
    load();
    select(QStringLiteral("b.png"));
    QString shownName;
    // If another kind of window comes up, shownName stays empty and the comparison after the
    // command fails.
    const auto readName = [&](QWidget* modal) {
        if (auto* launcher = qobject_cast<lmv::frmExec*>(modal)) {
            shownName = launcher->lblFileName->text();
            launcher->cmdCancel->click();
        }
    };
    whenModal(readName);
    w->action(Cmd::RunExec)->trigger();
    EXPECT_EQ(modalSeen, QStringList{QStringLiteral("lmv::frmExec")});
    EXPECT_EQ(shownName, QStringLiteral("b.png"));
    EXPECT_TRUE(test::boxes().shown().empty());

    // With checked entries the note comes first; the launcher still takes the selected one.
    check(QStringLiteral("a.png"));
    // Cleared so that the b.png of the first run cannot satisfy the second check.
    shownName.clear();
    whenModal(readName);
    w->action(Cmd::RunExec)->trigger();
    EXPECT_EQ(modalSeen.size(), 2);
    EXPECT_EQ(shownName, QStringLiteral("b.png"));
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("外部コマンド起動は選択中のファイル(b.png)に対してのみ有効です。\r"
                             "チェックボックスのマークは無視されます。"));
    EXPECT_EQ(test::boxes().shown()[0].title, QStringLiteral("ご注意"));

    // Nothing selected: nothing happens.
    deselect();
    // No whenModal() here: with no window opening, its timer would find no modal widget and fail
    // the test.
    w->action(Cmd::RunExec)->trigger();
    EXPECT_EQ(modalSeen.size(), 2);
}

TEST_F(Menus, AddToStackTakesTheCheckedEntriesOrElseTheSelectedOne) {
    // These values differ from the ones set before the exit below, so the saved numbers can only
    // come from the moved window.
    ini += "StackTop=600\r\nStackLeft=900\r\nStackHeight=3500\r\nStackWidth=6500\r\n";
    load();
    // Loaded hidden at start-up.
    lmv::frmStack* stack = w->links().stack().Form();
    ASSERT_TRUE(stack);
    EXPECT_FALSE(stack->isVisible());

    select(QStringLiteral("b.png"));
    w->action(Cmd::RunStack)->trigger();
    EXPECT_TRUE(stack->isVisible());
    EXPECT_EQ(stack->Entries(), QStringList{at(QStringLiteral("b.png"))});
    // Checked out of list order on purpose. The stack already holds b.png, and the checked a.png,
    // c.png and note.txt are appended in the order of the list, not in the order of checking.
    for (const char* name : {"c.png", "note.txt", "a.png"})
        check(QLatin1String(name));
    w->action(Cmd::RunStack)->trigger();
    // In list order, the one listed already not again.
    EXPECT_EQ(stack->Entries(),
              QStringList({at(QStringLiteral("b.png")), at(QStringLiteral("a.png")),
                           at(QStringLiteral("c.png")), at(QStringLiteral("note.txt"))}));
    EXPECT_EQ(stack->filecount->text(), QStringLiteral(" 4 Files"));

    // The main window's own entry point adds the same way.
    w->links().StackAdd(root + QStringLiteral("/elsewhere.jpg"));
    // Four entries and one more. No file elsewhere.jpg was made, so adding a path does not depend
    // on the file being there.
    EXPECT_EQ(stack->Entries().size(), 5);

    // The exit stores the stack window's place and size with the settings.
    stack->setTop(1200);
    stack->setLeft(1500);
    stack->setWidth(6900); // whole pixels
    // The exit unloads the stack window, so the stack pointer must not be used after this line.
    w->mnuFileExit_Click();
    EXPECT_EQ(w->links().stack().Form(), nullptr);
    EXPECT_EQ(IniData().StackTop, 1200);
    EXPECT_EQ(IniData().StackLeft, 1500);
    EXPECT_EQ(IniData().StackWidth, 6900);
    const QByteArray saved = test::readFile(DataFilePath(QStringLiteral("LMV.INI")));
    EXPECT_TRUE(saved.contains("StackTop= 1200 \r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("StackWidth= 6900 \r\n"));
}

TEST_F(Menus, ArrangePutsTheStackWindowUnderTheMainWindow) {
    load();
    w->links().stack().Unload(); // as after its close box: the command loads it again
    w->action(Cmd::ViewArrange)->trigger();
    lmv::frmStack* stack = w->links().stack().Form();
    ASSERT_TRUE(stack);
    EXPECT_TRUE(stack->isVisible());
    const QRect main = w->frameGeometry();
    // Top plus height, because QRect::bottom() is one less: with top 100 and height 600 the stack
    // window belongs at 700, while bottom() gives 699.
    EXPECT_EQ(stack->Top(), ui::pixelsToTwipsY(main.top() + main.height()));
    EXPECT_EQ(stack->Left(), ui::pixelsToTwipsX(main.left()));
    // The width is that of the window without its frame, whereas the position above comes from the
    // frame.
    EXPECT_EQ(stack->Width(), ui::pixelsToTwipsX(w->width()));
    EXPECT_TRUE(stack->Entries().isEmpty());
}

TEST_F(Menus, TheConversionToolTakesItsTargetFromTheList) {
    load();
    const struct {
        const char* selected; // nullptr: none
        const char* checked;  // nullptr: none
        int mode;
    } cases[] = {
        {"a.png", nullptr, 1},
        {"note.txt", nullptr, 0},
        {nullptr, nullptr, 0},
        {"note.txt", "c.png", 2}, // any checked entry, whatever is selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The window is kept from case to case, so marks left by an earlier one would decide the
        // target of the next.
        for (int n = 1; n <= list()->ListCount(); ++n)
            list()->setListItemChecked(n, false);
        if (c.selected)
            select(QLatin1String(c.selected));
        else
            deselect();
        if (c.checked)
            check(QLatin1String(c.checked));
        // No case expects -1, so a tool that did not open fails the comparison.
        int modeSeen = -1;
        whenModal([&](QWidget* modal) {
            if (auto* tool = qobject_cast<lmv::frmGraphicFormat*>(modal))
                modeSeen = static_cast<int>(tool->target());
        });
        w->action(Cmd::ToolGraphic)->trigger();
        EXPECT_EQ(modeSeen, c.mode);
    }
    EXPECT_EQ(modalSeen, QStringList(4, QStringLiteral("lmv::frmGraphicFormat")));
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(Menus, TheOptionsDialogIsFollowedByARepaintAndItsEditorRefreshesTheList) {
    load();
    // Written after load(), so the list does not have it until something refreshes it. Its content
    // is no real picture, yet it is listed by its name.
    test::writeFile(at(QStringLiteral("late.png")), "x");
    ASSERT_EQ(position(QStringLiteral("late.png")), 0);
    whenModal([&](QWidget* modal) {
        auto* options = qobject_cast<lmv::frmOption*>(modal);
        ASSERT_TRUE(options);
        // The file-type editor's OK refreshes the main window's list.
        whenModal([](QWidget* editor) {
            if (auto* e = qobject_cast<lmv::frmFileTypeEdit*>(editor))
                e->cmdOk->click();
        });
        options->cmdFileTypeEdit->click();
        // A setting changed while the dialog is open shows once it has closed.
        IniData().SBDispMode = false;
        // Closed with Cancel, so the repaint checked below does not depend on the dialog's OK.
        options->cmdCancel->click();
    });
    w->action(Cmd::ToolOption)->trigger();
    EXPECT_EQ(modalSeen, QStringList({QStringLiteral("lmv::frmOption"),
                                      QStringLiteral("lmv::frmFileTypeEdit")}));
    EXPECT_NE(position(QStringLiteral("late.png")), 0);
    EXPECT_FALSE(w->stbMain->isVisible());
    EXPECT_FALSE(w->action(Cmd::ViewStatusbar)->isChecked());
}

TEST_F(Menus, HelpOpensTheGuideThePagesAndTheVersionBox) {
    load();
    const QString guide = lmv::AppPath() + QStringLiteral("/guide.pdf");
    // The guide lies in the program's folder, not in the test's own, so one left from before would
    // hide the missing-file message; it is removed again at the end.
    QFile::remove(guide);
    w->action(Cmd::HelpDoc)->trigger();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("ドキュメントファイルが見つかりません"));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
    EXPECT_TRUE(test::openedUrls().empty());

    test::writeFile(guide, "%PDF-1.4");
    w->action(Cmd::HelpDoc)->trigger();
    w->action(Cmd::HelpHomepage)->trigger();
    w->action(Cmd::HelpDonation)->trigger();
    EXPECT_EQ(test::openedUrls(),
              QList<QUrl>({QUrl::fromLocalFile(guide),
                           QUrl(QString::fromLatin1(lmv::MenuCommands::HomePageAddress)),
                           QUrl(QString::fromLatin1(lmv::MenuCommands::DonationAddress))}));
    // The first box is the missing guide's and the second the donation note; opening the guide and
    // the home page added none.
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    EXPECT_EQ(test::boxes().shown()[1].prompt,
              QStringLiteral("本ソフトはフリーウェアですのでご自由にお使いいただけます。\r\n"
                             "開発にご支援いただける場合には次に表示されるリンクからオンライン"
                             "ショッピング等をお願いします。"));
    EXPECT_EQ(test::boxes().shown()[1].style, ui::vbOKOnly);
    for (const QUrl& url : test::openedUrls())
        EXPECT_TRUE(url.isLocalFile() || url.host().endsWith(QStringLiteral(".example.org")));

    QString version;
    whenModal([&](QWidget* modal) {
        if (auto* about = qobject_cast<lmv::frmAbout*>(modal))
            version = about->lblVersion->text();
    });
    w->action(Cmd::HelpAbout)->trigger();
    EXPECT_EQ(modalSeen, QStringList{QStringLiteral("lmv::frmAbout")});
    EXPECT_TRUE(version.startsWith(QStringLiteral("Version ")));
    QFile::remove(guide);
}

TEST_F(Menus, WallpaperAndToolbarBackgroundFromTheSelectedImage) {
    load();
    test::KeyfileDesktop desk;
    select(QStringLiteral("c.png"));
    w->action(Cmd::RunWallPaperChange)->trigger();
    const QString wall = lmv::AppPath() + QStringLiteral("/$$WALL$$.BMP");
    EXPECT_EQ(QImage(wall).size(), QSize(40, 30));
    EXPECT_EQ(desk.storedValue(QStringLiteral("picture-uri")),
              QStringLiteral("'file://") + wall + u'\'');
    EXPECT_TRUE(test::boxes().shown().empty());

    w->action(Cmd::RunIetoolbarChange)->trigger();
    const QString toolbar = lmv::AppPath() + QStringLiteral("/$$IETOOL.BMP");
    EXPECT_EQ(QImage(toolbar).size(), QSize(40, 30));
    const QString key = QStringLiteral("Software\\Microsoft\\Internet Explorer\\Toolbar");
    EXPECT_EQ(lmv::RegStringRead(lmv::HKEY_CURRENT_USER, key, QStringLiteral("BackBitmap")),
              toolbar);
    w->action(Cmd::RunIetoolbarDelete)->trigger();
    EXPECT_TRUE(
        lmv::RegStringRead(lmv::HKEY_CURRENT_USER, key, QStringLiteral("BackBitmap")).isEmpty());
    // The wallpaper change showed none, as checked above, so these two come from setting and
    // deleting the toolbar background.
    EXPECT_EQ(test::boxes().shown().size(), 2u); // one information box each

    // No selected entry: the two commands on it do nothing.
    QFile::remove(wall);
    deselect();
    w->action(Cmd::RunWallPaperChange)->trigger();
    EXPECT_FALSE(QFile::exists(wall));
}

TEST_F(Menus, ViewModesOutsideTheirRangeFallBackToTheDefaults) {
    const struct {
        const char* list;
        const char* click;
        int listMode;
        int clickMode;
    } cases[] = {
        {"7", "-2", 3, 0}, {"-1", "3", 3, 0}, {"1", "2", 1, 2}, // in range: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Assigned, not appended, so that the modes of the case before do not stay in the text.
        ini = "CurrentDirectory=" + root.toUtf8() + "/\r\nListViewMode=" + c.list +
              "\r\nSingleClickMode=" + c.click + "\r\n";
        load();
        EXPECT_EQ(IniData().ListViewMode, c.listMode);
        EXPECT_EQ(IniData().SingleClickMode, c.clickMode);
        EXPECT_EQ(list()->View(), c.listMode);
        EXPECT_TRUE(w->action(lmv::listViewModeCommand(c.listMode))->isChecked());
        EXPECT_TRUE(w->action(lmv::clickModeCommand(c.clickMode))->isChecked());
        // load() builds the new window before the pointer lets go of the old one; without this
        // reset two main windows would exist at once.
        w.reset();
    }
}

TEST_F(Menus, TheConversionToolConvertsTheCheckedEntriesIntoTheChosenFolder) {
    load();
    const QString out = test::makeDir(QStringLiteral("converted")) + u'/';
    IniData().OutFormat = QStringLiteral("JPEG");
    for (const char* name : {"a.png", "note.txt", "c.png"})
        check(QLatin1String(name));
    // Two levels of waiting: the outer action runs in the tool's modal loop, and the chooser's is
    // set up there just before the click that opens it.
    whenModal([&](QWidget* modal) {
        auto* tool = qobject_cast<lmv::frmGraphicFormat*>(modal);
        ASSERT_TRUE(tool);
        // The output folder through the destination chooser.
        whenModal([&](QWidget* chooser) {
            auto* dest = dynamic_cast<lmv::frmDestDirSelect*>(chooser);
            ASSERT_TRUE(dest);
            dest->cboDestDir->setEditText(out);
            dest->cmdOk->click();
        });
        tool->cmdOutdirectoryChange->click();
        EXPECT_EQ(tool->lblOutDirectory->text(), out);
        tool->cmdFormatChange->click();
        // Read straight after the click, so the conversion has to be finished by the time the
        // button's handler returns.
        EXPECT_EQ(tool->statusText(), QStringLiteral("変換出力が完了しました"));
    });
    w->action(Cmd::ToolGraphic)->trigger();
    ASSERT_EQ(modalSeen.size(), 2); // the tool, then the chooser over it
    EXPECT_EQ(modalSeen[0], QStringLiteral("lmv::frmGraphicFormat"));
    // The checked note.txt is passed over, and b.png was not checked. The extension is replaced,
    // so a.png becomes a.JPG.
    EXPECT_EQ(QDir(out).entryList(QDir::Files),
              QStringList({QStringLiteral("a.JPG"), QStringLiteral("c.JPG")}));
    EXPECT_EQ(QImage(out + QStringLiteral("a.JPG")).size(), QSize(40, 30));
}
