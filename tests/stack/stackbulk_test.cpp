// The bulk copy, move and delete of the stack window on the real file operations: what they
// do to the disk, to the list and its count, and which calls reach the main window.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmStack.h"
#include "lmv/windows/stacklist.h"
#include "lmv/windows/stackwindow.h"
#include "platform/ui/busy.h"
#include "tests/stack/stackfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>

using namespace lmv;
using Asked = shell::ScriptedShellUi::Asked;

namespace {

enum class Action { Copy, Move, Trash, ForGood };
enum class List { Empty, Cancelled, Three, MiddleMissing };

const char* const kDeleteQuestion = "スタックされたファイルを一括して削除します。";

class StackBulk : public test::StackTest {
protected:
    // The three stacked files a, b and c, from two folders; names unique to the case, so
    // that what went to the trash can be told apart.
    QString source(char letter, int n) const {
        return at(QStringLiteral("%1/%2-%3.jpg")
                      .arg(QLatin1String(letter == 'b' ? "src2" : "src1"))
                      .arg(QLatin1Char(letter))
                      .arg(n));
    }
    static QString trashed(const QString& path) {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/") +
               path.section(u'/', -1);
    }
    // The letters of a, b, c for which the test holds.
    static QString letters(const std::function<bool(char)>& test) {
        QString s;
        for (char c : {'a', 'b', 'c'})
            if (test(c))
                s += QLatin1Char(c);
        return s;
    }
};

} // namespace

