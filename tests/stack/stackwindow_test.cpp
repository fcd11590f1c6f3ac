// The stack window as the main window uses it: additions, hide and close, the count panel,
// the list file and the place and size kept in twips.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmStack.h"
#include "lmv/windows/stacklist.h"
#include "lmv/windows/stackwindow.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"
#include "tests/stack/stackfixture.h"
#include "tests/support/filesizelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolBar>
#include <optional>

using namespace lmv;

namespace {

using StackWindowTest = test::StackTest;

} // namespace

// The exit button only hides: the same form object comes back with its entries on the next
// addition. Closing drops the form at once, so the reference taken from Load() must not be used
// after close().
TEST_F(StackWindowTest, HideKeepsTheListAndCloseStartsANewOne) {
    StackWindow stack(host);
    frmStack& form = stack.Load();
    EXPECT_FALSE(form.isVisible()); // loaded hidden, as at start-up
    EXPECT_TRUE(form.Entries().isEmpty());

    stack.StackAdd(QStringLiteral("/photos/a.jpg"));
    EXPECT_TRUE(form.isVisible());
    form.Toolbar1_ButtonClick(QStringLiteral("btnExit"));
    EXPECT_FALSE(form.isVisible());
    stack.StackAdd(QStringLiteral("/other/b.jpg"));
    stack.StackAdd(QStringLiteral("/photos/a.jpg")); // listed already: once, and shown
    // Paths are compared with case, so /photos/A.jpg becomes a third entry beside /photos/a.jpg.
    stack.StackAdd(QStringLiteral("/photos/A.jpg")); // another name
    EXPECT_EQ(stack.Form(), &form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Entries(),
              (QStringList{QStringLiteral("/photos/a.jpg"), QStringLiteral("/other/b.jpg"),
                           QStringLiteral("/photos/A.jpg")}));
    EXPECT_EQ(form.filecount->text(), QStringLiteral(" 3 Files"));

    // The close box unloads the window with its list; the next addition starts anew.
    form.close();
    // No event has been processed since close(), so the owner must forget the form during the call
    // itself and not when the object is finally deleted.
    EXPECT_EQ(stack.Form(), nullptr);
    stack.StackAdd(QStringLiteral("/other/c.jpg"));
    ASSERT_NE(stack.Form(), nullptr);
    EXPECT_TRUE(stack.Form()->isVisible());
    EXPECT_EQ(stack.Form()->Entries(), QStringList{QStringLiteral("/other/c.jpg")});
    EXPECT_EQ(stack.Form()->filecount->text(), QStringLiteral(" 1 Files"));
    EXPECT_TRUE(test::boxes().shown().empty());
}

// The panel text is compared after additions, a removal and a clear, and also after a click that
// changes nothing.
TEST_F(StackWindowTest, TheCountPanelFollowsEveryChange) {
    StackWindow stack(host);
    for (const char* p : {"/f/a.jpg", "/f/b.jpg", "/g/c.jpg"})
        stack.StackAdd(QLatin1String(p));
    frmStack& form = *stack.Form();
    EXPECT_EQ(form.filecount->text(), QStringLiteral(" 3 Files"));

    form.Toolbar1_ButtonClick(QStringLiteral("btnOut")); // nothing selected: nothing happens
    EXPECT_EQ(form.Entries().size(), 3);
    EXPECT_EQ(form.filecount->text(), QStringLiteral(" 3 Files"));

    // Row 1 is /f/b.jpg, so the entries on either side of it must remain in their order.
    form.lstFile->item(1)->setSelected(true);
    form.Toolbar1_ButtonClick(QStringLiteral("btnOut"));
    EXPECT_EQ(form.Entries(),
              (QStringList{QStringLiteral("/f/a.jpg"), QStringLiteral("/g/c.jpg")}));
    EXPECT_EQ(form.filecount->text(), QStringLiteral(" 2 Files"));

    form.Toolbar1_ButtonClick(QStringLiteral("btnClear")); // no question
    EXPECT_TRUE(form.Entries().isEmpty());
    EXPECT_EQ(form.filecount->text(), QStringLiteral(" 0 Files"));
    EXPECT_TRUE(test::boxes().shown().empty());
}

