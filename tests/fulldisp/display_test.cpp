// The full-size view's display of an entry by its type: what it shows, which image commands
// it offers, the window's size, and its caption; an entry that is not in the list.
#include "common/apppath.h"
#include "lmv/core/browsesession.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/windows/fulldispindex.h"
#include "platform/imaging/imageview.h"
#include "platform/mci/mcierror.h"
#include "platform/olex/container.h"
#include "platform/ui/twips.h"
#include "tests/fulldisp/fulldispfixture.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/imaging/orientedfixtures.h"
#include "tests/mci/mediafixtures.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace lmv::test {
namespace {

// The window sizes a display gives, in pixels, from the twips of its rules.
int px(double twips) {
    // The size rules are written in twips and Qt works in pixels. At 15 twips to the pixel, 3000
    // twips become 200 pixels.
    return ui::twipsToPixelsX(twips);
}
int py(double twips) {
    return ui::twipsToPixelsY(twips);
}

// Names the sizing rule that a file is expected to follow; expectedSize() turns it into pixels.
enum class Size { Image, Page, Player, Other };

struct DisplayCase {
    const char* name;
    const char* file;
    // Written to Gif2HtmlMode before the view opens. The two anim.gif rows differ only in this
    // setting and what follows from it.
    bool gif2Html;
    // Listed in the order visibleChildren() reports: LEAD1, mdrFullDisp, SntFullDisp.
    QStringList shown;
    // One expected state for both btnClipCopy and btnPrint, which are enabled or disabled
    // together.
    bool imageCommands;
    Size size;
};

class FullDispDisplay : public FullDispTest {
protected:
    // Writes the case's file into the list's folder.
    QString makeFile(const QString& name) {
        // Takes the text after the last dot, so "anim.gif" gives "gif". The suffix alone decides
        // what content is written.
        const QString suffix = name.section(u'.', -1).toLower();
        // The 200 x 100 pixels here, and in the GIF below, are the numbers expectedSize() counts
        // on for Size::Image. Change them together.
        if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg"))
            return addPicture(name, QSize(200, 100),
                              suffix == QLatin1String("png") ? "png" : "jpeg");
        if (suffix == QLatin1String("gif")) {
            writeMagick(path(name), photo(200, 100), "GIF");
            return name;
        }
        if (suffix == QLatin1String("rtf"))
            return addFile(name, "{\\rtf1\\ansi Rich {\\b text}.\\par}");
        if (suffix == QLatin1String("txt"))
            return addFile(name, "plain text\r\n");
        if (suffix == QLatin1String("htm"))
            return addFile(name, "<html><body><p>page</p></body></html>");
        if (suffix == QLatin1String("mid"))
            return addFile(name, midiBytes(3000));
        if (suffix == QLatin1String("wav"))
            return addFile(name, wavBytes(3000));
        if (suffix == QLatin1String("avi")) {
            // The video is made under a fixed name and then copied into the list's folder.
            // QFile::copy does not replace a file that already exists there.
            const QString made = makeVideo(QStringLiteral("fulldisp.avi"), QSize(64, 48), 45);
            QFile::copy(made, path(name));
            return name;
        }
        if (suffix == QLatin1String("ico"))
            return addFile(name, iconBytes({plain(32, 32, Qt::red)}));
        // Reached by "a.xyz", which needs a suffix that no branch above and no entry of the
        // file-type table covers.
        return addFile(name, "no file type knows this");
    }

