// A click on a file of the list: the single view shows it in the panel or plays it in the
// player, the controls given their values in the protocol's order (the type first, the file
// last, the font only for plain text), and the file commands follow the selection.
#include "common/filetype.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/widgets/filelistview.h"
#include "platform/olex/container.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mci/mediafixtures.h"
#include "tests/selection/mainfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextEdit>

using namespace lmv;
using namespace lmv::test;

namespace {

// Checks previews through the log of property assignments that the fixture records. A test empties
// the log with takeControlCalls(), clicks an entry and compares what was added, in order, with the
// expected lines. The pane states, the session's flags and the commands' enabled states are then
// compared with the same selection.
class Preview : public MainWindowTest {
protected:
    // One file of every type the table knows, and one it does not.
    void putEveryType() {
        // The controls are the real ones, so the pictures and media have real content: a made-up
        // file would not open in the player.
        writeQt(path(QStringLiteral("photo.jpg")), photo(320, 240), "jpeg");
        put(QStringLiteral("icon.ico"), iconBytes({plain(32, 32, Qt::red)}));
        put(QStringLiteral("rich.rtf"), "{\\rtf1\\ansi Rich}");
        put(QStringLiteral("text.txt"), "日本語のテキスト\r\n");
        put(QStringLiteral("song.mid"), midiBytes(2000));
        put(QStringLiteral("tone.wav"), wavBytes(2000));
        QFile::copy(makeVideo(QStringLiteral("clip.avi"), QSize(160, 120), 30),
                    path(QStringLiteral("clip.avi")));
        writeMagick(path(QStringLiteral("anim.gif")), photo(64, 48), "GIF");
        put(QStringLiteral("page.htm"), "<html><body>page</body></html>");
        const QByteArray cursor = cursorBytes({plain(32, 32, Qt::blue)}, QPoint(1, 1));
        put(QStringLiteral("arrow.cur"), cursor);
        put(QStringLiteral("wait.ani"), animatedCursorBytes({cursor, cursor}));
        put(QStringLiteral("data.xyz"), "?");
    }

    // The states of the four file commands and the three image-only ones (their buttons and
    // menu items are the same commands), as "1111 111".
    QString commandStates() const {
        QString s;
        // The order of the commands is the order of the digits: copy, move, delete, rename, then
        // after the space wallpaper, image copy and toolbar. A selected text file gives "1111
        // 000", an image "1111 111".
        for (Cmd c : {Cmd::FileCopy, Cmd::FileMove, Cmd::FileDelete, Cmd::FileRename})
            s += enabled(c) ? u'1' : u'0';
        s += u' ';
        for (Cmd c : {Cmd::RunWallPaperChange, Cmd::RunCopy, Cmd::RunIetoolbarChange})
            s += enabled(c) ? u'1' : u'0';
        return s;
    }

    // What the panel's shown text box says.
    QString panelText() const {
        for (const QTextEdit* box : w->fileView()->singleView->mdrSite->findChildren<QTextEdit*>())
            if (!box->isHidden())
                return box->toPlainText();
        return QStringLiteral("(no text box shown)");
    }

    // The two assignments that begin each preview: type 99, then an empty file name. They stop
    // what was shown before, the player included, and they are all that is logged when nothing new
    // is shown.
    static QStringList stopCalls() {
        return {QStringLiteral("mdrSingleView.ExtentionType=99"),
                QStringLiteral("mdrSingleView.FileName=")};
    }
};

} // namespace

