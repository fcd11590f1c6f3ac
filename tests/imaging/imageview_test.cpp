// The held picture and the image view: decoding only what is shown and all of it when an
// operation needs it, the display rectangles, automatic size with scrolling, the pan
// window, mouse input in twips, pointers, rendering onto another device and the clipboard.
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imageview.h"
#include "platform/imaging/imagewriter.h"
#include "platform/imaging/panwindow.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;
using imaging::ImageBuffer;
using imaging::ImageView;

namespace {

// An inch has 1440 twips, and 1440 / 96 = 15.
constexpr int kTpp = 15; // twips per pixel on the test screen (96 DPI)

// Columns of one pixel, black and white in turn: a picture that only a full decode keeps.
QImage stripes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// Compares an even and an odd column exactly, so a blend of neighbours fails both tests. The
// picture must be at least 12 x 6 pixels.
bool isStriped(const QImage& image) {
    return image.pixelColor(10, 5) == QColor(Qt::black) &&
           image.pixelColor(11, 5) == QColor(Qt::white);
}

// A shown view of 200 x 150 pixels whose background is green.
struct ShownView {
    // Declared before the view, which takes its address as parent; the window deletes the view
    // when it is destroyed.
    QWidget window;
    ImageView* view = new ImageView(&window);
    ShownView() {
        // The pictures used with this view are red and blue, so a green pixel in a shot means that
        // nothing was painted there.
        QPalette p = view->viewport()->palette();
        p.setColor(QPalette::Window, Qt::green);
        view->viewport()->setPalette(p);
        view->setGeometry(0, 0, 200, 150);
        window.resize(200, 150);
        window.show();
        // The ASSERT macros return from the function, which a constructor does not allow; a window
        // that is not exposed is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Grabs the viewport alone, so pixel positions count from its corner and scroll bars are not
    // in the picture.
    QImage shot() const { return view->viewport()->grab().toImage(); }
};

// Takes pixels, so the tests can state rectangles in the unit of the screen: a width of 200
// becomes 3000.
QRectF twips(double x, double y, double w, double h) {
    return {x * kTpp, y * kTpp, w * kTpp, h * kTpp};
}

} // namespace

TEST(ImageBuffer, OperationsThatNeedEveryPixelDecodeTheFileAgainInFull) {
    const QString dir = makeDir(QStringLiteral("buffer"));
    const QString file = writeQt(dir + QStringLiteral("/stripes.png"), stripes(800, 600), "png");
    ImageBuffer b;
    // The second argument bounds the decode: 800 x 600 fits into 100 x 100 as 100 x 75, while
    // size() goes on giving the size of the file's picture.
    b.load(file, QSize(100, 100));
    EXPECT_EQ(b.size(), QSize(800, 600));
    EXPECT_EQ(b.pixels().size(), QSize(100, 75));
    EXPECT_FALSE(isStriped(b.pixels())); // the stripes blend into grey when shown small

    // Saving without a shrink writes every pixel of the image.
    b.save(dir + QStringLiteral("/full.bmp"), imaging::format::Bitmap, 24, 2);
    const imaging::DecodedImage saved = imaging::decodeImageFile(dir + QStringLiteral("/full.bmp"));
    EXPECT_EQ(saved.size, QSize(800, 600));
    EXPECT_TRUE(isStriped(saved.pixels));

    // A resize to more pixels than are held decodes the file at that size.
    b.load(file, QSize(100, 100));
    b.resize(QSize(400, 600));
    EXPECT_EQ(b.size(), QSize(400, 600));
    EXPECT_EQ(b.pixels().size(), QSize(400, 600));
    // One to fewer scales what is held.
    b.resize(QSize(40, 30));
    EXPECT_EQ(b.pixels().size(), QSize(40, 30));
    EXPECT_EQ(errorOf([&] { b.resize(QSize(0, 30)); }), err::InvalidCall);
}

TEST(ImageBuffer, AFailedLoadLeavesNothingOfTheFileBefore) {
    const QString dir = makeDir(QStringLiteral("failed"));
    const QString good = writeQt(dir + QStringLiteral("/good.png"), halves(40, 30), "png");
    // A JPEG's first bytes with no picture behind them: 4 bytes and 7 characters make the 11. The
    // space also ends the \xE0 escape, which would otherwise take in the "b" as a hex digit.
    writeFile(dir + QStringLiteral("/bad.jpg"), QByteArray("\xFF\xD8\xFF\xE0 broken", 11));
    ImageBuffer b;
    // A good picture is held first, so that anything the failed load left behind would show up in
    // isNull().
    b.load(good);
    EXPECT_EQ(errorOf([&] { b.load(dir + QStringLiteral("/bad.jpg")); }), imaging::kInvalidPicture);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(errorOf([&] { b.save(dir + QStringLiteral("/x.cch"), 20, 24, -5); }),
              imaging::kInvalidPicture);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/x.cch")));
    EXPECT_EQ(errorOf([&] { b.copyToClipboard(); }), imaging::kInvalidPicture);
    // Filled again, because the failed load had already emptied the buffer and the next check
    // would pass without the empty name doing anything.
    b.load(good);
    b.load(QString()); // the empty name empties the buffer without failing
    EXPECT_TRUE(b.isNull());
}

TEST(ImageView, SizesAreInTwipsOfOnePixelEach) {
    const QString file =
        writeQt(makeDir(QStringLiteral("twips")) + QStringLiteral("/p.png"), halves(40, 30), "png");
    // 40 x 30 pixels at 15 twips each; the size is asked of the file without a view.
    EXPECT_EQ(ImageView::fileImageSize(file), QSizeF(600, 450));
    ImageView view;
    view.resize(200, 150);
    view.load(file);
    EXPECT_EQ(view.bitmapWidth(), 600);
    EXPECT_EQ(view.bitmapHeight(), 450);
    EXPECT_EQ(view.innerWidth(), 3000);
    EXPECT_EQ(view.innerHeight(), 2250);
    // 300 x 150 twips are 20 x 10 pixels. The turn below swaps the sides to 10 x 20, which is 150
    // x 300 twips.
    view.resizeImage(300, 150);
    EXPECT_EQ(view.buffer().size(), QSize(20, 10));
    view.rotateImage(9000, true, Qt::white);
    EXPECT_EQ(view.bitmapWidth(), 150);
    EXPECT_EQ(view.bitmapHeight(), 300);
}

TEST(ImageView, TheSourcePartIsPaintedIntoTheDestinationWithinTheClips) {
    const QString file =
        writeQt(makeDir(QStringLiteral("rects")) + QStringLiteral("/p.png"), halves(40, 30), "png");
    ShownView s;
    s.view->load(file);
    const QRectF all = twips(0, 0, 200, 150), picture = twips(0, 0, 40, 30);
    // The samples lie on either side of the view's middle at x = 100. A clip cuts without
    // rescaling: with the source clipped to its left 20 columns, red still ends at x = 100 and the
    // rest stays green. With the destination in the right half, the picture's middle falls at x =
    // 150, so 180 is blue and 40 is background.
    const struct {
        const char* what;
        QRectF dst, dstClip, src, srcClip;
        QColor left, right; // at (40, 75) and (180, 75)
    } cases[] = {
        {"whole picture stretched", all, all, picture, picture, Qt::red, Qt::blue},
        {"left half of the picture", all, all, twips(0, 0, 20, 30), picture, Qt::red, Qt::red},
        {"destination clipped", all, twips(0, 0, 100, 150), picture, picture, Qt::red, Qt::green},
        {"source clipped", all, all, picture, twips(0, 0, 20, 30), Qt::red, Qt::green},
        {"destination half", twips(100, 0, 100, 150), all, picture, picture, Qt::green, Qt::blue},
    };
    for (const auto& c : cases) {
        // One view serves all the cases, so each sets all four rectangles and takes nothing over
        // from the case before.
        s.view->setDestinationRect(c.dst);
        s.view->setDestinationClip(c.dstClip);
        s.view->setSourceRect(c.src);
        s.view->setSourceClip(c.srcClip);
        const QImage shot = s.shot();
        EXPECT_EQ(shot.pixelColor(40, 75), c.left) << c.what;
        EXPECT_EQ(shot.pixelColor(180, 75), c.right) << c.what;
    }
}

TEST(ImageView, AResizedPictureGoesOnShowingTheSamePart) {
    // A thumbnail shrinks the picture it shows before writing its catalog image: the view
    // must not shrink the picture on the screen with it.
    const QString file = writeQt(makeDir(QStringLiteral("shrunk")) + QStringLiteral("/p.png"),
                                 halves(800, 600), "png");
    ShownView s;
    // The size in twips is that of the view, 200 x 150 pixels, so fewer pixels than the file's 800
    // x 600 are asked for.
    s.view->load(file, twips(0, 0, 200, 150).size());
    const QRectF all = twips(0, 0, 200, 150);
    s.view->setDestinationRect(all);
    s.view->setDestinationClip(all);
    const struct {
        const char* what;
        QRectF src;         // of the 800 x 600 picture
        QColor left, right; // at (40, 75) and (180, 75)
    } cases[] = {
        {"whole picture", twips(0, 0, 800, 600), Qt::red, Qt::blue},
        {"right half", twips(400, 0, 400, 600), Qt::blue, Qt::blue},
    };
    for (const auto& c : cases) {
        // The case before left a picture of 96 x 72, so the file is loaded anew. The destination
        // set above the loop has to outlast these loads.
        s.view->load(file, twips(0, 0, 200, 150).size());
        // The source stays in pixels of the 800 x 600 picture even after the shrink: its right
        // half starts at 400, which lies outside a picture 96 wide unless the view scales it, to
        // 48.
        s.view->setSourceRect(c.src);
        s.view->setSourceClip(twips(0, 0, 800, 600));
        s.view->resizeImage(96 * kTpp, 72 * kTpp);
        // Stops here if the shrink did not happen, since the colours below would then prove
        // nothing.
        ASSERT_EQ(s.view->buffer().size(), QSize(96, 72));
        const QImage shot = s.shot();
        EXPECT_EQ(shot.pixelColor(40, 75), c.left) << c.what;
        EXPECT_EQ(shot.pixelColor(180, 75), c.right) << c.what;
    }
}

TEST(ImageView, AutomaticRectanglesShowThePictureAtItsSizeAndScrollWhenLarger) {
    const QString dir = makeDir(QStringLiteral("auto"));
    const QString small = writeQt(dir + QStringLiteral("/small.png"), halves(40, 30), "png");
    const QString large = writeQt(dir + QStringLiteral("/large.png"), halves(400, 300), "png");
    ShownView s;
    s.view->setAutoRects(true);
    s.view->setScrolling(true);
    s.view->load(small);
    // The rectangles follow from the picture: its own size at the top left, not stretched over the
    // view's 200 x 150.
    EXPECT_EQ(s.view->destinationRect(), twips(0, 0, 40, 30));
    EXPECT_EQ(s.view->sourceClip(), twips(0, 0, 40, 30));
    QImage shot = s.shot();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(30, 10), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(Qt::green));
    EXPECT_EQ(s.view->horizontalScrollBar()->maximum(), 0);

