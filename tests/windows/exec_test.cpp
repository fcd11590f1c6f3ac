// The command launcher: its list of ten commands, drops, and how it starts a program.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmExec.h"
#include "tests/support/testenv.h"
#include "tests/windows/filedrops.h"
#include "tests/windows/scripteddialog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Fixture for the launcher's tests. A test fills IniData().ExecuteList, calls open() and works the
// launcher through its own buttons, list and drops. Message boxes are answered and recorded by
// test::boxes(), the program chooser by dialogs, so nothing waits for a user. The launcher reads
// the ten slots when it is built and writes its list back when it closes, by Cancel too, so the
// slots have to be set before open() and checked after the close.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        iniDataInit({QStringLiteral("Noto Sans CJK JP"), 9.0f});
        // Ends in a slash, because the tests and the launcher's target path put the file name
        // straight behind it.
        folder = test::makeDir(QStringLiteral("target")) + u'/';
        IniData().CurrentDirectory = folder;
        Session().setFullPathListMode(false);
        test::boxes().clear();
    }
    // The session and the process's working directory outlive the test, so both are put back for
    // the next one.
    void TearDown() override {
        Session().setFullPathListMode(false);
        QDir::setCurrent(test::root());
    }

    // Writes all ten slots, so nothing from before is left: setCommands(3) gives /opt/cmd0 to
    // /opt/cmd2 and seven empty slots. count runs from 0 to 10.
    static void setCommands(int count) {
        for (int i = 0; i < 10; ++i)
            IniData().ExecuteList[size_t(i)] = i < count ? QStringLiteral("/opt/cmd%1").arg(i) : "";
    }
    // The launcher on a list entry's text.
    frmExec& open(const QString& fileName = QStringLiteral("photo.jpg")) {
        launcher = std::make_unique<frmExec>(fileName);
        return *launcher;
    }
    // The rows from top to bottom; needs an open() before it.
    QStringList listed() const {
        QStringList texts;
        for (int i = 0; i < launcher->List1->count(); ++i)
            texts << launcher->List1->item(i)->text();
        return texts;
    }
    // Drops the files on the list as the desktop would.
    void drop(const QStringList& paths) {
        EXPECT_TRUE(test::dropFiles(launcher->List1->viewport(), paths));
    }
    void select(int row) {
        launcher->List1->setCurrentRow(row);
        // Qt keeps the current row and the selection apart, and in some selection modes
        // setCurrentRow alone selects nothing. The row must exist, since item() gives null past
        // the end.
        launcher->List1->item(row)->setSelected(true);
    }

    // Null until open(); a second open() puts a new launcher in place of the old one.
    std::unique_ptr<frmExec> launcher;
    // Stands in for the program chooser during the test: programs holds its answers in order, an
    // empty one meaning cancelled, and asked records each request.
    test::ScriptedDialogScope dialogs;
    QString folder;
};

// A copy of the argument recorder under a path with a blank, and the file it writes.
struct Recorder {
    QString program;
    QString record;
};

// Both the folder and the file name hold a blank, so a launcher that split its command at blanks
// could not start this program.
Recorder recorder() {
    const QString dir = test::makeDir(QStringLiteral("my tools"));
    Recorder r{dir + QStringLiteral("/rec corder"), dir + QStringLiteral("/argv.bin")};
    QFile::copy(QStringLiteral(LMV_ARGV_RECORDER), r.program);
    QFile::setPermissions(r.program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The launcher starts the recorder, not the test, so the path of the record reaches it through
    // the environment and must be set before the click.
    qputenv("LMV_ARGV_RECORD", QFile::encodeName(r.record));
    return r;
}

// The arguments the recorder was started with, once it has written them.
QStringList recordedArgs(const QString& record) {
    QDeadlineTimer deadline(30000);
    // The started program runs on its own and its file appears some time after the click. Looks
    // every 20 ms, for 30 seconds at most, and lets events run meanwhile.
    while (!QFileInfo::exists(record) && !deadline.hasExpired())
        QTest::qWait(20);
    QStringList args;
    QByteArray bytes = test::readFile(record);
    // A zero byte ends each argument, as it is the one byte an argument cannot hold. Blanks and
    // line breaks thus come through whole: "a b", zero, "c", zero gives "a b" and "c".
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\0');
        args << QString::fromUtf8(bytes.left(end));
        bytes.remove(0, end + 1);
    }
    return args;
}

} // namespace

