// Delete: the trash, the questions, exact paths, links removed as links, and the folders
// that are never removed.
#include "platform/shell/shelltext.h"
#include "tests/shell/shellfixture.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <sys/stat.h>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {

class DeleteTest : public test::ShellTest {
protected:
    // The path an item of this name gets in the home trash while the name is still free there; a
    // second item of the same name ends up under another one.
    static QString trashed(const QString& name) {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/") + name;
    }
    // Takes the trash's place with a hook that refuses everything; the reason it fills in is the
    // text that the delete-for-good question must show as its detail.
    void trashFails() {
        hooks.trash = [](const QString&, QString& reason) {
            reason = QStringLiteral("no trash on this drive");
            return false;
        };
    }
};

} // namespace

TEST_F(DeleteTest, ToTheTrash) {
    write(QStringLiteral("f/to-trash.jpg"), "picture");
    write(QStringLiteral("f/folder-to-trash/x"), "x");
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("f/to-trash.jpg")), true, false), ShellOk);
    // The trailing slash must not become part of the name: the folder arrives as folder-to-trash,
    // with its contents.
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("f/folder-to-trash/")), true, false), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("f/to-trash.jpg")));
    EXPECT_FALSE(exists(QStringLiteral("f/folder-to-trash")));
    EXPECT_EQ(test::readFile(trashed(QStringLiteral("to-trash.jpg"))), "picture");
    EXPECT_EQ(test::readFile(trashed(QStringLiteral("folder-to-trash/x"))), "x");
    EXPECT_TRUE(ui().asked().empty());
}

TEST_F(DeleteTest, ConfirmationAnswers) {
    const struct {
        bool toTrash;
        bool yes;
        int result;
        const char* detail;
    } cases[] = {
        {false, false, ShellCancelled, "for good"},
        {false, true, ShellOk, "for good"},
        {true, false, ShellCancelled, "trash"},
        {true, true, ShellOk, "trash"},
    };
    for (const auto& c : cases) {
        // Gives 0 to 3, the row's position in the table.
        SCOPED_TRACE(c.toTrash * 2 + c.yes);
        ui().clear();
        write(QStringLiteral("confirm.jpg"), "x");
        ui().answerConfirmDelete(c.yes);
        EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("confirm.jpg")), c.toTrash, true), c.result);
        // The file is gone exactly when the answer was yes.
        EXPECT_EQ(exists(QStringLiteral("confirm.jpg")), !c.yes);
        // The list has just one entry, so a yes to this question is not followed by another.
        ASSERT_EQ(ui().asked().size(), 1u);
        EXPECT_EQ(ui().asked()[0].kind, Asked::ConfirmDelete);
        EXPECT_EQ(ui().asked()[0].path, at(QStringLiteral("confirm.jpg")));
        EXPECT_EQ(ui().asked()[0].detail, QLatin1String(c.detail));
        // Frees the name in the trash; in the rows that put nothing there, the call finds no file
        // and its result is not used.
        QFile::remove(trashed(QStringLiteral("confirm.jpg")));
    }
}