TEST_F(Preview, EveryFileTypeGoesToItsPaneInTheProtocolsOrder) {
    putEveryType();
    load();
    EXPECT_EQ(commandStates(), QStringLiteral("0000 000"))
        << "nothing is previewed after a listing";
    // Read after load(), because the expected lines must carry the settings the window is running
    // with.
    const QString font = QStringLiteral("mdrSingleView.TextFontName=") + IniData().TextFontName;
    const QString size =
        QStringLiteral("mdrSingleView.TextFontSize=") + QString::number(IniData().TextFontSize);
    // The codes are those of the type table, checked against FileTypeGet in each round. The order
    // helps too: anim.gif follows clip.avi, so a medium left open by the stop would show up in the
    // GIF's round.
    const struct {
        const char* name;
        int code;
        int pane; // 0 the panel, 1 the player
    } cases[] = {
        {"photo.jpg", 0, 0}, {"icon.ico", 1, 0},  {"rich.rtf", 2, 0},  {"text.txt", 3, 0},
        {"song.mid", 4, 1},  {"tone.wav", 5, 1},  {"clip.avi", 6, 1},  {"anim.gif", 7, 0},
        {"page.htm", 8, 0},  {"arrow.cur", 9, 0}, {"wait.ani", 10, 0},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FileTypeGet(name), c.code);
        // Drops what the listing or the round before has logged, so that the comparison covers one
        // click.
        takeControlCalls();
        click(name);
        QStringList expected = stopCalls();
        const QString control =
            c.pane == 0 ? QStringLiteral("mdrSingleView.") : QStringLiteral("SntSingleView.");
        // For text.txt the full log is type 99, empty file name, font size, font name, type 3 and
        // the path. Rich text, code 2, gets no font lines.
        if (c.code == ft::Text)
            expected << size << font;
        // Type and file go to the same control, the type first. The player's property is spelled
        // Filename and the panel's FileName, and the comparison tells them apart.
        expected << control + QStringLiteral("ExtentionType=%1").arg(c.code)
                 << control +
                        (c.pane == 0 ? QStringLiteral("FileName=") : QStringLiteral("Filename=")) +
                        path(name);
        EXPECT_EQ(takeControlCalls(), expected);
        EXPECT_EQ(paneShown(0), c.pane == 0);
        EXPECT_EQ(paneShown(1), c.pane == 1);
        EXPECT_EQ(playerOpen(), c.pane == 1) << "a medium plays at once, nothing else plays";
        // GIF files count as images for the image-only commands; icons and cursors are shown in
        // the panel as well but do not.
        const bool image = c.code == ft::Image || c.code == ft::Gif;
        EXPECT_EQ(Session().ImageSelected(), image);
        EXPECT_TRUE(Session().FileSelected());
        EXPECT_EQ(commandStates(), image ? QStringLiteral("1111 111") : QStringLiteral("1111 000"));
    }
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Preview, AnUnknownTypeIsAskedForEveryTimeAndShownAsChosen) {
    put(QStringLiteral("notes.xyz"), "メモ");
    load();
    // The second round clicks the entry that is selected already. It must ask again and log the
    // same lines, so the choice made in the first round is not remembered.
    for (int round = 0; round < 2; ++round) {
        // One answer serves one chooser, hence a new one in each round. The button's index is the
        // type's code, 3 for text.
        answerChooser(QStringLiteral("frmSelType"), ft::Text);
        takeControlCalls();
        click(QStringLiteral("notes.xyz"));
        const QStringList expected =
            stopCalls() +
            QStringList{QStringLiteral("mdrSingleView.TextFontSize=") +
                            QString::number(IniData().TextFontSize),
                        QStringLiteral("mdrSingleView.TextFontName=") + IniData().TextFontName,
                        QStringLiteral("mdrSingleView.ExtentionType=3"),
                        QStringLiteral("mdrSingleView.FileName=") +
                            path(QStringLiteral("notes.xyz"))};
        EXPECT_EQ(takeControlCalls(), expected) << round;
        EXPECT_EQ(panelText(), QStringLiteral("メモ"));
    }
    EXPECT_EQ(FileTypeGet(QStringLiteral("notes.xyz")), ft::None) << "the table is not changed";
}

TEST_F(Preview, TheChooserCancelledStopsThePlayerAndEnablesTheFileCommands) {
    put(QStringLiteral("tone.wav"), wavBytes(3000));
    put(QStringLiteral("data.xyz"), "?");
    load();
    click(QStringLiteral("tone.wav"));
    ASSERT_TRUE(playerOpen());
    // The medium is still playing when the chooser is cancelled, so the closed player below is the
    // work of the stop that precedes the question.
    answerChooser(QStringLiteral("frmSelType"), -1);
    takeControlCalls();
    click(QStringLiteral("data.xyz"));
    EXPECT_EQ(takeControlCalls(), stopCalls()) << "nothing is shown";
    EXPECT_FALSE(playerOpen());
    // The panes stay as the stop left them.
    EXPECT_FALSE(paneShown(0));
    EXPECT_TRUE(paneShown(1));
    // Cancelling leaves data.xyz selected: the file commands need only a selected file, while the
    // image-only ones stay off.
    EXPECT_TRUE(Session().FileSelected());
    EXPECT_FALSE(Session().ImageSelected());
    EXPECT_EQ(commandStates(), QStringLiteral("1111 000"));
}