// Slot 1 stays empty, so the list ends after /opt/a and the command in slot 2 is not shown.
TEST_F(Launcher, LoadShowsTheTargetAndTheCommandsUpToTheFirstEmptySlot) {
    IniData().ExecuteList[0] = QStringLiteral("/opt/a");
    IniData().ExecuteList[2] = QStringLiteral("/opt/c");
    open();
    EXPECT_EQ(launcher->windowTitle(), QStringLiteral("外部コマンド起動"));
    EXPECT_EQ(launcher->lblFileName->text(), QStringLiteral("photo.jpg"));
    EXPECT_EQ(launcher->targetPath(), folder + QStringLiteral("photo.jpg"));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("/opt/a")});
    // Cancel writes the shown list back as well: only /opt/a was in it, so /opt/c is gone from
    // slot 2 afterwards.
    launcher->cmdCancel->click();
    EXPECT_EQ(IniData().ExecuteList[0], QStringLiteral("/opt/a"));
    for (size_t i = 1; i < 10; ++i)
        EXPECT_TRUE(IniData().ExecuteList[i].isEmpty()) << i;
}

// In full-path mode the entry's text is a whole path already, and the current directory must not
// be put before it.
TEST_F(Launcher, SearchResultsGiveTheEntrysOwnPath) {
    Session().setFullPathListMode(true);
    open(QStringLiteral("/elsewhere/sub/photo.jpg"));
    EXPECT_EQ(launcher->targetPath(), QStringLiteral("/elsewhere/sub/photo.jpg"));
}

TEST_F(Launcher, TenCommandsTakeNoMore) {
    setCommands(10);
    open();
    launcher->cmdAppend->click();
    EXPECT_TRUE(dialogs->asked.empty()); // no dialog opens
    // The drag is still accepted, as drop() checks, but with ten rows nothing is added.
    drop({QStringLiteral("/opt/x"), QStringLiteral("/opt/y")});
    EXPECT_EQ(listed().size(), 10);
}

TEST_F(Launcher, AddingAskedForAProgram) {
    setCommands(2);
    open();
    // One answer for each click: the first adds no row, the second adds the program below the two
    // commands.
    dialogs->programs = {QString(), QStringLiteral("/usr/bin/tool")};
    launcher->cmdAppend->click(); // cancelled
    launcher->cmdAppend->click();
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].title, QStringLiteral("リストに追加するコマンドファイル名"));
    EXPECT_EQ(listed(), QStringList({"/opt/cmd0", "/opt/cmd1", "/usr/bin/tool"}));
}

TEST_F(Launcher, ThreeDroppedOnEightAddTheFirstTwo) {
    setCommands(8);
    open();
    // Eight rows leave two free slots, filled in the order of the drop; /opt/p3 is left out
    // without a message.
    drop({QStringLiteral("/opt/p1"), QStringLiteral("/opt/p2"), QStringLiteral("/opt/p3")});
    EXPECT_EQ(listed().mid(8), QStringList({"/opt/p1", "/opt/p2"}));
    launcher->cmdCancel->click(); // kept even after Cancel
    EXPECT_EQ(IniData().ExecuteList[9], QStringLiteral("/opt/p2"));
}

TEST_F(Launcher, OnlyAListOfFilesCanBeDropped) {
    open();
    QMimeData text;
    text.setText(QStringLiteral("/opt/p1"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(launcher->List1->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // A desktop would send no drop after a refused drag. It is sent here all the same, to show
    // that the drop itself also takes nothing but files.
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(launcher->List1->viewport(), &dropped);
    EXPECT_EQ(launcher->List1->count(), 0);
}

TEST_F(Launcher, DeletingAsksWithNoAsTheDefault) {
    setCommands(3);
    open();
    launcher->cmdDelete->click(); // nothing selected: nothing asked
    EXPECT_TRUE(test::boxes().shown().empty());
    select(1);
    // The answer has to be set before the click, because the box returns at once.
    test::boxes().answer(ui::vbNo);
    launcher->cmdDelete->click();
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt,
              QStringLiteral("/opt/cmd1をリストより削除してよろしいですか？"));
    // The second of the Yes and No buttons is No, so a hasty Enter deletes nothing.
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_EQ(test::boxes().shown()[0].title, QStringLiteral("削除確認"));
    EXPECT_EQ(listed().size(), 3);
    test::boxes().answer(ui::vbYes);
    // Row 1 is still selected after the No, so the same click asks about the same command again.
    launcher->cmdDelete->click();
    EXPECT_EQ(listed(), QStringList({"/opt/cmd0", "/opt/cmd2"}));
}

TEST_F(Launcher, RunningWithoutASelectionDoesNothing) {
    setCommands(2);
    open();
    bool closed = false;
    // The launcher is never shown here, so isVisible() could not tell whether it closed; the
    // finished signal can.
    QObject::connect(launcher.get(), &QDialog::finished, [&] { closed = true; });
    launcher->List1->clearSelection();
    launcher->cmdOk->click();
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_FALSE(closed);
}

TEST_F(Launcher, TheProgramGetsTheTargetAsItsOneArgument) {
    const Recorder r = recorder();
    // Names a shell would split, expand or run. The recorder must get each one unchanged, as a
    // single argument with the folder in front, which also keeps "-rf.jpg" from looking like an
    // option.
    const QStringList names = {
        QStringLiteral("a b.jpg"),
        QStringLiteral("it's \"quoted\".jpg"),
        QStringLiteral("$(touch pwned) `id`.jpg"),
        QStringLiteral("semi; rm -rf x & y | z.jpg"),
        QStringLiteral("new\nline.jpg"),
        QStringLiteral("-rf.jpg"),
        QStringLiteral("日本語 *?.jpg"),
    };
    for (const QString& name : names) {
        // Without this, recordedArgs() would find the record of the name before and return at once
        // with the old argument.
        QFile::remove(r.record);
        test::writeFile(folder + name, "x");
        IniData().ExecuteList[0] = r.program;
        open(name);
        select(0);
        launcher->cmdOk->click();
        EXPECT_EQ(recordedArgs(r.record), QStringList{folder + name}) << name.toStdString();
        EXPECT_TRUE(test::boxes().shown().empty());
        EXPECT_EQ(launcher->result(), QDialog::Accepted); // the launcher has closed
    }
    // Had a shell run the $(touch pwned) in the third name, the file would lie in the working
    // directory of the started program; both likely folders are looked at.
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("pwned")));
}

