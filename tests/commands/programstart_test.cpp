// The external viewer started for real: a small program records the arguments it got, and
// the file's path must reach it as exactly one argument, whatever the name holds.
#include "lmv/core/browsesession.h"
#include "platform/shell/programstart.h"
#include "tests/commands/commandfixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace lmv;

namespace {

class ProgramStart : public test::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        test::installTestSeams([](Seams& seams) { seams.programStarter = {}; }); // the real one
        argvFile_ = test::makeDir(QStringLiteral("argv")) + QStringLiteral("/argv");
        qputenv("LMV_ARGV_FILE", QFile::encodeName(argvFile_));
        IniData().ExtViewerAp =
            QCoreApplication::applicationDirPath() + QStringLiteral("/argv_record");
        IniData().ExtViewerMode = 1;
    }
    void TearDown() override {
        qunsetenv("LMV_ARGV_FILE");
        CommandTest::TearDown();
    }

    // The arguments the viewer recorded; waits for it to end (nothing if it never does).
    std::optional<QStringList> recorded() {
        const QDeadlineTimer deadline(30'000);
        while (!QFile::exists(argvFile_) && !deadline.hasExpired())
            QThread::msleep(10);
        if (!QFile::exists(argvFile_))
            return std::nullopt;
        QByteArray bytes = test::readFile(argvFile_);
        QFile::remove(argvFile_);
        QStringList args;
        for (const QByteArray& a : bytes.split('\0'))
            args << QFile::decodeName(a);
        args.removeLast(); // after the last NUL
        return args;
    }

    QString argvFile_;
};

} // namespace

TEST_F(ProgramStart, TheViewerGetsThePathAsItsOneArgument) {
    const QStringList names{
        QStringLiteral("with blanks  in it.jpg"), QStringLiteral("it's \"quoted\".jpg"),
        QStringLiteral("$(touch pwned).jpg"),     QStringLiteral("a;b & c | d.jpg"),
        QStringLiteral("new\nline.jpg"),          QStringLiteral("`id` *.jpg")};
    for (const QString& name : names)
        test::writeFile(at(name), "x");
    host.listFolder(folder);
    for (int n = 1; n <= host.ListCount(); ++n) {
        SCOPED_TRACE(host.ListItemText(n).toStdString());
        host.selected = n;
        commands.FullDispOpen();
        EXPECT_EQ(recorded(), QStringList{at(host.ListItemText(n))});
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("pwned"))));

    // The thumbnail click hands the cell's path on the same way.
    IniData().SingleClickMode = 0;
    const QString cell = at(host.ListItemText(2));
    commands.ThumbnailClickAction(cell, 1);
    EXPECT_EQ(recorded(), QStringList{cell});
}

TEST_F(ProgramStart, AViewerThatIsNotThereStartsNothing) {
    test::writeFile(at(QStringLiteral("a.jpg")), "x");
    host.listFolder(folder);
    IniData().ExtViewerAp = folder + QStringLiteral("no such viewer");
    commands.FullDispOpen();
    EXPECT_TRUE(test::boxes().shown().empty());
    EXPECT_FALSE(QFile::exists(argvFile_));
}
