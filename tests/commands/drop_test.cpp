// Files dragged from another program and dropped on a window of this one, on a real X
// server: a window that takes drops as the file list, the thumbnail cells and the view
// pane do, and a drag source of our own started as a separate program.
#include "lmv/main/filedroptarget.h"
#include "tests/commands/commandfixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

using namespace lmv;

namespace {

// Counts the drag events a widget receives, before its drop handling sees them.
class DragEvents : public QObject {
public:
    explicit DragEvents(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove)
            ++seen;
        return false;
    }
};

class DropFromAnotherProgram : public test::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X server (xvfb-run)";
        target.setWindowTitle(QStringLiteral("drop target"));
        target.setGeometry(400, 300, 300, 200);
        new FileDropTarget(&target, [this](const QStringList& files) {
            commands.FileDropCopy(files);
            handled = true;
        });
        dragEvents = new DragEvents(&target);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
        source = test::makeDir(QStringLiteral("source"));
    }

    // Drags the items from the other program onto the middle of the target window and
    // gives the drop the time it takes (the other program hands the data over until it is
    // ended); the action the other program saw taken. The other program lets go when the
    // target takes the drag, or, for a drag the target is to refuse (refused), once the
    // target has seen it.
    QString drag(const QStringList& items, bool refused = false) {
        const QPoint at = target.mapToGlobal(target.rect().center());
        QProcess other;
        other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/drag_source"),
                    QStringList{QString::number(at.x()), QString::number(at.y())} + items);
        if (!other.waitForStarted())
            return QStringLiteral("not started");
        const QDeadlineTimer deadline(60'000);
        while (!other.canReadLine() && other.state() != QProcess::NotRunning &&
               !deadline.hasExpired()) {
            if (refused && dragEvents->seen > 0)
                other.write("release\n");
            QTest::qWait(10);
        }
        const QString action = QString::fromUtf8(other.readLine()).trimmed();
        // A drop the target took is handled once the drop itself has ended.
        while (action == u"copy" && !handled && !deadline.hasExpired())
            QTest::qWait(10);
        other.terminate();
        other.waitForFinished();
        return action;
    }

    QWidget target;
    DragEvents* dragEvents = nullptr;
    QString source;
    bool handled = false;
};

} // namespace

TEST_F(DropFromAnotherProgram, FilesAreCopiedIntoTheCurrentFolderAfterTheQuestion) {
    test::writeFile(source + QStringLiteral("/photo 1.jpg"), "one");
    test::writeFile(source + QStringLiteral("/$(x);2.png"), "two");
    test::boxes().answer(ui::vbOK);
    EXPECT_EQ(drag({QStringLiteral("--files"), source + QStringLiteral("/photo 1.jpg"),
                    source + QStringLiteral("/$(x);2.png")}),
              QStringLiteral("copy"));
    EXPECT_TRUE(handled);
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("ドロップしたファイルを ") + folder +
                                                   QStringLiteral(" にコピーしますか？"));
    EXPECT_EQ(test::readFile(at(QStringLiteral("photo 1.jpg"))), "one");
    EXPECT_EQ(test::readFile(at(QStringLiteral("$(x);2.png"))), "two");
    // The sources stay where they are: the drop copies, never moves.
    EXPECT_TRUE(QFile::exists(source + QStringLiteral("/photo 1.jpg")));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("mnuViewRefresh_Click")});
}

TEST_F(DropFromAnotherProgram, CancelCopiesNothing) {
    test::writeFile(source + QStringLiteral("/a.jpg"), "a");
    test::boxes().answer(ui::vbCancel);
    EXPECT_EQ(drag({QStringLiteral("--files"), source + QStringLiteral("/a.jpg")}),
              QStringLiteral("copy"));
    EXPECT_TRUE(handled);
    EXPECT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(DropFromAnotherProgram, TextAndRemoteAddressesAreNotTaken) {
    const QStringList drags[] = {
        {QStringLiteral("--text"), source + QStringLiteral("/a.jpg")},
        {QStringLiteral("--urls"), QStringLiteral("https://example.com/a.jpg")},
    };
    test::writeFile(source + QStringLiteral("/a.jpg"), "a");
    for (const QStringList& items : drags) {
        SCOPED_TRACE(items.join(u' ').toStdString());
        dragEvents->seen = 0;
        EXPECT_EQ(drag(items, true), QStringLiteral("ignore"));
        EXPECT_GT(dragEvents->seen, 0);
        EXPECT_FALSE(handled);
        EXPECT_TRUE(test::boxes().shown().empty());
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
}