TEST_F(StackWindowTest, TheListFileHoldsOneFullPathALine) {
    const struct {
        QStringList entries;
        QByteArray file;
    } cases[] = {
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, "a\r\nb\r\nc\r\n"},
        {{}, ""}, // an empty list still writes an (empty) file
        {{QStringLiteral("/写真/夏 休み.jpg"), QStringLiteral("/x/y.png")},
         "/\xe5\x86\x99\xe7\x9c\x9f/\xe5\xa4\x8f \xe4\xbc\x91\xe3\x81\xbf.jpg\r\n/x/y.png\r\n"},
    };
    // Numbers the cases from 1 for the trace and the file names, so the loop leaves out-1.lst to
    // out-3.lst behind for the count at the end.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++n);
        saveAsked.clear();
        saveAnswer = at(QStringLiteral("out-%1.lst").arg(n));
        // With older content in place, the comparison shows that the file is replaced as a whole;
        // for the empty list it also tells an emptied file from one that was never written.
        write(QStringLiteral("out-%1.lst").arg(n), "an older list\r\n");
        StackWindow stack(host);
        for (const QString& e : c.entries)
            stack.StackAdd(e);
        // Load() and not Form(): in the case without entries no StackAdd has brought up the window
        // yet.
        stack.Load().Toolbar1_ButtonClick(QStringLiteral("btnDunmere"));
        EXPECT_EQ(test::readFile(saveAnswer), c.file);
        EXPECT_EQ(stack.Form()->Entries(), c.entries); // the list stays as it was
        ASSERT_EQ(saveAsked.size(), 1u);
        EXPECT_EQ(saveAsked[0].DialogTitle, QStringLiteral("Dunmere用リストファイル出力先の指定"));
        EXPECT_EQ(saveAsked[0].Filter, QStringLiteral("リストファイル(*.lst)|*.lst"));
        EXPECT_EQ(saveAsked[0].DefaultExt, QStringLiteral("lst"));
    }
    EXPECT_TRUE(test::boxes().shown().empty());

    // Cancelling the dialog writes nothing.
    saveAsked.clear();
    // An empty answer stands for Cancel. The dialog must still have been asked once, and the
    // folder must still hold just the three list files of the loop.
    saveAnswer.clear();
    StackWindow stack(host);
    stack.StackAdd(QStringLiteral("/x/y.png"));
    stack.Form()->Toolbar1_ButtonClick(QStringLiteral("btnDunmere"));
    EXPECT_EQ(saveAsked.size(), 1u);
    EXPECT_EQ(QDir(dir).entryList({QStringLiteral("*.lst")}).size(), 3);
}

// Each case starts with an existing kept.lst and must end with its old bytes, one warning box and
// an unchanged list, whether the write fails midway or a path is refused.
TEST_F(StackWindowTest, AListFileThatCannotBeWrittenAsAskedKeepsTheOldOne) {
    // The path has 8 + 200 + 4 = 212 characters, so its line of 214 bytes with CR and LF cannot
    // fit under the limit of 64 bytes set below.
    const QString longPath =
        QStringLiteral("/photos/") + QString(200, u'x') + QStringLiteral(".jpg");
    // In the carriage return case two paths are unfit, /b\r.jpg and /c\n.jpg; the warning names
    // just the first of them.
    const struct {
        const char* name;
        QStringList entries;
        bool sizeLimit;
        QString warning;
    } cases[] = {
        // The box names the file that was not written.
        {"a full disk",
         {longPath},
         true,
         errorText(err::DiskFull) + u'\r' + at(QStringLiteral("kept.lst")) +
             QStringLiteral("\rこのファイルは保存されず、前の内容のまま残っています。")},
        {"a carriage return",
         {QStringLiteral("/a.jpg"), QStringLiteral("/b\r.jpg"), QStringLiteral("/c\n.jpg")},
         false,
         QStringLiteral("改行を含むパス名はリストファイルに出力できません。\r/b\r.jpg")},
        {"a line feed",
         {QStringLiteral("/a.jpg"), QStringLiteral("/new\nline.jpg")},
         false,
         QStringLiteral("改行を含むパス名はリストファイルに出力できません。\r/new\nline.jpg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::boxes().clear();
        write(QStringLiteral("kept.lst"), "old\r\n");
        saveAnswer = at(QStringLiteral("kept.lst"));
        StackWindow stack(host);
        for (const QString& e : c.entries)
            stack.StackAdd(e);
        {
            // The limit counts for the whole process, so it lives only around the click. The
            // optional lets the cases without a limit share the same block, and its end lifts the
            // limit before the checks.
            std::optional<test::FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(64);
            stack.Form()->Toolbar1_ButtonClick(QStringLiteral("btnDunmere"));
        }
        EXPECT_EQ(read(QStringLiteral("kept.lst")), "old\r\n");
        // Hidden files are counted too, so a temporary file left by the failed write would make
        // this 2.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1); // no leftovers
        ASSERT_EQ(test::boxes().shown().size(), 1u);
        EXPECT_EQ(test::boxes().shown()[0].prompt, c.warning);
        EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly | ui::vbExclamation);
        EXPECT_EQ(stack.Form()->Entries(), c.entries);
    }
}

TEST_F(StackWindowTest, PlaceAndSizeAreKeptInTwips) {
    // Settings are built as whole pixels times this factor, so converting back is exact. With 15
    // twips to a pixel, a StackTop of 1500 is pixel row 100.
    const int tx = ui::twipsPerPixelX();
    const int ty = ui::twipsPerPixelY();
    IniData().StackTop = 100 * ty;
    IniData().StackLeft = 200 * tx;
    IniData().StackHeight = 300 * ty;
    IniData().StackWidth = 500 * tx;
    StackWindow stack(host);
    frmStack& form = stack.Load();
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(200, 100));
    // At 15 twips to a pixel this is 7500 by 4500 twips, above the smallest size of 5000 by 3000,
    // so the window is not enlarged. The size used further down, 420 by 260 pixels, gives 6300 by
    // 3900 and stays above it as well.
    EXPECT_EQ(form.size(), QSize(500, 300));
    EXPECT_EQ(form.Top(), 100 * ty);
    EXPECT_EQ(form.Width(), 500 * tx);

    // Moved and sized by the user, then unloaded by the exit path: the settings (and the
    // settings file) hold the new place and size in twips.
    form.show();
    form.move(40, 30);
    form.resize(420, 260);
    // Unloading is what carries the place and size back into the settings; the checks below read
    // IniData after the form is gone.
    stack.Unload();
    EXPECT_EQ(stack.Form(), nullptr);
    EXPECT_EQ(IniData().StackTop, 30 * ty);
    EXPECT_EQ(IniData().StackLeft, 40 * tx);
    EXPECT_EQ(IniData().StackHeight, 260 * ty);
    EXPECT_EQ(IniData().StackWidth, 420 * tx);
    const QStringList lines = iniFileLines();
    // The number stands between two spaces in the settings line: at 15 twips to a pixel it reads
    // "StackTop= 450 ".
    EXPECT_TRUE(lines.contains(QStringLiteral("StackTop= %1 ").arg(30 * ty)));
    EXPECT_TRUE(lines.contains(QStringLiteral("StackWidth= %1 ").arg(420 * tx)));

    // The next load puts it back there.
    frmStack& again = stack.Load();
    EXPECT_EQ(again.frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(420, 260));
}

