// The keyboard in the running program: after a box or dialog closes, the window that opened
// it is the active window again with the focus on the control that had it, the rename
// dialog's name box takes the keys again after its warning, and every stop of the main
// window's Tab order shows that it has the keys and uses them. The program as it starts, with
// the toolkit's own boxes and dialogs, typed on as the user types: each key goes to the
// control that has the focus, and a window that is not active gets none.
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/frmMain.h"
#include "lmv/main/program.h"
#include "lmv/main/windowlinks.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/tabstrip.h"
#include "tests/support/testenv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Where the keyboard is: the active window and the control with the focus, by their names.
QString keyboardAt() {
    const QWidget* window = QApplication::activeWindow();
    const QWidget* focus = QApplication::focusWidget();
    const auto name = [](const QWidget* w) {
        if (!w)
            return QStringLiteral("nothing");
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    return name(window) + QStringLiteral(" / ") + name(focus);
}

// Types on the modal windows as they come to the front, one step per window in their
// order: a step waits for its window (by name; "box" for a message box) to be in front,
// notes where the keyboard is, and gives its keys to the control with the focus. A window
// that does not have the keyboard takes no key: it is closed instead, as is a window that
// no step waits for, so that the test goes on.
class Typist : public QObject {
public:
    struct Step {
        QString window;
        std::function<void(QWidget* focus)> keys;
    };
    explicit Typist(std::vector<Step> steps) : steps_(std::move(steps)) {
        connect(&poll_, &QTimer::timeout, this, &Typist::next);
        poll_.start(1);
    }
    // For each step, where the keyboard was when its window came to the front.
    QStringList found;
    // The texts of the message boxes.
    QStringList boxTexts;
    bool done() const { return step_ == steps_.size(); }

private:
    // Starts the next step once its window is in front. The step types after the poll (which
    // is not run again before its handler returns), once the program has done what it does
    // at that moment; its keys may bring up the window of the step after it, whose keys are
    // then typed within them.
    void next() {
        if (pending_)
            return;
        QWidget* front = QApplication::activeModalWidget();
        if (done()) {
            // A window no step waits for is noted and closed: the test goes on.
            if (front && front->isVisible()) {
                found << QStringLiteral("unexpected ") + front->objectName();
                front->close();
            }
            return;
        }
        const Step& step = steps_[step_];
        auto* box = qobject_cast<QMessageBox*>(front);
        if (!front || (step.window == u"box" ? !box : front->objectName() != step.window))
            return;
        ++step_;
        pending_ = true;
        QTimer::singleShot(0, this, [this, keys = step.keys, front = QPointer<QWidget>(front)] {
            QCoreApplication::processEvents(); // what the window system has told so far
            pending_ = false;
            found << keyboardAt();
            if (auto* box = qobject_cast<QMessageBox*>(front.data()))
                boxTexts << box->text();
            QWidget* focus = QApplication::focusWidget();
            if (focus && front && focus->window() == front)
                keys(focus);
            else if (front)
                front->close(); // no key reaches it
        });
    }

    std::vector<Step> steps_;
    size_t step_ = 0;
    bool pending_ = false; // a step waits to type
    QTimer poll_;
};

void enter(QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Return);
}