    // The inner size a display gives: its rules set the outer size, frame included.
    QSize expectedSize(Size size) {
        // In twips, because the player's rule below adds it to the player's Height() before
        // converting the sum to pixels.
        const double toolbar = ui::pixelsToTwipsY(toolbarPixels());
        // Read from the live view, so expectedSize() may be called only after open(). Before the
        // window is shown there is no frame to measure.
        const QSize frame = frameOf(view);
        switch (size) {
        case Size::Image: // 200 x 100 pixels at 100 %: the image, 90 twips, the toolbar
            // At 15 twips to the pixel the width is 200 * 15 + 90 = 3090 twips, or 206 pixels,
            // less the frame. The height is already an inner size, so no frame comes off it.
            return {px(200 * ui::twipsPerPixelX() + 90) - frame.width(), 100 + toolbarPixels()};
        case Size::Page:
            // The stored page size is an outer one in twips, read at the time of the call, so the
            // result follows whatever the settings hold then.
            return QSize(px(IniData().HtmlWidth), py(IniData().HtmlHeight)) - frame;
        // The height is summed in twips and converted once, as rounding each part could differ by
        // a pixel. With a toolbar of 30 pixels, a player of 40 and a frame of 25 at 15 twips to
        // the pixel: 450 + 600 + 375 + 50 = 1475 twips, 98 whole pixels, and 73 without the frame.
        case Size::Player:
            // The player as the container placed it, in whole pixels.
            return {view->site(QStringLiteral("SntFullDisp"))->width(),
                    py(toolbar + view->site(QStringLiteral("SntFullDisp"))->Height() +
                       frame.height() * ui::twipsPerPixelY() + 50) -
                        frame.height()};
        case Size::Other:
            // At 15 twips to the pixel this is an outer size of 200 x 120 pixels.
            return QSize(px(3000), py(1800)) - frame;
        }
        // None of the four Size values gets here. A default QSize is -1 x -1, which no shown
        // window matches.
        return {};
    }
};

// Opens a new view for each row, on a list holding just that row's file, and compares controls,
// commands, size and caption.
TEST_F(FullDispDisplay, EachTypeGoesToItsControlWithItsCommandsAndSize) {
    const QString L = QStringLiteral("LEAD1"), M = QStringLiteral("mdrFullDisp"),
                  S = QStringLiteral("SntFullDisp");
    // The JPEG row has gif2Html set and still expects the image control, which shows that the
    // setting concerns GIF files alone.
    const DisplayCase cases[] = {
        {"still image (0)", "photo.png", false, {L}, true, Size::Image},
        {"JPEG (0)", "photo.jpg", true, {L}, true, Size::Image},
        {"GIF (7) to the image control", "anim.gif", false, {L}, true, Size::Image},
        {"GIF (7) through the work page", "anim.gif", true, {M}, false, Size::Page},
        {"rich text (2)", "a.rtf", false, {M}, false, Size::Page},
        {"text (3)", "a.txt", false, {M}, false, Size::Page},
        {"HTML (8)", "a.htm", false, {M}, false, Size::Page},
        {"MIDI (4)", "a.mid", false, {S}, false, Size::Player},
        {"audio (5)", "a.wav", false, {S}, false, Size::Player},
        {"video (6)", "a.avi", false, {S}, false, Size::Player},
        {"icon (1)", "a.ico", false, {M}, false, Size::Other},
        {"unregistered (99)", "a.xyz", false, {M}, false, Size::Other},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before open(), which already displays the entry.
        IniData().Gif2HtmlMode = c.gif2Html;
        host.entries = {makeFile(QLatin1String(c.file))};
        open(1);
        EXPECT_EQ(visibleChildren(), c.shown);
        EXPECT_EQ(enabled(QStringLiteral("btnClipCopy")), c.imageCommands);
        EXPECT_EQ(enabled(QStringLiteral("btnPrint")), c.imageCommands);
        // The expected size is worked out after open(), since it reads the frame, the toolbar and
        // the placed player from the view.
        EXPECT_EQ(clientSize(), expectedSize(c.size));
        // arg() replaces only %1. The closing percent sign has no digit after it and stays in the
        // text.
        EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -%1-  100%").arg(c.file));
        EXPECT_TRUE(shownPrompts().isEmpty()) << shownPrompts().join(u'|').toStdString();
        // open() overwrites the view pointer, so the old window is unloaded and destroyed first.
        // Otherwise it would still be there beside the next row's view.
        view->Unload();
        flushDeletes();
    }
}

TEST_F(FullDispDisplay, AGifThroughTheWorkPageIsShownByThePanelsBrowser) {
    IniData().Gif2HtmlMode = true;
    // The space in the name is deliberate: the page must refer to the file as a%20b.gif, as a URL
    // needs.
    host.entries = {makeFile(QStringLiteral("a b.gif"))};
    open(1);
    const QString page = AppPath() + QStringLiteral("/$$dmy.htm");
    EXPECT_EQ(view->mdrFullDisp->Filename(), page);
    EXPECT_EQ(view->mdrFullDisp->ExtentionType(), ft::Html);
    EXPECT_TRUE(readFile(page).contains("a%20b.gif"));
    QWidget* browser =
        view->site(QStringLiteral("mdrFullDisp"))->findChild<QWidget*>(QStringLiteral("webData"));
    // Ends the test here if the browser was not found, because the next line uses the pointer.
    ASSERT_TRUE(browser);
    EXPECT_TRUE(browser->isVisibleTo(view));
}

// By the image rule, 40 pixels would give 40 * 15 + 90 = 690 twips at 15 twips to the pixel. That
// is below 3000, so the minimum width applies, while the height still follows the image.
TEST_F(FullDispDisplay, ANarrowImageGivesA3000TwipsWindowWithTheImageCentred) {
    host.entries = {addPicture(QStringLiteral("narrow.png"), QSize(40, 30))};
    open(1);
    EXPECT_EQ(clientSize(), QSize(px(3000) - frameOf(view).width(), 30 + toolbarPixels()));
    const QRectF at = view->LEAD1->destinationRect();
    // These positions are in twips, so a tolerance of 8 is about half a pixel at 15 twips to the
    // pixel.
    EXPECT_NEAR(at.center().x(), view->LEAD1->innerWidth() / 2, 8);
    EXPECT_NEAR(at.center().y(), view->LEAD1->innerHeight() / 2, 8);
    // The picture keeps its own size in the wider window; it is centred and not stretched.
    EXPECT_EQ(at.size(), QSizeF(40 * ui::twipsPerPixelX(), 30 * ui::twipsPerPixelY()));
}

TEST_F(FullDispDisplay, ResizingWhileATextIsShownKeepsItsSizeForTheNextText) {
    host.entries = {makeFile(QStringLiteral("a.txt")), makeFile(QStringLiteral("b.txt"))};
    open(1);
    view->resize(500, 300);
    // Lets pending events run before the stored size is read.
    QCoreApplication::processEvents();
    const QSize outer = QSize(500, 300) + frameOf(view); // the frame too
    // With a frame 2 pixels wide and 15 twips to the pixel, 502 * 15 = 7530 twips are stored.
    EXPECT_EQ(IniData().HtmlWidth, outer.width() * ui::twipsPerPixelX());
    EXPECT_EQ(IniData().HtmlHeight, outer.height() * ui::twipsPerPixelY());
    click(QStringLiteral("btnNext"));
    // Takes the stored size back through the page rule. If the frame were left out when storing,
    // or not taken off again, the window would change size with each step.
    EXPECT_EQ(clientSize(), QSize(500, 300));
}

TEST_F(FullDispDisplay, AMaximisedViewKeepsItsSizeForEveryKindOfFile) {
    // An image, a text and an unregistered type: each would set a different size in a normal
    // window.
    host.entries = {makeFile(QStringLiteral("photo.png")), makeFile(QStringLiteral("a.txt")),
                    makeFile(QStringLiteral("a.xyz"))};
    open(1);
    view->showMaximized();
    QCoreApplication::processEvents();
    const QSize maximised = clientSize();
    for (int i = 2; i <= 3; ++i) {
        click(QStringLiteral("btnNext"));
        EXPECT_EQ(clientSize(), maximised) << i;
    }
    EXPECT_TRUE(shownPrompts().isEmpty());
}

// Unlimited, the image rule would ask for 3000 * 15 + 90 = 45090 twips, or 3006 pixels, at 15
// twips to the pixel. The screen has to be smaller than that for the limit to be tested.
TEST_F(FullDispDisplay, ALargePhotoAt100PercentGivesAWindowNoLargerThanTheScreen) {
    host.entries = {addPicture(QStringLiteral("large.png"), QSize(3000, 2000))};
    open(1);
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_LE(view->frameGeometry().width(), screen.width());
    EXPECT_LE(view->frameGeometry().height(), screen.height());
    // Checks the position too: a window of a fitting size could still reach past an edge.
    EXPECT_TRUE(screen.contains(view->frameGeometry()));
    // Only the window is limited. The zoom stays at 100 %.
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -large.png-  100%"));
}

// A photo stored sideways with a tag that turns it: the window takes the picture's shown
// size, and the picture is upright in it, also after a zoom.
TEST_F(FullDispDisplay, ATaggedPhotoIsShownUprightInAWindowOfItsShownSize) {
    const Quarters upright{Qt::green, Qt::red, Qt::yellow, Qt::blue};
    // Stored 400 x 200 and shown 200 x 400, so the checks below expect width and height exchanged.
    writeTaggedJpeg(path(QStringLiteral("phone.jpg")), quarteredPicture(400, 200), 6);
    host.entries = {QStringLiteral("phone.jpg")};
    for (const bool zoomedOut : {false, true}) {
        SCOPED_TRACE(zoomedOut ? "at 90 %" : "at 100 %");
        // Each pass opens a fresh view, so the second starts from 100 % and takes a single step
        // down.
        open(1);
        if (zoomedOut) {
            QTest::mouseClick(view->LEAD1->viewport(), Qt::RightButton);
            // With one entry in the list, Next wraps round to the same photo and displays it again
            // at the current zoom.
            click(QStringLiteral("btnNext")); // shown again at 90 %, decoded smaller
        }
        // One step out divides by 1.1, so the 200 x 400 picture is drawn at about 181.8 x 363.6
        // pixels.
        const double zoom = zoomedOut ? 1 / 1.1 : 1;
        // The bitmap's size is that of the whole picture in both passes, although the second draws
        // it smaller.
        EXPECT_EQ(view->LEAD1->bitmapWidth(), 200 * ui::twipsPerPixelX());
        EXPECT_EQ(view->LEAD1->bitmapHeight(), 400 * ui::twipsPerPixelY());
        if (!zoomedOut) {
            EXPECT_EQ(clientSize(),
                      QSize(px(200 * ui::twipsPerPixelX() + 90) - frameOf(view).width(),
                            400 + toolbarPixels()));
        }
        const QRectF at = view->LEAD1->destinationRect();
        // Turns the drawn area from twips into pixels, cutting off fractions; hence the tolerance
        // of one pixel below.
        const QRect picture(int(at.x() / ui::twipsPerPixelX()), int(at.y() / ui::twipsPerPixelY()),
                            int(at.width() / ui::twipsPerPixelX()),
                            int(at.height() / ui::twipsPerPixelY()));
        EXPECT_NEAR(picture.width(), 200 * zoom, 1);
        EXPECT_NEAR(picture.height(), 400 * zoom, 1);
        // Cuts the picture out of the grabbed viewport, so that the background around it does not
        // enter the comparison of the quarters.
        const QImage shot = view->LEAD1->viewport()->grab().toImage().copy(picture);
        EXPECT_TRUE(nearQuarters(quartersOf(shot), upright));
        view->Unload();
        flushDeletes();
    }
}

TEST_F(FullDispDisplay, SearchResultsAreShownByTheirFullPaths) {
    // A folder other than the list's own, so joining the entry to the current directory would not
    // find the file.
    const QString elsewhere = makeDir(QStringLiteral("fulldisp-elsewhere"));
    writeQt(elsewhere + QStringLiteral("/found.png"), photo(60, 40), "png");
    // Makes the view take entries as whole paths. SetUp() turns the mode off again for the next
    // test.
    Session().setFullPathListMode(true);
    host.entries = {elsewhere + QStringLiteral("/found.png")};
    open(1);
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("LEAD1")});
    EXPECT_EQ(view->LEAD1->bitmapWidth(), 60 * ui::twipsPerPixelX());
    EXPECT_EQ(view->windowTitle(),
              QStringLiteral("Full Display -%1/found.png-  100%").arg(elsewhere));
}