TEST_F(StackBulk, EveryActionOnEveryKindOfList) {
    const struct {
        Action action;
        List list;
        const char* atSource; // stacked files still where they were
        const char* atDest;   // files in the destination folder
        const char* inTrash;
        const char* listed;      // entries left in the list
        const char* calls;       // calls into the main window
        const char* shellErrors; // entries the file operations reported as failed
        bool stopped;            // the error box of a failed deletion for good was shown
    } cases[] = {
        {Action::Copy, List::Empty, "", "", "", "", "", "", false},
        {Action::Copy, List::Cancelled, "abc", "", "", "abc", "DestDirSelect", "", false},
        {Action::Copy, List::Three, "abc", "abc", "", "",
         "DestDirSelect PlayStop show:2 value:0 value:1 value:2 hide", "", false},
        {Action::Copy, List::MiddleMissing, "ac", "ac", "", "b",
         "DestDirSelect PlayStop show:2 value:0 value:1 value:2 hide", "b", false},
        {Action::Move, List::Empty, "", "", "", "", "", "", false},
        {Action::Move, List::Cancelled, "abc", "", "", "abc", "DestDirSelect", "", false},
        {Action::Move, List::Three, "", "abc", "", "",
         "DestDirSelect PlayStop show:2 value:0 value:1 value:2 hide ApInit", "", false},
        {Action::Move, List::MiddleMissing, "", "ac", "", "b",
         "DestDirSelect PlayStop show:2 value:0 value:1 value:2 hide ApInit", "b", false},
        {Action::Trash, List::Empty, "", "", "", "", "", "", false},
        {Action::Trash, List::Cancelled, "abc", "", "", "abc", "", "", false},
        {Action::Trash, List::Three, "", "", "abc", "",
         "PlayStop show:2 value:0 value:1 value:2 hide ApInit", "", false},
        {Action::Trash, List::MiddleMissing, "", "", "ac", "b",
         "PlayStop show:2 value:0 value:1 value:2 hide ApInit", "b", false},
        {Action::ForGood, List::Empty, "", "", "", "", "", "", false},
        {Action::ForGood, List::Cancelled, "abc", "", "", "abc", "", "", false},
        {Action::ForGood, List::Three, "", "", "", "",
         "PlayStop show:2 value:0 value:1 value:2 hide ApInit", "", false},
        // The deletion stops at the missing file: a is gone and leaves the list, b and c
        // stay (c on the disk too); the main window lists its folder again for a.
        {Action::ForGood, List::MiddleMissing, "c", "", "", "bc",
         "PlayStop show:2 value:0 hide ApInit", "", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        SCOPED_TRACE(n);
        test::boxes().clear();
        test::shellUi().clear();
        host.calls.clear();
        const QString dest = test::makeDir(QStringLiteral("dest-%1").arg(n));
        host.dest = c.list == List::Cancelled ? std::nullopt : std::optional(dest + u'/');
        IniData().DustBoxMode = c.action == Action::Trash;

        StackWindow stack(host);
        frmStack& form = stack.Load();
        if (c.list != List::Empty) {
            for (char letter : {'a', 'b', 'c'}) {
                test::writeFile(source(letter, n), QByteArray(1, letter));
                stack.StackAdd(source(letter, n));
            }
        }
        if (c.list == List::MiddleMissing)
            QFile::remove(source('b', n));
        const bool deletes = c.action == Action::Trash || c.action == Action::ForGood;
        if (deletes && c.list != List::Empty)
            test::boxes().answer(c.list == List::Cancelled ? ui::vbCancel : ui::vbOK);

        form.Toolbar1_ButtonClick(c.action == Action::Copy   ? QStringLiteral("btnCopy")
                                  : c.action == Action::Move ? QStringLiteral("btnMove")
                                                             : QStringLiteral("btnDelete"));

        // The disk.
        EXPECT_EQ(letters([&](char l) { return QFile::exists(source(l, n)); }),
                  QLatin1String(c.atSource));
        EXPECT_EQ(letters([&](char l) {
                      return test::readFile(dest + u'/' + source(l, n).section(u'/', -1)) ==
                             QByteArray(1, l);
                  }),
                  QLatin1String(c.atDest));
        EXPECT_EQ(letters([&](char l) { return QFile::exists(trashed(source(l, n))); }),
                  QLatin1String(c.inTrash));
        // The list and its count.
        QStringList listed;
        for (const QChar l : QLatin1String(c.listed))
            listed << source(l.toLatin1(), n);
        EXPECT_EQ(form.Entries(), listed);
        EXPECT_EQ(form.filecount->text(), StackCountText(static_cast<int>(listed.size())));
        // The calls into the main window, and the pointers back to normal.
        EXPECT_EQ(host.calls.join(u' '), QLatin1String(c.calls));
        EXPECT_FALSE(ui::busyPointerShown());
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
        // What the file operations reported, and the boxes: the one question of a delete,
        // then the error box of a deletion for good that stopped.
        QString errors;
        for (const auto& asked : test::shellUi().asked()) {
            ASSERT_EQ(asked.kind, Asked::Error);
            errors += asked.path.section(u'/', -1).left(1);
        }
        EXPECT_EQ(errors, QLatin1String(c.shellErrors));
        const auto& shown = test::boxes().shown();
        size_t next = 0;
        if (deletes && c.list != List::Empty) {
            ASSERT_LT(next, shown.size());
            EXPECT_EQ(shown[next].prompt, QString::fromUtf8(kDeleteQuestion));
            EXPECT_EQ(shown[next].style, ui::vbOKCancel);
            EXPECT_EQ(shown[next].title, QStringLiteral("一括削除"));
            ++next;
        }
        if (c.stopped) {
            ASSERT_LT(next, shown.size());
            EXPECT_EQ(shown[next].prompt, errorText(err::FileNotFound) + u'\r' + source('b', n));
            EXPECT_EQ(shown[next].style, ui::vbOKOnly | ui::vbExclamation);
            ++next;
        }
        EXPECT_EQ(shown.size(), next);
    }
}

TEST_F(StackBulk, TwoFilesOfOneNameSentToOneFolderBringTheReplaceQuestion) {
    const struct {
        Action action;
        shell::ReplaceAnswer answer;
        const char* inDest; // the content of the one file in the destination
        bool secondListed;  // the second file stays in the list (and where it was)
    } cases[] = {
        {Action::Copy, shell::ReplaceAnswer::Yes, "second", false},
        {Action::Copy, shell::ReplaceAnswer::No, "first", true},
        {Action::Move, shell::ReplaceAnswer::Yes, "second", false},
        {Action::Move, shell::ReplaceAnswer::No, "first", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++n);
        test::shellUi().clear();
        const QString first = at(QStringLiteral("%1/one/same.jpg").arg(n));
        const QString second = at(QStringLiteral("%1/two/same.jpg").arg(n));
        test::writeFile(first, "first");
        test::writeFile(second, "second");
        const QString dest = test::makeDir(QStringLiteral("same-dest-%1").arg(n));
        host.dest = dest + u'/';
        test::shellUi().answerReplace(c.answer);

        StackWindow stack(host);
        stack.StackAdd(first);
        stack.StackAdd(second);
        stack.Form()->Toolbar1_ButtonClick(c.action == Action::Copy ? QStringLiteral("btnCopy")
                                                                    : QStringLiteral("btnMove"));

        ASSERT_EQ(test::shellUi().count(Asked::Replace), 1);
        EXPECT_EQ(test::shellUi().asked()[0].path, dest + QStringLiteral("/same.jpg"));
        EXPECT_EQ(test::readFile(dest + QStringLiteral("/same.jpg")), c.inDest);
        EXPECT_EQ(stack.Form()->Entries(), c.secondListed ? QStringList{second} : QStringList{});
        EXPECT_EQ(QFile::exists(second), c.action == Action::Copy || c.secondListed);
    }
}

TEST_F(StackBulk, APermanentDeleteThatStoppedIsFinishedByRunningItAgain) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        write(QLatin1String(name), "x");
    StackWindow stack(host);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        stack.StackAdd(at(QLatin1String(name)));
    // b cannot be deleted: a folder stands at its path.
    QFile::remove(at(QStringLiteral("b.jpg")));
    QDir().mkdir(at(QStringLiteral("b.jpg")));
    test::boxes().answer(ui::vbOK);
    stack.Form()->Toolbar1_ButtonClick(QStringLiteral("btnDelete"));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("a.jpg"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("c.jpg"))));
    EXPECT_EQ(stack.Form()->Entries(),
              (QStringList{at(QStringLiteral("b.jpg")), at(QStringLiteral("c.jpg"))}));
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    EXPECT_EQ(test::boxes().shown()[1].prompt,
              errorText(err::PathFileAccess) + u'\r' + at(QStringLiteral("b.jpg")));

    // The folder is cleared away and the same command runs again: it starts at b.
    QDir().rmdir(at(QStringLiteral("b.jpg")));
    write(QStringLiteral("b.jpg"), "x");
    test::boxes().clear();
    host.calls.clear();
    test::boxes().answer(ui::vbOK);
    stack.Form()->Toolbar1_ButtonClick(QStringLiteral("btnDelete"));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("b.jpg"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("c.jpg"))));
    EXPECT_TRUE(stack.Form()->Entries().isEmpty());
    EXPECT_EQ(test::boxes().shown().size(), 1u); // the question only
    EXPECT_EQ(host.calls.join(u' '), QStringLiteral("PlayStop show:1 value:0 value:1 hide ApInit"));
}

