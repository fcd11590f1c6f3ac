// Turning a picture on a fill colour, and its saturation and contrast.
#include "platform/imaging/adjust.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/support/errorof.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// A 40x20 picture with a marked top-left corner.
QImage marked() {
    QImage image = plain(40, 20, Qt::white).convertToFormat(QImage::Format_RGB32);
    // The painter is a temporary, destroyed at the end of the statement, so painting has ended
    // before the image is returned.
    QPainter(&image).fillRect(0, 0, 4, 4, Qt::red);
    return image;
}

} // namespace

TEST(Rotate, QuarterTurnsMoveThePixelsExactly) {
    const QImage image = marked();
    // Angles are in hundredths of a degree and positive ones turn clockwise. A quarter turn swaps
    // the sides, 40x20 to 20x40, and takes pixel (0, 0) to (19, 0); -9000 must match 27000.
    const struct {
        int hundredths;
        QSize size;
        QPoint corner; // where the red corner goes
    } cases[] = {
        {9000, {20, 40}, {19, 0}},   // clockwise: the top-left corner goes to the top right
        {18000, {40, 20}, {39, 19}}, // upside down
        {27000, {20, 40}, {0, 39}},  // anticlockwise
        {-9000, {20, 40}, {0, 39}},  {36000, {40, 20}, {0, 0}},
    };
    for (const auto& c : cases) {
        const QImage out = imaging::rotated(image, c.hundredths, true, qRgb(0, 0, 255));
        EXPECT_EQ(out.size(), c.size) << c.hundredths;
        EXPECT_EQ(out.pixelColor(c.corner), QColor(Qt::red)) << c.hundredths;
    }
}

TEST(Rotate, TheCanvasGrowsAndTheCornersTakeTheFillColour) {
    const QImage image = plain(100, 100, Qt::white);
    const QImage grown = imaging::rotated(image, 4500, true, qRgb(0, 255, 0));
    // The diagonal of a 100 pixel square is 100 x 1.414, about 141; the tolerance leaves the
    // rounding of the canvas open.
    EXPECT_NEAR(grown.width(), 141, 1);
    EXPECT_NEAR(grown.height(), 141, 1);
    EXPECT_EQ(grown.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(grown.pixelColor(70, 70), QColor(Qt::white));
    // With false the canvas keeps its size. The turned square reaches about 70.7 pixels from the
    // centre, counted across plus down, while (1, 1) lies about 98 away and so shows the fill.
    const QImage kept = imaging::rotated(image, 4500, false, qRgb(0, 255, 0));
    EXPECT_EQ(kept.size(), QSize(100, 100));
    EXPECT_EQ(kept.pixelColor(1, 1), QColor(Qt::green)); // the turned corners fall outside
}

TEST(Colour, LevelsChangeSaturationAndContrastAndZeroChangesNothing) {
    const QImage image = photo(60, 40);
    // Level 0 must return equal pixels, so a photo with many colours is compared whole.
    EXPECT_EQ(imaging::withSaturation(image, 0), image);
    EXPECT_EQ(imaging::withContrast(image, 0), image);

    const QColor c = QColor(200, 100, 50);
    const QImage one = plain(1, 1, c).convertToFormat(QImage::Format_RGB32);
    const QColor grey = imaging::withSaturation(one, -1000).pixelColor(0, 0);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    const QColor vivid = imaging::withSaturation(one, 1000).pixelColor(0, 0);
    EXPECT_GT(vivid.red() - vivid.blue(), c.red() - c.blue()); // further from its grey

    // The numbers here fit each channel's distance from 127.5 scaled by 1 + level / 1000, then
    // rounded and kept within 0 to 255. At 500 the factor is 1.5: 200 becomes 127.5 + 108.75, or
    // 236, and 50 becomes 11. At 1000, 200 would reach 272.5 and stops at 255.
    EXPECT_EQ(imaging::withContrast(one, -1000).pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(imaging::withContrast(one, 1000).pixelColor(0, 0), QColor(255, 73, 0));
    EXPECT_EQ(imaging::withContrast(one, 500).pixelColor(0, 0), QColor(236, 86, 11));

    // The limits themselves, -1000 and 1000, are accepted above; one step beyond raises an error
    // and is not pulled back into the range.
    for (int level : {-1001, 1001}) {
        EXPECT_EQ(errorOf([&] { imaging::withSaturation(one, level); }), err::InvalidProperty);
        EXPECT_EQ(errorOf([&] { imaging::withContrast(one, level); }), err::InvalidProperty);
    }
}