TEST_F(FullDispDisplay, AnEntryPastTheEndGivesOneBoxAndTheViewWorksOn) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                    addPicture(QStringLiteral("b.png"), QSize(80, 60)),
                    addPicture(QStringLiteral("c.png"), QSize(80, 60))};
    open(3);
    host.entries.removeLast(); // the list shrank while the view was open
    // Asks for position 3 of a list that now has two entries.
    display(3);
    // Must hold before the next line, as front() needs at least one box.
    ASSERT_EQ(shownPrompts(), QStringList{errorText(err::IndexOutOfBounds)});
    EXPECT_EQ(boxes().shown().front().style, ui::vbExclamation | ui::vbOKOnly);
    view->resize(view->width() + 20, view->height() + 10); // a layout after the failure
    QCoreApplication::processEvents();
    // The failed display leaves the name empty in the caption, without that of the earlier entry.
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display --  100%"));
    click(QStringLiteral("btnNext"));
    // Next from 3, past the end of two entries, wraps to 1.
    EXPECT_EQ(FullDispIndex, 1);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -a.png-  100%"));
    // Still the one box from the failed display: neither the resize nor Next has added another.
    EXPECT_EQ(shownPrompts().size(), 1);
}

TEST_F(FullDispDisplay, AnEmptyListGivesOneBoxAndTheViewWorksOnWhenEntriesCome) {
    // The host starts with no entries, so even position 1 is out of range.
    open(1);
    EXPECT_EQ(shownPrompts(), QStringList{errorText(err::IndexOutOfBounds)});
    click(QStringLiteral("btnBefore")); // leaves 0 on the empty list
    EXPECT_EQ(FullDispIndex, 0);
    EXPECT_EQ(shownPrompts().size(), 2);
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60))};
    click(QStringLiteral("btnNext"));
    // From 0, Next goes to the first entry, and the box count below stays at 2.
    EXPECT_EQ(FullDispIndex, 1);
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("LEAD1")});
    EXPECT_EQ(shownPrompts().size(), 2);
}

