// The program's wrappers: ShFileCopy, ShFileMove, ShFileDelete, ShFileDeleteSilent,
// ShFileRename, DirMake and ShellOpen.
#include "common/rterror.h"
#include "lmv/services/shfilelib.h"
#include "tests/shell/shellfixture.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {
class Wrappers : public test::ShellTest {};
} // namespace

TEST_F(Wrappers, EmptyPathsDoNothing) {
    write(QStringLiteral("a.jpg"), "a");
    QDir().mkpath(at(QStringLiteral("dest")));
    // Copy, move and the deletes have nothing to do: that is no failure.
    EXPECT_EQ(ShFileCopy(nullptr, QString(), at(QStringLiteral("dest"))), 0);
    // An empty destination must not be read as the current folder or the root: a.jpg is checked
    // below to be still in its place.
    EXPECT_EQ(ShFileCopy(nullptr, at(QStringLiteral("a.jpg")), QString()), 0);
    EXPECT_EQ(ShFileMove(nullptr, QString(), at(QStringLiteral("dest"))), 0);
    EXPECT_EQ(ShFileMove(nullptr, at(QStringLiteral("a.jpg")), QString()), 0);
    EXPECT_EQ(ShFileDelete(nullptr, QString(), false), 0);
    EXPECT_EQ(ShFileDeleteSilent(nullptr, QString(), true), 0);
    // A rename that names no file is not done, and its callers would take 0 as done.
    EXPECT_NE(ShFileRename(nullptr, at(QStringLiteral("a.jpg")), QString()), 0);
    EXPECT_NE(ShFileRename(nullptr, QString(), at(QStringLiteral("b.jpg"))), 0);
    EXPECT_EQ(read(QStringLiteral("a.jpg")), "a");
    // An empty source given with a real destination must not bring anything into it.
    EXPECT_TRUE(QDir(at(QStringLiteral("dest"))).isEmpty());
    // The empty path is dropped before the user is asked, so no question about nothing appears.
    EXPECT_EQ(ui().count(Asked::ConfirmDelete), 0);
}

TEST_F(Wrappers, FoldersWithTrailingSeparator) {
    write(QStringLiteral("Photos/a.jpg"), "a");
    QDir().mkpath(at(QStringLiteral("dest")));
    // The trailing separator does not mean "the contents of": the folder itself is copied, so
    // a.jpg arrives in dest/Photos and not directly in dest.
    EXPECT_EQ(ShFileCopy(nullptr, at(QStringLiteral("Photos/")), at(QStringLiteral("dest/"))), 0);
    EXPECT_EQ(read(QStringLiteral("dest/Photos/a.jpg")), "a");
    // The new name lets the move below put the original beside the copy already in dest, and gives
    // the last rename two existing folders to collide.
    EXPECT_EQ(ShFileRename(nullptr, at(QStringLiteral("Photos/")), at(QStringLiteral("Renamed/"))),
              0);
    EXPECT_EQ(ShFileMove(nullptr, at(QStringLiteral("Renamed/")), at(QStringLiteral("dest/"))), 0);
    EXPECT_EQ(read(QStringLiteral("dest/Renamed/a.jpg")), "a");
    // Rename onto an existing name: non-zero, both as they were.
    EXPECT_NE(ShFileRename(nullptr, at(QStringLiteral("dest/Renamed/")),
                           at(QStringLiteral("dest/Photos/"))),
              0);
    EXPECT_TRUE(exists(QStringLiteral("dest/Renamed/a.jpg")));
    EXPECT_TRUE(exists(QStringLiteral("dest/Photos/a.jpg")));
}