    s.view->load(large);
    QCoreApplication::processEvents(); // the scroll bars come and take their room
    QScrollBar* h = s.view->horizontalScrollBar();
    // The range is what does not fit. The viewport's width is read after the events ran, because
    // the vertical bar makes it narrower.
    EXPECT_EQ(h->maximum(), 400 - s.view->viewport()->width());
    EXPECT_GT(s.view->verticalScrollBar()->maximum(), 0);
    h->setValue(h->maximum());
    shot = s.shot();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 10), QColor(Qt::blue));
    // The visible part is in pixels of the picture, not twips: scrolled to the end, it stops at
    // the last column, 400.
    EXPECT_EQ(s.view->visiblePart().right(), 400);

    s.view->setScrolling(false); // without scrolling the view shows the top left
    EXPECT_EQ(s.view->visiblePart().left(), 0);
}

TEST(ImageView, ThePanWindowMovesTheShownPart) {
    const QString file =
        writeQt(makeDir(QStringLiteral("pan")) + QStringLiteral("/p.png"), halves(800, 600), "png");
    ShownView s;
    s.view->setAutoRects(true);
    s.view->setScrolling(true);
    s.view->load(file);
    QCoreApplication::processEvents();
    s.view->showPanWindow(true);
    imaging::PanWindow* pan = s.view->panWindow();
    // A fatal check, as the pointer is used right below.
    ASSERT_TRUE(pan && pan->isVisible());
    const QRectF area = pan->pictureArea();
    EXPECT_EQ(s.view->visiblePart().topLeft(), QPointF(0, 0));
    // A press in the middle of the picture brings its middle into view.
    QTest::mouseClick(pan, Qt::LeftButton, {}, area.center().toPoint());
    // The click is rounded to a whole pixel of the pan window, which can stand for several of the
    // picture's 800 x 600, hence the tolerance.
    EXPECT_NEAR(s.view->visiblePart().center().x(), 400, 3);
    EXPECT_NEAR(s.view->visiblePart().center().y(), 300, 3);

    // Without scrolling the destination itself moves.
    s.view->setScrolling(false);
    s.view->setDestinationRect(twips(0, 0, 800, 600));
    s.view->setDestinationClip(twips(0, 0, 800, 600));
    s.view->panTo(QPointF(700, 500)); // from the middle of the view at (100, 75)
    // At one to one, picture point (700, 500) lands on (100, 75) when the destination starts at
    // 100 - 700 = -600 and 75 - 500 = -425.
    EXPECT_EQ(s.view->destinationRect().topLeft(), QPointF(-600 * kTpp, -425 * kTpp));
    EXPECT_EQ(s.view->visiblePart().center(), QPointF(700, 500));
    s.view->showPanWindow(false);
    // Hiding keeps the pan window alive, so the pointer taken earlier can still be asked.
    EXPECT_FALSE(pan->isVisible());
}

