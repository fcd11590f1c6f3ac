// Rename: never over an existing name, and an empty or invalid name is a failure.
#include "tests/shell/shellfixture.h"

#include <QDir>

using namespace lmv;
using namespace lmv::shell;
using Asked = ScriptedShellUi::Asked;

namespace {
class RenameTest : public test::ShellTest {};
} // namespace

TEST_F(RenameTest, NeverReplacesAnExistingName) {
    write(QStringLiteral("a.jpg"), "A");
    write(QStringLiteral("b.jpg"), "B");
    write(QStringLiteral("full/x"), "x");
    QDir().mkpath(at(QStringLiteral("empty")));
    // A plain POSIX rename silently replaces a file with a file and an empty folder with a folder,
    // so the first two cases would succeed with it. The third, a file onto a folder, is refused by
    // the system as well.
    const struct {
        QString from;
        QString to;
    } cases[] = {
        {at(QStringLiteral("a.jpg")), at(QStringLiteral("b.jpg"))},
        {at(QStringLiteral("full")), at(QStringLiteral("empty"))}, // an empty folder too
        {at(QStringLiteral("a.jpg")), at(QStringLiteral("empty"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        ui().clear();
        EXPECT_NE(renameItem(ctx(), c.from, c.to), ShellOk);
        // Exactly one error per case, and it names the source, not the name in the way. The
        // clear() above makes asked()[0] belong to this case.
        ASSERT_EQ(ui().count(Asked::Error), 1);
        EXPECT_EQ(ui().asked()[0].path, c.from);
    }
    EXPECT_EQ(read(QStringLiteral("a.jpg")), "A");
    EXPECT_EQ(read(QStringLiteral("b.jpg")), "B");
    EXPECT_EQ(read(QStringLiteral("full/x")), "x");
    EXPECT_TRUE(QDir(at(QStringLiteral("empty"))).exists());
}

TEST_F(RenameTest, FoldersAndFilesTakeTheNewName) {
    write(QStringLiteral("Old/pic.jpg"), "p");
    EXPECT_EQ(renameItem(ctx(), at(QStringLiteral("Old/")), at(QStringLiteral("New/"))), ShellOk);
    EXPECT_EQ(read(QStringLiteral("New/pic.jpg")), "p");
    // Only the letter case changes here, so PIC.jpg must not be taken for an existing name that
    // blocks the rename.
    EXPECT_EQ(
        renameItem(ctx(), at(QStringLiteral("New/pic.jpg")), at(QStringLiteral("New/PIC.jpg"))),
        ShellOk);
    EXPECT_EQ(read(QStringLiteral("New/PIC.jpg")), "p");
    // Its own name again: nothing to do.
    EXPECT_EQ(
        renameItem(ctx(), at(QStringLiteral("New/PIC.jpg")), at(QStringLiteral("New/PIC.jpg"))),
        ShellOk);
    EXPECT_TRUE(ui().asked().empty());
}

TEST_F(RenameTest, EmptyOrInvalidNamesFail) {
    write(QStringLiteral("x.jpg"), "x");
    const QString x = at(QStringLiteral("x.jpg"));
    // The name with QChar(0) is here because a C path ends at the NUL: "nul\0x" would otherwise be
    // created as "nul". The last case has a good target but no source.
    const struct {
        QString from;
        QString to;
    } cases[] = {
        {QString(), at(QStringLiteral("y.jpg"))},
        {x, QString()},
        {x, dir + QStringLiteral("/.")},
        {x, dir + QStringLiteral("/..")},
        {x, QStringLiteral("relative.jpg")},
        {x, dir + QStringLiteral("/nul") + QChar(0) + QStringLiteral("x")},
        {at(QStringLiteral("missing.jpg")), at(QStringLiteral("y.jpg"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        ui().clear();
        EXPECT_NE(renameItem(ctx(), c.from, c.to), ShellOk);
        EXPECT_EQ(ui().count(Asked::Error), 1);
    }
    EXPECT_EQ(read(QStringLiteral("x.jpg")), "x");
    // With Hidden in the filter the listing would also show a temporary entry whose name starts
    // with a dot. x.jpg alone means that no refused case made anything.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("x.jpg")});
}