TEST_F(FullDispDisplay, AFileTheImageControlCannotReadGivesOneBoxAndTheNextDisplayWorks) {
    host.entries = {addFile(QStringLiteral("broken.jpg"), "not a picture at all"),
                    addPicture(QStringLiteral("b.png"), QSize(80, 60))};
    open(1);
    EXPECT_EQ(shownPrompts().size(), 1);
    // A display that fails must clear this flag as well, not just one that succeeds.
    EXPECT_FALSE(view->DispBusyFlg);
    view->resize(300, 200);
    QCoreApplication::processEvents();
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("LEAD1")});
    EXPECT_EQ(shownPrompts().size(), 1);
}

// The index goes 1, 3, 1, 2, then 1 and 2 again: Before wraps at the start and Next at the end.
TEST_F(FullDispDisplay, StepsWrapBothWaysAndFollowTheList) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                    makeFile(QStringLiteral("b.txt")),
                    addPicture(QStringLiteral("c.png"), QSize(80, 60))};
    open(1);
    click(QStringLiteral("btnBefore"));
    EXPECT_EQ(FullDispIndex, 3);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -c.png-  100%"));
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(FullDispIndex, 1);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -a.png-  100%"));
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("mdrFullDisp")});
    host.entries[1] = addPicture(QStringLiteral("d.png"), QSize(80, 60)); // read afresh
    // Stepping away and back displays entry 2 anew. It was a text and is now a picture, so the
    // control has to change as well as the name.
    click(QStringLiteral("btnBefore"));
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -d.png-  100%"));
    EXPECT_TRUE(shownPrompts().isEmpty());
}

