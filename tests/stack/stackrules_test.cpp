// What the stack window decides without a window: the count text, the entries a list file
// cannot hold, the list left after a bulk action, the save dialog's filter, and the direct
// deletion of one file.
#include "lmv/windows/savedialog.h"
#include "lmv/windows/stackbulk.h"
#include "lmv/windows/stacklist.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace lmv;

TEST(StackRules, CountText) {
    EXPECT_EQ(StackCountText(0), QStringLiteral(" 0 Files"));
    EXPECT_EQ(StackCountText(3), QStringLiteral(" 3 Files"));
    EXPECT_EQ(StackCountText(40000), QStringLiteral(" 40000 Files"));
}

TEST(StackRules, AListFileRefusesPathsWithLineEnds) {
    const QString a = QStringLiteral("/a.jpg");
    EXPECT_EQ(ListFileRefusal({}), std::nullopt);
    EXPECT_EQ(ListFileRefusal({a, QStringLiteral("/ b\t.jpg")}), std::nullopt);
    EXPECT_EQ(ListFileRefusal({a, QStringLiteral("/b\r.jpg"), QStringLiteral("/c\n.jpg")}),
              QStringLiteral("/b\r.jpg"));
    EXPECT_EQ(ListFileRefusal({QStringLiteral("/c\n.jpg")}), QStringLiteral("/c\n.jpg"));
}

TEST(StackRules, HandledEntriesLeaveTheList) {
    const QStringList list{"/a", "/b", "/c", "/d"};
    const struct {
        QStringList entries;
        QStringList handled;
        QStringList left;
    } cases[] = {
        {list, {"/b", "/d"}, {"/a", "/c"}},
        {list, {}, list},
        {list, list, {}},
        // Removed from the list by hand while the action ran: nothing else goes.
        {{"/a", "/c"}, {"/a", "/b"}, {"/c"}},
        // Added while the action ran: stays, also under the name of a handled one.
        {{"/a", "/b", "/new", "/a"}, {"/a", "/b"}, {"/new", "/a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutHandled(c.entries, c.handled), c.left)
            << c.entries.join(u',').toStdString();
}

TEST(StackRules, SaveDialogFilterInTheToolkitsForm) {
    EXPECT_EQ(ToolkitFilter(QStringLiteral("リストファイル(*.lst)|*.lst")),
              QStringLiteral("リストファイル(*.lst)"));
    EXPECT_EQ(ToolkitFilter(QStringLiteral("Images|*.jpg;*.png|All|*.*")),
              QStringLiteral("Images (*.jpg *.png);;All (*.*)"));
    EXPECT_EQ(ToolkitFilter(QString()), QString());
}

TEST(StackRules, DirectDeletionTakesTheExactFileOnly) {
    const QString dir = test::makeDir(QStringLiteral("kill"));
    test::writeFile(dir + QStringLiteral("/target.jpg"), "keep");
    test::writeFile(dir + QStringLiteral("/plain.jpg"), "x");
    test::writeFile(dir + QStringLiteral("/folder/inside.jpg"), "keep");
    QFile::link(dir + QStringLiteral("/target.jpg"), dir + QStringLiteral("/link.jpg"));

    EXPECT_EQ(test::errorOf([&] { StackFileKill(dir + QStringLiteral("/plain.jpg")); }), 0);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/plain.jpg")));
    // A link goes, what it points to stays.
    EXPECT_EQ(test::errorOf([&] { StackFileKill(dir + QStringLiteral("/link.jpg")); }), 0);
    EXPECT_FALSE(QFileInfo(dir + QStringLiteral("/link.jpg")).isSymLink());
    EXPECT_EQ(test::readFile(dir + QStringLiteral("/target.jpg")), "keep");

    const struct {
        QString path;
        int error;
    } refused[] = {
        {dir + QStringLiteral("/missing.jpg"), err::FileNotFound},
        {dir + QStringLiteral("/folder"), err::PathFileAccess},
        {dir + QStringLiteral("/folder/"), err::PathFileAccess},
        {QStringLiteral("relative.jpg"), err::BadFileName},
        {QString(), err::BadFileName},
        {dir + QStringLiteral("/bad\xfffd.jpg"), err::BadFileName},
    };
    for (const auto& r : refused)
        EXPECT_EQ(test::errorOf([&] { StackFileKill(r.path); }), r.error) << r.path.toStdString();
    EXPECT_EQ(test::readFile(dir + QStringLiteral("/folder/inside.jpg")), "keep");
}