TEST_F(DeleteTest, TrashFailureKeepsTheItemUnlessTheUserSaysSo) {
    trashFails();
    write(QStringLiteral("keep.jpg"), "precious");
    ui().answerDeleteForGood(false);
    // No question was wanted, but this one is asked all the same.
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("keep.jpg")), true, false), ShellCancelled);
    EXPECT_EQ(read(QStringLiteral("keep.jpg")), "precious");
    ASSERT_EQ(ui().count(Asked::DeleteForGood), 1);
    EXPECT_EQ(ui().asked()[0].path, at(QStringLiteral("keep.jpg")));
    // The hook's reason reaches the user word for word.
    EXPECT_EQ(ui().asked()[0].detail, QStringLiteral("no trash on this drive"));

    ui().answerDeleteForGood(true);
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("keep.jpg")), true, false), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("keep.jpg")));

    // A real failure of the trash asks too: a file stands where its folder should be made.
    ui().clear();
    hooks.trash = nullptr;
    write(QStringLiteral("in-the-way"), "a file");
    write(QStringLiteral("keep.jpg"), "precious");
    {
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        // qputenv changes the whole process, so the guard puts the value back before the later
        // part of the test, which uses the real trash again.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        // in-the-way is a plain file, so no folder can be made below it and the trash fails
        // without a hook.
        qputenv("XDG_DATA_HOME", QFile::encodeName(at(QStringLiteral("in-the-way/data"))));
        EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("keep.jpg")), true, false), ShellCancelled);
    }
    EXPECT_EQ(read(QStringLiteral("keep.jpg")), "precious");
    EXPECT_EQ(ui().count(Asked::DeleteForGood), 1);
    // No hook has given a reason this time; the detail is the general text from shelltext.h.
    EXPECT_EQ(ui().asked().back().detail, text::noTrash());

    // A link to nowhere goes to the trash as the link it is.
    ui().clear();
    link(QStringLiteral("/nowhere"), QStringLiteral("dangling"));
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("dangling")), true, false), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("dangling")));
    struct stat st {};
    // lstat, since stat would follow the link and fail on its missing target.
    EXPECT_EQ(::lstat(QFile::encodeName(trashed(QStringLiteral("dangling"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(ui().asked().empty());
}

TEST_F(DeleteTest, LinkToAFolderIsDeletedAsALink) {
    write(QStringLiteral("target/inside.jpg"), "safe");
    const auto before = tree(QStringLiteral("target"));
    const struct {
        QString path;
        bool toTrash;
    } cases[] = {
        {at(QStringLiteral("link")), false},
        {at(QStringLiteral("link/")), false}, // the separator names the link, not its folder
        {at(QStringLiteral("link")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Each delete takes the link away, so it is made again for the next row.
        link(at(QStringLiteral("target")), QStringLiteral("link"));
        EXPECT_EQ(deleteItem(ctx(), c.path, c.toTrash, false), ShellOk);
        EXPECT_FALSE(exists(QStringLiteral("link")));
        EXPECT_EQ(tree(QStringLiteral("target")), before);
        QFile::remove(trashed(QStringLiteral("link")));
    }
    // Inside a folder deleted for good, a link to outside is removed and its target kept.
    write(QStringLiteral("doomed/sub/file"), "x");
    link(at(QStringLiteral("target")), QStringLiteral("doomed/sub/out"));
    ::chmod(QFile::encodeName(at(QStringLiteral("doomed/sub"))).constData(), 0555);
    // doomed/sub has mode 0555: an ordinary user cannot remove its entries until the folder is
    // made writable, so the delete has to change the bits on its way down.
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("doomed")), false, false), ShellOk);
    EXPECT_FALSE(exists(QStringLiteral("doomed")));
    EXPECT_EQ(tree(QStringLiteral("target")), before);
}

TEST_F(DeleteTest, NamesAreTakenExactlyWithoutWildcards) {
    for (const char* name : {"*", "?", "[ab]", "a", "b", "x.jpg"})
        write(QStringLiteral("w/") + QLatin1String(name), name);
    // As patterns, "*" would match all six names, and "?" and "[ab]" would both match a and b. The
    // three files left at the end show that each call removed one name.
    for (const char* name : {"*", "?", "[ab]"}) {
        EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("w/") + QLatin1String(name)), false, false),
                  ShellOk);
    }
    EXPECT_EQ(QDir(at(QStringLiteral("w"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x.jpg")}));
}

TEST_F(DeleteTest, ProtectedPathsAreRefused) {
    // A safety net: were a refusal missing, no step could touch the disk.
    hooks.fault = [](Step, const QString&) { return EPERM; };
    trashFails();
    write(QStringLiteral("plain"), "x");
    QStringList paths = {
        QString(),
        QStringLiteral("relative/path"),
        QStringLiteral("/"),
        QStringLiteral("//"),
        test::home(),
        test::home() + u'/',
        test::root(),                   // holds the home folder
        at(QStringLiteral("plain/..")), // "..": not one exact item
        QStringLiteral("/proc"),        // a mount point
    };
    // Not all systems have this folder, and a missing path would not test the refusal.
    if (QDir(QStringLiteral("/dev/shm")).exists())
        paths << QStringLiteral("/dev/shm");
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        for (bool toTrash : {false, true}) {
            ui().clear();
            // Both questions have a yes ready, so a path that got as far as being asked about
            // would not be refused.
            ui().answerConfirmDelete(true);
            ui().answerDeleteForGood(true);
            EXPECT_EQ(deleteItem(ctx(), path, toTrash, true), ShellRefused);
            // The refusal comes before the confirmation, even though the last argument of the call
            // asks for one.
            EXPECT_EQ(ui().count(Asked::ConfirmDelete), 0);
            EXPECT_EQ(ui().count(Asked::Error), 1);
        }
    }
    EXPECT_TRUE(QDir(test::home()).exists());
    EXPECT_TRUE(exists(QStringLiteral("plain")));
}

TEST_F(DeleteTest, MissingItemIsAFailure) {
    // A missing item gives ShellFailed, where a protected path gives ShellRefused.
    EXPECT_EQ(deleteItem(ctx(), at(QStringLiteral("never-there")), false, false), ShellFailed);
    ASSERT_EQ(ui().count(Asked::Error), 1);
    EXPECT_EQ(ui().asked()[0].path, at(QStringLiteral("never-there")));
}