TEST_F(Wrappers, DeleteAsksAndDeleteSilentDoesNot) {
    write(QStringLiteral("old/x"), "x");
    // The answer is scripted before the call because the question is asked and answered inside it.
    ui().answerConfirmDelete(true);
    EXPECT_EQ(ShFileDelete(nullptr, at(QStringLiteral("old/")), false), 0);
    EXPECT_FALSE(exists(QStringLiteral("old")));
    ASSERT_EQ(ui().count(Asked::ConfirmDelete), 1);
    // The false passed as last argument means no trash, and the question has to tell the user so.
    EXPECT_EQ(ui().asked()[0].detail, QStringLiteral("for good"));

    ui().clear();
    write(QStringLiteral("s1"), "1");
    write(QStringLiteral("s2"), "2");
    // The two silent deletes differ in the last argument: false removes s1 for good, true moves s2
    // to the trash, where it must be found below.
    EXPECT_EQ(ShFileDeleteSilent(nullptr, at(QStringLiteral("s1")), false), 0);
    EXPECT_EQ(ShFileDeleteSilent(nullptr, at(QStringLiteral("s2")), true), 0);
    EXPECT_FALSE(exists(QStringLiteral("s1")));
    EXPECT_FALSE(exists(QStringLiteral("s2")));
    EXPECT_TRUE(
        QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/s2")));
    EXPECT_TRUE(ui().asked().empty());
}

TEST_F(Wrappers, ASecondOperationWhileOneRunsIsRefused) {
    write(QStringLiteral("src/a"), "a");
    write(QStringLiteral("other"), "o");
    QDir().mkpath(at(QStringLiteral("dest")));
    // -1 means that the nested call has not been made. Updates can come several times during one
    // copy, and the check in the callback lets only the first one try the delete.
    int nested = -1;
    ui().onUpdate([&] {
        if (nested == -1)
            nested = ShFileDeleteSilent(nullptr, at(QStringLiteral("other")), false);
    });
    // The nested delete runs inside this call, from the copy's own update. It must be turned away
    // with ShellBusy without touching its file, and the copy must still finish.
    EXPECT_EQ(ShFileCopy(nullptr, at(QStringLiteral("src")), at(QStringLiteral("dest"))), 0);
    EXPECT_EQ(nested, ShellBusy);
    EXPECT_TRUE(exists(QStringLiteral("other")));
    EXPECT_TRUE(exists(QStringLiteral("dest/src/a")));
}

TEST_F(Wrappers, DirMakeMakesTheFolderOrWarns) {
    // Kept for the check at the end: neither success nor failure may change the current folder of
    // the process.
    const QString cwd = QDir::currentPath();
    EXPECT_EQ(DirMake(dir + u'/', QStringLiteral("新しいフォルダ")), 0);
    EXPECT_TRUE(QDir(at(QStringLiteral("新しいフォルダ"))).exists());
    // A full path given as the name is used as it stands; joined to the parent it would have ended
    // up somewhere below dir.
    EXPECT_EQ(DirMake(dir, at(QStringLiteral("absolute"))), 0);
    EXPECT_TRUE(QDir(at(QStringLiteral("absolute"))).exists());
    EXPECT_TRUE(test::boxes().shown().empty());

    // Blank names include the tab and U+3000, the full-width space, which a trim of plain spaces
    // would miss. A full path is judged by its last part, also with a separator after it: "  /" is
    // still blank. The last two cases show that a missing parent is not created and that an empty
    // one does not stand for the current folder.
    const struct {
        QString parent;
        QString name;
        int error;
    } failures[] = {
        {dir, QString(), err::BadFileName},
        {dir, QStringLiteral("."), err::BadFileName},
        {dir, QStringLiteral(".."), err::BadFileName},
        {dir, QStringLiteral("a/b"), err::BadFileName},
        {dir, QStringLiteral(" "), err::BadFileName},
        {dir, QStringLiteral("\t\u3000 "), err::BadFileName},
        {dir, at(QStringLiteral("  ")), err::BadFileName}, // a full path ending in blanks
        {dir, at(QStringLiteral("  /")), err::BadFileName},
        {at(QStringLiteral("missing")), QStringLiteral("x"), err::PathNotFound},
        {QString(), QStringLiteral("x"), err::PathNotFound},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name.toStdString());
        test::boxes().clear();
        // Every failure returns the same 99, so only the text in the box tells a bad name from a
        // missing path.
        EXPECT_EQ(DirMake(f.parent, f.name), 99);
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(f.error));
        // The mask 0x70 picks the icon bits out of the style; vbExclamation is 0x30. The buttons
        // are left out of the comparison.
        EXPECT_EQ(test::boxes().shown()[0].style & 0x70, ui::vbExclamation);
    }
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(Wrappers, ShellOpenHandsDocumentsAndAddressesToTheDesktop) {
    test::openedUrls().clear();
    const QString doc = at(QStringLiteral("guide file.pdf"));
    // The path contains a space, so callers may put it in quotes; the quotes must be gone before
    // the URL is built. The document is never created here, so success does not depend on its
    // presence.
    EXPECT_EQ(ShellOpen(nullptr, u'"' + doc + u'"'), 0);
    EXPECT_EQ(ShellOpen(nullptr, doc), 0);
    EXPECT_EQ(ShellOpen(nullptr, QStringLiteral("https://example.com/a?b=c")), 0);
    EXPECT_NE(ShellOpen(nullptr, QStringLiteral("relative/doc.pdf")), 0);
    EXPECT_NE(ShellOpen(nullptr, QString()), 0);
    // Three entries for five calls: the relative path and the empty one are refused before they
    // reach the desktop.
    ASSERT_EQ(test::openedUrls().size(), 3);
    EXPECT_EQ(test::openedUrls()[0], QUrl::fromLocalFile(doc));
    EXPECT_EQ(test::openedUrls()[1], QUrl::fromLocalFile(doc));
    EXPECT_EQ(test::openedUrls()[2], QUrl(QStringLiteral("https://example.com/a?b=c")));
}