// The lower bound holds both for settings that are too small at load and for a later resize of the
// shown window.
TEST_F(StackWindowTest, TheWindowIsNeverSmallerThan5000By3000Twips) {
    IniData().StackHeight = 100;
    IniData().StackWidth = 100;
    StackWindow stack(host);
    frmStack& form = stack.Load();
    // A size is a whole number of pixels, so the bound may be passed by less than one pixel. At 15
    // twips to a pixel, 5000 twips need 334 pixels, which is 5010 twips and lies below 5015.
    const auto atLeast = [](int twips, int floor, int perPixel) {
        return twips >= floor && twips < floor + perPixel;
    };
    EXPECT_TRUE(atLeast(form.Width(), 5000, ui::twipsPerPixelX())) << form.Width();
    EXPECT_TRUE(atLeast(form.Height(), 3000, ui::twipsPerPixelY())) << form.Height();
    form.show();
    form.resize(10, 10); // shrunk by the user: springs back
    EXPECT_TRUE(atLeast(form.Width(), 5000, ui::twipsPerPixelX())) << form.Width();
    EXPECT_TRUE(atLeast(form.Height(), 3000, ui::twipsPerPixelY())) << form.Height();
}

TEST_F(StackWindowTest, EveryToolbarButtonHasAPicture) {
    StackWindow stack(host);
    QToolBar* toolbar = stack.Load().Toolbar1;
    for (const char* key :
         {"btnExit", "btnCopy", "btnMove", "btnDelete", "btnOut", "btnClear", "btnDunmere"})
        EXPECT_FALSE(ui::buttonByKey(toolbar, QLatin1String(key))->icon().isNull()) << key;
}

TEST_F(StackWindowTest, NothingRunsOnTheWindowWhileItIsDestroyed) {
    // The exit path's unload, and the close box's.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        StackWindow stack(host);
        stack.StackAdd(QStringLiteral("/f/a.jpg"));
        frmStack* form = stack.Form();
        // The list's model announces its end while the window's children go: by then the
        // window must not hear it (its count panel would be rewritten).
        form->filecount->setText(QStringLiteral("before"));
        // Becomes null once the label is deleted, so the handler below never reads a dead label;
        // in that case seen stays empty and the last check fails.
        QPointer<QLabel> count = form->filecount;
        QString seen;
        // Connected after the window was built, so it runs after a handler the window itself may
        // still have on this signal, and would see the text that handler wrote.
        QObject::connect(form->lstFile->model(), &QAbstractItemModel::modelReset, [&] {
            if (count)
                seen = count->text();
        });
        if (closeBox) {
            form->close();
            // close() leaves the deletion to a posted event, and no event loop runs here. Sending
            // it now destroys the form while the locals captured by the handler are still alive.
            // Unload() needs no such step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            stack.Unload();
        }
        EXPECT_EQ(stack.Form(), nullptr);
        // The text also proves that the reset was announced, since seen starts out empty.
        EXPECT_EQ(seen, QStringLiteral("before"));
    }
}