TEST_F(Launcher, ADoubleClickRunsTheCommand) {
    const Recorder r = recorder();
    IniData().ExecuteList[0] = r.program;
    open();
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    const QRect item = launcher->List1->visualItemRect(launcher->List1->item(0));
    // An item view takes a double click only on the item pressed before it, so the plain click
    // comes first. The rectangle is in the viewport's coordinates, hence the viewport as the
    // target.
    QTest::mouseClick(launcher->List1->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(launcher->List1->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(recordedArgs(r.record), QStringList{folder + QStringLiteral("photo.jpg")});
}

// Two ways to fail with an error text each: a path that does not exist, and a file that exists but
// is not executable. In both the launcher still closes as accepted.
TEST_F(Launcher, AProgramThatCannotStartGivesTheBoxAndTheLauncherCloses) {
    const QString notAProgram = folder + QStringLiteral("readme.txt");
    test::writeFile(notAProgram, "text");
    struct Case {
        QString program;
        int error;
    };
    const Case cases[] = {{test::root() + QStringLiteral("/no/such/program"), err::FileNotFound},
                          {notAProgram, err::InvalidCall}};
    for (const Case& c : cases) {
        // The boxes add up over the cases, and exactly one is expected for each.
        test::boxes().clear();
        IniData().ExecuteList[0] = c.program;
        open();
        select(0);
        launcher->cmdOk->click();
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(c.error));
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbExclamation);
        EXPECT_EQ(launcher->result(), QDialog::Accepted);
        EXPECT_EQ(IniData().ExecuteList[0], c.program); // the list is written back
    }
}

TEST_F(Launcher, ClosingSurvivesAVanishedCurrentFolder) {
    const QString gone = test::makeDir(QStringLiteral("gone")) + u'/';
    IniData().CurrentDirectory = gone;
    setCommands(1);
    open();
    QDir(gone).removeRecursively();
    // Read after the folder is removed and before the close, so that the comparison covers the
    // close alone.
    const QString before = QDir::currentPath();
    launcher->close();
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(IniData().ExecuteList[0], QStringLiteral("/opt/cmd0"));
}

TEST_F(Launcher, EnterRunsTheSelectedCommandUnlessAButtonHasTheFocus) {
    const Recorder r = recorder();
    IniData().ExecuteList[0] = r.program;
    IniData().ExecuteList[1] = QStringLiteral("/opt/other");
    open();
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    // Enter on the focused list-add button adds (the program chooser answers nothing).
    launcher->cmdAppend->setFocus();
    // Return must press the focused button and not run the command: one request to the chooser,
    // and the launcher stays open.
    QTest::keyClick(launcher->cmdAppend, Qt::Key_Return);
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_TRUE(launcher->isVisible());
    // Enter in the list runs the selected command.
    launcher->List1->setFocus();
    select(0);
    QTest::keyClick(launcher->List1, Qt::Key_Return);
    EXPECT_EQ(recordedArgs(r.record), QStringList{folder + QStringLiteral("photo.jpg")});
    EXPECT_FALSE(launcher->isVisible());
    EXPECT_EQ(launcher->result(), QDialog::Accepted);
}
