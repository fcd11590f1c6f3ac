// Zoom and pan with the mouse on the image, the actual-size button, and the zoom kept from
// one image to the next.
#include "lmv/windows/fulldispindex.h"
#include "platform/imaging/imageview.h"
#include "platform/imaging/pointer.h"
#include "platform/ui/twips.h"
#include "tests/fulldisp/fulldispfixture.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>

namespace lmv::test {
namespace {

// Drives the view's image control with synthetic mouse events on its viewport and reads the
// outcome from the window caption, the pan fields and the image's destination rectangle, which is
// in twips. Each test starts with the first of two pictures on show, so that stepping can also
// show what one image hands on to the next. The expected place of an unpanned image is worked out
// in the fixture from the zoom and the picture's pixels, so it does not depend on the view's own
// result.
class FullDispMouse : public FullDispTest {
protected:
    void SetUp() override {
        FullDispTest::SetUp();
        host.entries = {addPicture(QStringLiteral("a.png"), QSize(300, 200)),
                        addPicture(QStringLiteral("b.png"), QSize(120, 90))};
        open(1);
    }
    QWidget* surface() const { return view->LEAD1->viewport(); }
    void clickImage(Qt::MouseButton button) {
        // Press and release fall on the same point with no move between them, which makes this a
        // click and not a drag.
        QTest::mouseClick(surface(), button, {}, QPoint(100, 80));
        QCoreApplication::processEvents();
    }
    QString title() const { return view->windowTitle(); }
    // Where the image stands centred at the zoom (halves rounded to even).
    QRectF centred(double zoom, QSizeF pixels) const {
        // The size is rounded to whole twips before the margins are halved from it: at 1.1 a width
        // of 300 pixels is 330 pixels, or 4950 twips at 15 twips a pixel.
        const double w = std::nearbyint(zoom * pixels.width() * ui::twipsPerPixelX());
        const double h = std::nearbyint(zoom * pixels.height() * ui::twipsPerPixelY());
        return {std::nearbyint((view->LEAD1->innerWidth() - w) / 2),
                std::nearbyint((view->LEAD1->innerHeight() - h) / 2), w, h};
    }
};

TEST_F(FullDispMouse, ALeftClickZoomsInAndARightClickZoomsOut) {
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  100%"));
    const QSize window = clientSize();
    clickImage(Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  110%"));
    EXPECT_EQ(view->LEAD1->destinationRect().width(), 330 * ui::twipsPerPixelX());
    EXPECT_EQ(clientSize(), window) << "the window does not follow the zoom";
    clickImage(Qt::RightButton);
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  100%"));
    clickImage(Qt::RightButton);
    // 1 / 1.1 is 90.9 %, which the caption cuts to 90 and does not round to 91.
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  90%"));
    EXPECT_EQ(view->LEAD1->destinationRect(), centred(1 / 1.1, QSizeF(300, 200)));
    clickImage(Qt::MiddleButton);
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  90%"));
}

TEST_F(FullDispMouse, ADragMovesTheImageAndItsReleaseDoesNotZoom) {
    const QRectF before = view->LEAD1->destinationRect();
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(view->LEAD1->mousePointer(), imaging::kSizeAllPointer);
    QTest::mouseMove(surface(), QPoint(110, 85));
    QTest::mouseMove(surface(), QPoint(130, 95));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(130, 95));
    QCoreApplication::processEvents();
    // The two moves add up to 10 + 20 and 5 + 10 pixels. Each must count from the point before it;
    // adding distances taken from the press would give 10 + 30 across.
    EXPECT_EQ(view->PanX, 30 * ui::twipsPerPixelX());
    EXPECT_EQ(view->PanY, 15 * ui::twipsPerPixelY());
    EXPECT_EQ(view->LEAD1->destinationRect(),
              before.translated(30 * ui::twipsPerPixelX(), 15 * ui::twipsPerPixelY()));
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  100%"));
    EXPECT_FALSE(view->PanFlg);
    EXPECT_EQ(view->LEAD1->mousePointer(), imaging::kCustomPointer);
    clickImage(Qt::LeftButton); // the next click zooms again, the pan with it
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  110%"));
    // The zoom scales the pan too: 30 pixels are 450 twips at 15 twips a pixel, and 450 x 1.1 is
    // 495. The literal number holds only at that scale.
    EXPECT_EQ(view->PanX, 495);
}

TEST_F(FullDispMouse, AMoveWithoutTheLeftButtonDoesNothing) {
    const QRectF before = view->LEAD1->destinationRect();
    QTest::mouseMove(surface(), QPoint(150, 120));
    QTest::mousePress(surface(), Qt::RightButton, {}, QPoint(150, 120));
    QTest::mouseMove(surface(), QPoint(170, 130));
    QTest::mouseRelease(surface(), Qt::RightButton, {}, QPoint(170, 130));
    // The right button's release zooms out even though the mouse moved, but the pan stays 0, so
    // the rectangle below differs through the zoom alone.
    EXPECT_EQ(view->PanX, 0);
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  90%"));
    EXPECT_NE(view->LEAD1->destinationRect(), before);
}

TEST_F(FullDispMouse, TheNextImageKeepsTheZoomCentredAndActualSizeResetsIt) {
    clickImage(Qt::LeftButton);
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseMove(surface(), QPoint(140, 100));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(140, 100));
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(title(), QStringLiteral("Full Display -b.png-  110%"));
    // The pan belongs to the image that was dragged; only the zoom goes on to the next one.
    EXPECT_EQ(view->PanX, 0);
    EXPECT_EQ(view->LEAD1->destinationRect(), centred(1.1, QSizeF(120, 90)));
    // The window is sized to the zoomed image: 132 x 99 pixels and the frame's 90 twips.
    EXPECT_EQ(clientSize(),
              QSize(ui::twipsToPixelsX(3000) - frameOf(view).width(), 99 + toolbarPixels()));
    // Unlike a click on the image, this button sizes the window again: the image area's height
    // goes from 99 to 90 pixels. The width stays at the 3000 twip minimum, as 120 pixels and the
    // frame need only 1890 twips at 15 twips a pixel.
    click(QStringLiteral("btnToubai"));
    EXPECT_EQ(title(), QStringLiteral("Full Display -b.png-  100%"));
    EXPECT_EQ(clientSize(),
              QSize(ui::twipsToPixelsX(3000) - frameOf(view).width(), 90 + toolbarPixels()));
    EXPECT_EQ(view->LEAD1->destinationRect(), centred(1, QSizeF(120, 90)));
}

TEST_F(FullDispMouse, ZoomingInAfterADecodeForASmallerZoomShowsEveryPixelAgain) {
    // Eight steps down give 1 / 1.1^8, about 0.466, at which 300 pixels are shown as about 140.
    for (int i = 0; i < 8; ++i)
        clickImage(Qt::RightButton);
    click(QStringLiteral("btnNext"));
    click(QStringLiteral("btnBefore")); // shown again at 46 %: decoded at that size
    EXPECT_LT(view->LEAD1->buffer().pixels().width(), 300);
    for (int i = 0; i < 8; ++i)
        clickImage(Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Full Display -a.png-  100%"));
    // If the small decode were merely stretched, the caption would still say 100 % but the buffer
    // would hold too few pixels.
    EXPECT_EQ(view->LEAD1->buffer().pixels().size(), QSize(300, 200));
}

} // namespace
} // namespace lmv::test