// Selects all of a text box and types the text over it, then Enter twice: to OK, and OK.
std::function<void(QWidget*)> typeAndOk(const QString& text) {
    return [text](QWidget* focus) {
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, text);
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        // The toolkit's boxes and the file operations' own dialogs, as the program has them.
        test::installTestSeams([this](Seams& s) {
            s.messageBoxes = nullptr;
            s.shellUi = nullptr;
            s.endProgram = [this] { ++ends; };
        });
        for (const char* f : {"LMV.INI", "LMV.EXT", "LMV.QLT"})
            QFile::remove(DataFilePath(QLatin1String(f)));
        test::writeFile(DataFilePath(QStringLiteral("NOSPLASH")), "");
        folder = test::makeDir(QStringLiteral("keys")) + u'/';
        for (const char* name : {"a.txt", "b.txt"})
            test::writeFile(folder + QLatin1String(name), "text");
        QDir().mkpath(folder + QStringLiteral("sub"));
        test::writeFile(DataFilePath(QStringLiteral("LMV.INI")),
                        "CurrentDirectory=" + folder.toUtf8() + "\r\nCurrentMode= 9 \r\n");
    }
    void TearDown() override {
        DestroyWindows();
        QFile::remove(DataFilePath(QStringLiteral("NOSPLASH")));
    }

    // Starts the program and clicks a.txt in the list.
    void start() {
        ASSERT_TRUE(Main(QString()));
        MainForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        click(QStringLiteral("a.txt"));
    }
    // Clicks the entry, which previews it and leaves the focus in the list.
    void click(const QString& name) {
        QTreeView* view = MainForm->fileList()->lvwFileName->reportView();
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Nothing selected first: a click on the selected entry would start editing its name.
        MainForm->fileList()->lvwFileName->setSelectedPosition(0);
        view->scrollTo(found[0]);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(found[0]).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), view);
        listAt = keyboardAt();
    }

    // Runs the command with the typist on its windows; the keyboard afterwards.
    QString run(Cmd command, Typist& typist) {
        MainForm->action(command)->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(typist.done()) << typist.found.join(u'|').toStdString();
        return keyboardAt();
    }

    QString folder;
    QString listAt; // the main window with the focus in the list
    int ends = 0;
};

} // namespace

TEST_F(Keyboard, AfterAnErrorBoxTheWindowThatOpenedTheDialogHasTheKeyboardAgain) {
    const QString longName = QString(300, u'x') + QStringLiteral(".txt");
    const struct {
        const char* name;
        Cmd command;
        QString typed;
        const char* boxSays;
        bool stackShown;
    } cases[] = {
        {"rename onto a name that is taken", Cmd::FileRename, "b.txt", "既にあります", false},
        {"rename to a name too long", Cmd::FileRename, longName, "名前が長すぎます", false},
        {"a new folder whose name is taken", Cmd::FileFolderCreate, "sub", "既にあります", false},
        {"rename with the stack window shown", Cmd::FileRename, "b.txt", "既にあります", true},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stackShown) {
            MainForm->links().StackAdd(folder + QStringLiteral("b.txt"));
            MainForm->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
        }
        const QString dialog =
            c.command == Cmd::FileRename ? QStringLiteral("frmRename") : QStringLiteral("frmMkDir");
        click(QStringLiteral("a.txt"));
        Typist typist({{dialog, typeAndOk(c.typed)}, {QStringLiteral("box"), enter}});
        EXPECT_EQ(run(c.command, typist), listAt);
        ASSERT_EQ(typist.boxTexts.size(), 1);
        EXPECT_TRUE(typist.boxTexts[0].contains(QString::fromUtf8(c.boxSays)))
            << typist.boxTexts[0].toStdString();
        ASSERT_EQ(typist.found.size(), 2);
        EXPECT_EQ(typist.found[1], QStringLiteral("QMessageBox / QPushButton")); // the box's OK
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("a.txt")));
}

