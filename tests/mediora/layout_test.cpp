// The panel's arithmetic: the layout of the frame, the area, the name row and the lamp; the
// place of an image; the shrink of a catalog image.
#include "controls/mediora/geometry.h"

#include <gtest/gtest.h>

using namespace lmv::mediora;

namespace {

double exact(double twips, bool) {
    return twips;
}

// A control of whole pixels of 15 twips.
double wholePixels(double twips, bool) {
    return std::round(twips / 15) * 15;
}

} // namespace

TEST(PanelLayout, FrameAreaNameRowAndLamp) {
    // 400 x 300 pixels at 15 twips a pixel, a name label 270 twips high.
    const PanelLayout l = panelLayout(6000, 4500, 270, false, 15, 15);
    EXPECT_EQ(l.lineTop, QLineF(0, 0, 6000, 0));
    EXPECT_EQ(l.lineLeft, QLineF(0, 0, 0, 4500));
    EXPECT_EQ(l.lineRight, QLineF(5978, 0, 5978, 4500)); // half of a 3-pixel pen: 22.5 -> 22
    EXPECT_EQ(l.lineBottom, QLineF(0, 4478, 6000, 4478));
    EXPECT_EQ(l.area, QRectF(50, 50, 5900, 4400 - 372));
    EXPECT_EQ(l.labelTop, 4180);
    EXPECT_EQ(l.lineSepWhite, QLineF(50, 4130, 5950, 4130));
    EXPECT_EQ(l.lineSepBlack, QLineF(50, 4115, 5950, 4115)); // one pixel above
    EXPECT_EQ(l.lamp, QPointF(5950 - 135 - 25, 4180 + (270 - 135) / 2.0));
    EXPECT_TRUE(l.frameShown);
}

TEST(PanelLayout, FullSizeTakesTheWholePanelAndHidesTheFrame) {
    const PanelLayout l = panelLayout(6000, 4500, 270, true, 15, 15);
    EXPECT_EQ(l.area, QRectF(0, 0, 6000, 4500));
    EXPECT_FALSE(l.frameShown);
    EXPECT_EQ(l.lamp, QPointF(5790, 4247.5)); // at the right end of the hidden name row
    // Odd twips per pixel: the frame's half pen rounds half to even.
    EXPECT_EQ(panelLayout(6000, 4500, 270, false, 13, 13).lineRight.x1(), 6000 - 20);
}

TEST(PanelLayout, APanelSmallerThanItsMarginsHasAnEmptyArea) {
    const PanelLayout l = panelLayout(90, 300, 270, false, 15, 15);
    EXPECT_EQ(l.area.width(), 0);
    EXPECT_EQ(l.area.height(), 0);
}

TEST(ImagePlace, OwnSizeFittedAndTheTies) {
    const struct {
        const char* what;
        double bw, bh, aw, ah;
        bool stretch;
        QRectF place;
    } cases[] = {
        {"smaller: own size, centred", 40, 30, 100, 100, false, {80, 85, 40, 30}},
        {"stretched: the width limits", 40, 30, 100, 100, true, {50, 62.5, 100, 75}},
        {"wider than the area", 400, 100, 100, 100, false, {50, 87.5, 100, 25}},
        {"taller than the area", 100, 400, 100, 100, false, {87.5, 50, 25, 100}},
        {"a tie is height-limited", 100, 100, 100, 100, true, {50, 50, 100, 100}},
        // 1 x 20000 pixels in a wide panel: bh x area width passes 32 bits.
        {"a tall picture", 15, 300000, 8900, 5000, false, {50 + (8900 - 0.25) / 2, 50, 0.25, 5000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(imagePlace(c.bw, c.bh, c.aw, c.ah, 50, c.stretch, exact), c.place) << c.what;
}

TEST(ImagePlace, EachSizeComesFromTheOneTheControlHolds) {
    // 4000 x 3000 pixels into 5850 x 4085 twips: the height limits; the control holds 272
    // pixels of it (4080 twips), and the width follows from that, again in whole pixels.
    const QRectF p = imagePlace(60000, 45000, 5850, 4085, 50, false, wholePixels);
    EXPECT_EQ(p, QRectF(50 + (5850 - 5445) / 2.0, 50, 5445, 4080));
}

TEST(CatalogShrink, TheLimitingSideAndTheTies) {
    const struct {
        double fw, fh;
        std::optional<QSizeF> to;
    } cases[] = {
        {3000, 1000, QSizeF(1500, 500)},  // as high as the area: shrunk, the width limits
        {600, 400, std::nullopt},         // smaller both ways: kept
        {1500, 1000, QSizeF(1500, 1000)}, // exactly the area: the tie is height-limited
        {1000, 3000, QSizeF(1000.0 / 3, 1000)},
        {1400, 1200, QSizeF(1000 * 1400.0 / 1200, 1000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogShrink(c.fw, c.fh, 1500, 1000), c.to) << c.fw << "x" << c.fh;
}