TEST_F(Preview, AFileGoneSinceTheListingShowsWhyInThePanelWithoutABox) {
    put(QStringLiteral("gone.wav"), wavBytes(1000));
    put(QStringLiteral("gone.jpg"), "x");
    load();
    // Removed behind the window's back, so the entries are still listed and can be clicked.
    QFile::remove(path(QStringLiteral("gone.wav")));
    QFile::remove(path(QStringLiteral("gone.jpg")));
    // The first gone.wav is a player type that has to end up in the panel. The second repeats the
    // failure with the message already showing, and gone.jpg takes the panel's own path.
    for (const char* name : {"gone.wav", "gone.wav", "gone.jpg"}) {
        click(QString::fromLatin1(name));
        EXPECT_TRUE(paneShown(0)) << name;
        EXPECT_FALSE(paneShown(1)) << name;
        EXPECT_FALSE(playerOpen()) << name;
        // The text box carries the runtime error's own description, and no message box appears for
        // any of the three.
        EXPECT_EQ(panelText(), RtError(err::FileNotFound).description) << name;
    }
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(Preview, TheCommandLineFileIsSelectedAndPreviewedAtStartUp) {
    writeQt(path(QStringLiteral("b.png")), photo(64, 48), "png");
    writeQt(path(QStringLiteral("Photo.JPG")), photo(1600, 1200), "jpeg");
    // Both files are written before the window loads, because the selection and the preview are
    // made during start-up, without a click. The second file gives the selection something to
    // choose from.
    load({}, path(QStringLiteral("Photo.JPG")));
    const FileListView& list = *w->fileList()->lvwFileName;
    EXPECT_EQ(list.ListItemText(list.SelectedPosition()), QStringLiteral("Photo.JPG"));
    EXPECT_TRUE(paneShown(0));
    // Shown before the window was, at the size its pane had then (not at the few pixels of
    // a pane not laid out yet).
    const QWidget* picture =
        w->fileView()->singleView->mdrSite->findChild<QWidget*>(QStringLiteral("leadData"));
    EXPECT_GT(picture->width(), 150);
    EXPECT_TRUE(Session().ImageSelected());
    EXPECT_EQ(commandStates(), QStringLiteral("1111 111"));
}

TEST_F(Preview, AClickGivesTheListTheFocusAndANewListingClearsTheView) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    load();
    // A widget has the focus only in the active window. The folder pane then takes it first, so
    // that the click has to move it to the list.
    QApplication::setActiveWindow(w.get());
    w->folderPane()->setFocus();
    click(QStringLiteral("a.png"));
    EXPECT_TRUE(listView()->hasFocus());
    // The refresh lists the folder again. The file is still there, but its preview, the selection
    // flags and the commands are all reset.
    w->mnuViewRefresh_Click();
    EXPECT_FALSE(paneShown(0));
    EXPECT_FALSE(Session().FileSelected());
    EXPECT_FALSE(Session().ImageSelected());
    EXPECT_EQ(commandStates(), QStringLiteral("0000 000"));
}

TEST_F(Preview, MovingInTheListWithTheKeyboardPreviewsAsAClickDoes) {
    writeQt(path(QStringLiteral("a.png")), photo(64, 48), "png");
    put(QStringLiteral("b.txt"), "second");
    put(QStringLiteral("c.txt"), "third");
    load();
    // Sets the row the keys start from: Down goes from a.png to b.txt, and End from there to
    // c.txt.
    click(QStringLiteral("a.png"));
    takeControlCalls();
    QTest::keyClick(listView(), Qt::Key_Down);
    EXPECT_EQ(panelText(), QStringLiteral("second"));
    QTest::keyClick(listView(), Qt::Key_End);
    EXPECT_EQ(panelText(), QStringLiteral("third"));
    // A key that moves nowhere previews nothing again.
    takeControlCalls();
    QTest::keyClick(listView(), Qt::Key_End);
    EXPECT_TRUE(takeControlCalls().isEmpty());
    // The program's own selection (a new listing) previews nothing.
    w->mnuViewRefresh_Click();
    EXPECT_FALSE(Session().FileSelected());
}