TEST_F(StackBulk, TheListStaysStillWhileAnActionYieldsButTakesAdditions) {
    for (const char* name : {"a.jpg", "b.jpg"})
        write(QLatin1String(name), "x");
    write(QStringLiteral("late.jpg"), "x");
    host.dest = test::makeDir(QStringLiteral("yield-dest")) + u'/';
    StackWindow stack(host);
    stack.StackAdd(at(QStringLiteral("a.jpg")));
    stack.StackAdd(at(QStringLiteral("b.jpg")));
    frmStack* form = stack.Form();
    bool once = false;
    test::shellUi().onUpdate([&] {
        if (std::exchange(once, true))
            return;
        // Clicks and a close while the copy yields are not taken; an addition is.
        form->Toolbar1_ButtonClick(QStringLiteral("btnClear"));
        form->close();
        stack.StackAdd(at(QStringLiteral("late.jpg")));
    });
    form->Toolbar1_ButtonClick(QStringLiteral("btnCopy"));
    ASSERT_TRUE(once);
    EXPECT_EQ(stack.Form(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Entries(), QStringList{at(QStringLiteral("late.jpg"))});
    EXPECT_EQ(form->filecount->text(), StackCountText(1));
    EXPECT_TRUE(QFile::exists(host.dest.value() + QStringLiteral("b.jpg")));
}

TEST_F(StackBulk, AnUnloadWhileAnActionYieldsEndsTheWindowAfterIt) {
    for (const char* name : {"a.jpg", "b.jpg"})
        write(QLatin1String(name), "x");
    host.dest = test::makeDir(QStringLiteral("unload-dest")) + u'/';
    IniData().StackWidth = 9000;
    StackWindow stack(host);
    stack.StackAdd(at(QStringLiteral("a.jpg")));
    stack.StackAdd(at(QStringLiteral("b.jpg")));
    QPointer<frmStack> form = stack.Form();
    const int width = form->Width();
    test::shellUi().onUpdate([&] {
        if (stack.Form()) {
            IniData().StackWidth = 0;
            stack.Unload(); // the exit path, entered while the copy yields
        }
    });
    form->Toolbar1_ButtonClick(QStringLiteral("btnCopy"));
    EXPECT_EQ(stack.Form(), nullptr);
    EXPECT_EQ(IniData().StackWidth, width);
    EXPECT_TRUE(QFile::exists(host.dest.value() + QStringLiteral("a.jpg")));
    EXPECT_TRUE(QFile::exists(host.dest.value() + QStringLiteral("b.jpg")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

TEST_F(StackBulk, AnEmptyEntryIsNothingToDoAndNoFailure) {
    const struct {
        const char* key;
        bool dustBox;
    } cases[] = {{"btnCopy", false}, {"btnMove", false}, {"btnDelete", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        write(QStringLiteral("a.jpg"), "a");
        test::boxes().clear();
        test::shellUi().clear();
        host.dest = test::makeDir(QStringLiteral("empty-dest-") + QLatin1String(c.key)) + u'/';
        IniData().DustBoxMode = c.dustBox;
        StackWindow stack(host);
        stack.StackAdd(QString());
        stack.StackAdd(at(QStringLiteral("a.jpg")));
        if (c.dustBox)
            test::boxes().answer(ui::vbOK); // the delete's question
        stack.Form()->Toolbar1_ButtonClick(QLatin1String(c.key));
        // Both entries are done: the list is empty, and nothing was reported as failed.
        EXPECT_TRUE(stack.Form()->Entries().isEmpty());
        EXPECT_TRUE(test::shellUi().asked().empty());
    }
}
