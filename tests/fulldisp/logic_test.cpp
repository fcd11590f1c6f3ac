// The full-size view's stepping through the list and its arithmetic, without a window.
#include "lmv/windows/fulldispgeometry.h"
#include "lmv/windows/fulldispindex.h"

#include <gtest/gtest.h>

namespace lmv {
namespace {

using fulldisp::ZoomPan;

TEST(FullDispStep, WrapsBothWaysAndComesBackFromPastTheEnd) {
    struct Case {
        qint16 index;
        int count;
        qint16 before, next;
    };
    const Case cases[] = {
        {1, 5, 5, 2},             // the first: Previous wraps to the last
        {5, 5, 4, 1},             // the last: Next wraps to the first
        {3, 5, 2, 4},             //
        {1, 1, 1, 1},             // a list of one stays on it
        {0, 0, 0, 1},             // an empty list: Previous leaves 0, Next asks for the first
        {1, 0, 0, 1},             //
        {9, 4, 4, 1},             // the list shrank: back to its last, on to its first
        {0, 3, 3, 1},             // from 0 (Previous on a list that was empty)
        {32767, 40000, 32766, 1}, // beyond 32,767 entries nothing can be addressed
        {1, 40000, 32767, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullDispIndexBefore(c.index, c.count), c.before) << c.index << " of " << c.count;
        EXPECT_EQ(FullDispIndexNext(c.index, c.count), c.next) << c.index << " of " << c.count;
    }
}

TEST(FullDispZoom, ClicksScaleTheZoomAndThePanAndStopAtTheLimits) {
    struct Case {
        ZoomPan from;
        Qt::MouseButton button;
        ZoomPan to;
    };
    const Case cases[] = {
        {{1, 0, 0}, Qt::LeftButton, {1.1, 0, 0}},
        {{1, 0, 0}, Qt::RightButton, {1 / 1.1, 0, 0}},
        {{1, 100, -50}, Qt::LeftButton, {1.1, 110, -55}},
        {{1, 105, 15}, Qt::RightButton, {1 / 1.1, 95, 14}},    // 95.45 and 13.64, rounded
        {{1, 25, 35}, Qt::LeftButton, {1.1, 28, 38}},          // 38.5 goes to the even 38
        {{2, 10, 10}, Qt::MiddleButton, {2, 10, 10}},          // other buttons change nothing
        {{95, 10, 10}, Qt::LeftButton, {95, 10, 10}},          // past 10,000 %: refused
        {{0.0105, 10, 10}, Qt::RightButton, {0.0105, 10, 10}}, // below 1 %: refused
    };
    for (const Case& c : cases) {
        const ZoomPan got = fulldisp::zoomClick(c.from, c.button);
        EXPECT_DOUBLE_EQ(got.ZoomRate, c.to.ZoomRate) << c.from.ZoomRate << " " << c.button;
        EXPECT_EQ(got.PanX, c.to.PanX) << c.from.ZoomRate << " " << c.button;
        EXPECT_EQ(got.PanY, c.to.PanY) << c.from.ZoomRate << " " << c.button;
    }
}

TEST(FullDispZoom, ManyClicksReachTheLimitAndStayInside) {
    ZoomPan z;
    for (int i = 0; i < 500; ++i)
        z = fulldisp::zoomClick(z, Qt::LeftButton);
    EXPECT_LE(z.ZoomRate, fulldisp::kMaxZoom);
    EXPECT_GT(z.ZoomRate * fulldisp::kZoomStep, fulldisp::kMaxZoom);
    for (int i = 0; i < 1000; ++i)
        z = fulldisp::zoomClick(z, Qt::RightButton);
    EXPECT_GE(z.ZoomRate, fulldisp::kMinZoom);
    EXPECT_LT(z.ZoomRate / fulldisp::kZoomStep, fulldisp::kMinZoom);
}

TEST(FullDispPan, ADragStepMovesThePanByTheMouseRounded) {
    const ZoomPan z = fulldisp::panStep({1.5, 10, -10}, 14.5, -0.5);
    EXPECT_EQ(z, (ZoomPan{1.5, 24, -10})); // 24.5 and -10.5 to even
}

TEST(FullDispPlace, TheZoomedImageIsCentredAndMovedByThePan) {
    struct Case {
        ZoomPan z;
        QSizeF image, inner;
        QRectF place;
    };
    const Case cases[] = {
        {{1, 0, 0}, {3000, 1500}, {4000, 2000}, {500, 250, 3000, 1500}},
        {{1.1, 0, 0}, {3000, 1500}, {3000, 1500}, {-150, -75, 3300, 1650}},
        {{1, 150, -75}, {3000, 1500}, {4000, 2000}, {650, 175, 3000, 1500}},
        {{0.5, 0, 0}, {15, 15}, {100, 100}, {46, 46, 8, 8}}, // 7.5 -> 8, 46 from (100 - 8) / 2
        {{1, 0, 0}, {15, 15}, {100, 100}, {42, 42, 15, 15}}, // 42.5 -> 42
    };
    for (const Case& c : cases)
        EXPECT_EQ(fulldisp::imagePlace(c.z, c.image, c.inner), c.place) << c.z.ZoomRate;
}

TEST(FullDispWindow, AnImageWindowIsAtLeast3000TwipsWideAndAsHighAsImageFrameAndToolbar) {
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowWidth(1, 1500), 3000);   // narrow: 3000 twips
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowWidth(1, 2910), 3000);   // exactly 3000 with the frame
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowWidth(1, 6000), 6090);   // the image and 90 twips
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowWidth(0.5, 6000), 3090); // at the zoom
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowWidth(0.25, 6000), 3000);
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowHeight(1, 1500, 300, 420), 2220);
    EXPECT_DOUBLE_EQ(fulldisp::imageWindowHeight(1.1, 1500, 0, 420), 1650 + 420);
}