TEST(ImageView, MouseInputComesInTwipsOfTheView) {
    ShownView s;
    // The spies must be connected before the input is sent; they record only what is emitted from
    // then on.
    QSignalSpy pressed(s.view, &ImageView::mousePressed);
    QSignalSpy released(s.view, &ImageView::mouseReleased);
    QSignalSpy clicked(s.view, &ImageView::clicked);
    QSignalSpy doubled(s.view, &ImageView::doubleClicked);
    // Events go to the viewport, which is what receives the mouse in a scroll area. Position (10,
    // 5) arrives as 10 * 15 = 150 and 5 * 15 = 75, and the release at (12, 6) as 180 and 90.
    QTest::mousePress(s.view->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 5));
    QTest::mouseRelease(s.view->viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(12, 6));
    // Fatal, because the lines below index the first recorded signal.
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(pressed[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(pressed[0][2].toPointF(), QPointF(150, 75));
    EXPECT_EQ(released[0][2].toPointF(), QPointF(180, 90));
    EXPECT_EQ(clicked.size(), 0); // a right click is no click
    QTest::mouseClick(s.view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicked.size(), 1);
    QTest::mouseDClick(s.view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(doubled.size(), 1);
}

TEST(ImageView, PointerStylesAndTheCustomPointer) {
    ImageView view;
    const auto shape = [&] { return view.viewport()->cursor().shape(); };
    view.setMousePointer(15);
    EXPECT_EQ(shape(), Qt::SizeAllCursor);
    // The icon is only stored here; style 99 then puts it to use.
    view.setMouseIcon(QCursor(Qt::CrossCursor));
    view.setMousePointer(99);
    EXPECT_EQ(shape(), Qt::CrossCursor);
    // A refused style throws and leaves the one in force, as the next line checks.
    EXPECT_EQ(errorOf([&] { view.setMousePointer(16); }), err::InvalidProperty);
    EXPECT_EQ(view.mousePointer(), 99);
    view.setMousePointer(0);
    // Style 0 removes the viewport's own cursor instead of setting an arrow, so the parent's
    // cursor shows through.
    EXPECT_FALSE(view.viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST(ImageView, RendersOntoAnyDeviceInItsTwipsAndCopiesToTheClipboard) {
    const QString file = writeQt(makeDir(QStringLiteral("render")) + QStringLiteral("/p.png"),
                                 halves(40, 30), "png");
    ImageView view;
    // 150 twips are 10 pixels, far fewer than the 40 x 30 that the clipboard must get below.
    view.load(file, QSizeF(150, 150)); // shown small: printing still takes every pixel
    QImage page(400, 400, QImage::Format_RGB32);
    page.setDotsPerMeterX(5669); // 144 DPI: 10 twips a pixel
    page.setDotsPerMeterY(5669);
    page.fill(Qt::white);
    {
        // The painter ends with this block, before the page's pixels are read.
        QPainter p(&page);
        // At 10 twips a pixel the rectangle covers x 144 to 288 and y 144 to 216, with red meeting
        // blue at x = 216. The samples at 140 and 300 fall just outside it and keep the white of
        // the page.
        view.render(p, QRectF(1440, 1440, 1440, 720)); // one inch in, one inch by half an inch
    }
    EXPECT_EQ(page.pixelColor(140, 160), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(180, 180), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(260, 180), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(300, 180), QColor(Qt::white));

    view.copyToClipboard();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(copied.pixelColor(5, 5), QColor(Qt::red));

    // Reporting a failed display also drops the picture, so the sizes fall to 0.
    view.displayFailed();
    EXPECT_TRUE(view.buffer().isNull());
    EXPECT_EQ(view.bitmapWidth(), 0);
}