TEST_F(FullDispDisplay, EveryDisplayStopsTheSingleViewsPlayerFirst) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60))};
    open(1);
    EXPECT_EQ(host.singleViewStops, 1);
    // The only entry is displayed again, and that counts as a second display with its own stop.
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(host.singleViewStops, 2);
}

TEST_F(FullDispDisplay, AMediumThatFailsBeforeAnyOpenedKeepsTheToolbarAndALineInView) {
    // Begins like an AVI file but has no usable content, so the player fails to open it and has no
    // picture size to offer.
    host.entries = {addFile(QStringLiteral("broken.avi"), QByteArray("RIFF....AVI junk", 16)),
                    addPicture(QStringLiteral("b.png"), QSize(80, 60))};
    open(1);
    ASSERT_EQ(shownPrompts().size(), 1) << "the player's own box for the failed open";
    QToolBar* toolbar = view->tlbFullDisp;
    // With no medium to size the window by, it must still be as wide as the toolbar wants and
    // leave room for a line of text.
    EXPECT_GE(clientSize().width(), toolbar->sizeHint().width());
    EXPECT_GE(clientSize().height(), toolbarPixels() + view->fontMetrics().lineSpacing());
    // Every button is on the toolbar, Next among them, and it goes on.
    QWidget* next = toolbar->widgetForAction(view->button(QStringLiteral("btnNext")));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisibleTo(view));
    EXPECT_TRUE(view->rect().contains(next->geometry().translated(toolbar->pos())));
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("LEAD1")});
}