TEST(FullDispWindow, TheWindowIsKeptOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize least(200, 40);
    struct Case {
        QRect outer, kept;
    };
    const Case cases[] = {
        {{100, 100, 640, 480}, {100, 100, 640, 480}},   // fits: as it is
        {{0, 0, 4006, 3030}, {0, 0, 1280, 1024}},       // a large photo at 100 %: the screen
        {{900, 800, 640, 480}, {640, 544, 640, 480}},   // past the right and lower edges
        {{-300, -20, 640, 480}, {0, 0, 640, 480}},      // past the left and upper edges
        {{50, 50, 0, 10}, {50, 50, 200, 40}},           // never smaller than the least
        {{99999, 99999, 10, 10}, {1080, 984, 200, 40}}, // a stored place far off the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(fulldisp::keepOnScreen(c.outer, screen, least), c.kept) << c.outer.x();
    const QRect second(1280, 0, 1920, 1080); // a screen right of the first
    EXPECT_EQ(fulldisp::keepOnScreen({1000, 10, 500, 400}, second, least),
              QRect(1280, 10, 500, 400));
}

TEST(FullDispCaption, NameAndWholePercentWithTheSignsBlank) {
    EXPECT_EQ(fulldisp::caption(QStringLiteral("a.jpg"), 1),
              QStringLiteral("Full Display -a.jpg-  100%"));
    EXPECT_EQ(fulldisp::caption(QStringLiteral("a.jpg"), 1.1),
              QStringLiteral("Full Display -a.jpg-  110%"));
    EXPECT_EQ(fulldisp::caption(QStringLiteral("a.jpg"), 1 / 1.1),
              QStringLiteral("Full Display -a.jpg-  90%"));
    EXPECT_EQ(fulldisp::caption(QString(), 1), QStringLiteral("Full Display --  100%"));
    EXPECT_EQ(fulldisp::caption(QStringLiteral("/x/写真.png"), 1.1 * 1.1 * 1.1),
              QStringLiteral("Full Display -/x/写真.png-  133%"));
}

TEST(FullDispCaption, ZoomingInAndOutAgainShowsTheSamePercent) {
    // In and out leave the rate a hair below the value it started from.
    ZoomPan z;
    for (int i = 0; i < 7; ++i)
        z = fulldisp::zoomClick(z, Qt::LeftButton);
    for (int i = 0; i < 7; ++i)
        z = fulldisp::zoomClick(z, Qt::RightButton);
    EXPECT_EQ(fulldisp::caption(QStringLiteral("a"), z.ZoomRate),
              QStringLiteral("Full Display -a-  100%"));
    z = fulldisp::zoomClick(fulldisp::zoomClick(z, Qt::RightButton), Qt::LeftButton);
    EXPECT_EQ(fulldisp::caption(QStringLiteral("a"), z.ZoomRate),
              QStringLiteral("Full Display -a-  100%"));
}

TEST(FullDispSlideShow, TheIntervalIsOneTo1000Seconds) {
    EXPECT_EQ(fulldisp::cinemaInterval(1), 1000);
    EXPECT_EQ(fulldisp::cinemaInterval(5), 5000);
    EXPECT_EQ(fulldisp::cinemaInterval(1000), 1000000);
    EXPECT_EQ(fulldisp::cinemaInterval(0), 1000); // 0 would tick without rest
    EXPECT_EQ(fulldisp::cinemaInterval(-7), 1000);
    EXPECT_EQ(fulldisp::cinemaInterval(32767), 1000000);
}

} // namespace
} // namespace lmv