TEST_F(Keyboard, TheRenameDialogsNameBoxTakesTheKeysAgainAfterItsWarning) {
    start();
    Typist typist({
        {QStringLiteral("frmRename"), typeAndOk(QStringLiteral("x/y.txt"))},
        {QStringLiteral("box"), enter},
        // The name is typed over at once, without going back to the box first.
        {QStringLiteral("frmRename"),
         [](QWidget* focus) {
             const auto* name = qobject_cast<QLineEdit*>(focus);
             EXPECT_TRUE(name && name->selectedText() == u"x/y.txt");
             QTest::keyClicks(focus, QStringLiteral("c.txt"));
             QTest::keyClick(focus, Qt::Key_Return);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
    });
    EXPECT_EQ(run(Cmd::FileRename, typist), listAt);
    EXPECT_EQ(typist.boxTexts,
              QStringList{QStringLiteral("「x/y.txt」はファイル名に使えません。")});
    ASSERT_EQ(typist.found.size(), 3);
    EXPECT_EQ(typist.found[2], QStringLiteral("frmRename / txtFileName"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("c.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("a.txt")));
}

namespace {

// A control by its name, or its class after the name of the nearest named control it is in.
QString controlName(const QWidget* w) {
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget* named = w->parentWidget();
    while (named && named->objectName().isEmpty())
        named = named->parentWidget();
    return (named ? named->objectName() + u'/' : QString()) +
           QString::fromLatin1(w->metaObject()->className());
}

// The stops of the main window's Tab order from the control with the focus round to it
// again, each by its name, with " (no mark)" when its picture is the same with the focus as
// without it.
QStringList tabStops() {
    QWidget* start = QApplication::focusWidget();
    QStringList stops;
    QTest::keyClick(start, Qt::Key_Tab);
    for (QWidget* at = QApplication::focusWidget(); at && stops.size() < 40;) {
        const QImage focused = at->grab().toImage();
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        const bool marked = at->grab().toImage() != focused;
        stops << controlName(at) + (marked ? QString() : QStringLiteral(" (no mark)"));
        if (at == start)
            break;
        at = next;
    }
    return stops;
}

// The stops inside the preview panels.
QStringList inPreview(const QStringList& stops) {
    QStringList inside;
    for (const QString& s : stops)
        if (s.startsWith(u"leadData") || s.startsWith(u"rtfData") || s.startsWith(u"webData"))
            inside << s;
    return inside;
}

} // namespace

TEST_F(Keyboard, EveryStopOfTheTabOrderShowsThatItHasTheKeys) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("p.jpg"), "JPG"));
    test::writeFile(folder + QStringLiteral("t.txt"), "first line\nsecond line\n");
    test::writeFile(folder + QStringLiteral("h.htm"), "<p>page <a href=\"x.htm\">link</a></p>");
    const struct {
        const char* shown;
        bool grid;                // the Multi View tab
        QStringList previewStops; // in the single view
    } cases[] = {
        {"p.jpg", false, {}}, // a picture takes no key
        {"t.txt", false, {"rtfData(1)"}},
        {"h.htm", false, {"webData", "webData"}}, // the page, then its link
        {"t.txt", true, {}}, // the page of cells from t.txt on: what they show varies
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        click(QString::fromUtf8(c.shown));
        QWidget* from = QApplication::focusWidget();
        if (c.grid) {
            MainForm->fileView()->tabViewType->setSelectedIndex(2);
            QCoreApplication::processEvents();
            from = MainForm->fileView()->tabViewType->bar();
            from->setFocus(Qt::TabFocusReason);
        }
        const QStringList stops = tabStops();
        EXPECT_EQ(stops.filter(QStringLiteral("(no mark)")), QStringList())
            << stops.join(u' ').toStdString();
        EXPECT_FALSE(stops.contains(QStringLiteral("leadData"))); // no picture is a stop
        if (!c.grid) {
            EXPECT_EQ(inPreview(stops), c.previewStops) << stops.join(u' ').toStdString();
        }
        ASSERT_FALSE(stops.isEmpty());
        EXPECT_EQ(stops.back(), controlName(from)); // round again, nowhere caught
        if (c.grid) {
            MainForm->fileView()->tabViewType->setSelectedIndex(1);
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(Keyboard, TheTextShownReachedWithTabTakesTheArrowKeys) {
    test::writeFile(folder + QStringLiteral("t.txt"), "first line\nsecond line\n");
    start();
    click(QStringLiteral("t.txt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* text = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textCursor().position(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(text->textCursor().blockNumber(), 1);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("second line"));
}