TEST_F(FullDispDisplay, ASoundWithNoOutputAfterAVideoGetsTheWindowItGetsWhenShownFirst) {
    // Kept until the test ends, because tone.wav has to fail in both halves.
    const NoAudioOutput none;
    host.entries = {makeFile(QStringLiteral("tone.wav"))};
    open(1);
    ASSERT_EQ(shownPrompts(), QStringList{mci::errorText(mci::MCIERR_WAVE_OUTPUTSUNSUITABLE)});
    // The reference size: the same failing sound in a view that has opened nothing before.
    const QSize first = clientSize();
    view->Unload();
    flushDeletes();

    host.entries = {makeFile(QStringLiteral("a.avi")), makeFile(QStringLiteral("tone.wav"))};
    open(1);
    const qint32 videoHeight = view->SntFullDisp->NeedHeight();
    const QSize video = clientSize();
    // Without this difference, the comparison with the first size below would prove nothing.
    ASSERT_GT(video.height(), first.height()) << "the video's picture and its controls";
    click(QStringLiteral("btnNext"));
    ASSERT_EQ(shownPrompts().size(), 2) << "the device box once more";
    EXPECT_EQ(clientSize(), first) << "no room kept for the video's picture";
    // The site has no height although NeedHeight() still reports the video's, so the window's
    // layout cannot rely on that value alone here.
    EXPECT_EQ(view->site(QStringLiteral("SntFullDisp"))->height(), 0);
    // The player itself keeps the sizes of its last medium that opened.
    EXPECT_EQ(view->SntFullDisp->NeedHeight(), videoHeight);
    // And the window is sized for a video again after it.
    click(QStringLiteral("btnBefore"));
    EXPECT_EQ(clientSize(), video);
}

} // namespace
} // namespace lmv::test
