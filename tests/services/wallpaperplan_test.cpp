/*
 * Checks how a picture's size, the screen's size and three settings become a wallpaper plan: an
 * optional tile flag and an optional size to fit the picture to. A table feeds WallPaperPlanMake
 * and compares both parts of its answer. A second test calls the area ratio and the tile check
 * directly, with sides whose product needs more than 32 bits.
 */
#include "lmv/services/wallpaperplan.h"

#include <gtest/gtest.h>
#include <optional>

using namespace lmv;

TEST(WallpaperPlan, Table) {
    const QSizeF screen(15360, 11520); // 1024 x 768 pixels, 4:3, in twips
    const struct {
        const char* name;
        QSize image; // twips
        // The limit compares areas: 1536 x 768 goes into the screen's 15360 x 11520 exactly 150
        // times, more than 100, so it tiles; 1536 x 1152 goes 100 times, which is not more, and is
        // centred.
        qint16 autoTile, sizeChange, limit;
        std::optional<QString> flag;
        // In the centred row with limit 2 the width is 11520 * 10240 / 8640 = 13653.33, written as
        // the nearest single-precision number.
        std::optional<QSizeF> fit;
    } cases[] = {
        {"1/150 of the screen tiles, unscaled", {1536, 768}, 1, 1, 100, "1", std::nullopt},
        {"exactly 1/100 is centred and fitted", {1536, 1152}, 1, 1, 100, "0", QSizeF(15360, 11520)},
        {"16:9 on 4:3 fits the width", {28800, 16200}, 1, 1, 100, "0", QSizeF(15360, 8640)},
        {"3:4 on 4:3 fits the height", {9000, 12000}, 1, 1, 100, "0", QSizeF(8640, 11520)},
        {"the screen's own shape fits the height",
         {6000, 4500},
         1,
         1,
         100,
         "0",
         QSizeF(15360, 11520)},
        {"a smaller picture is enlarged", {4800, 2700}, 1, 1, 100, "0", QSizeF(15360, 8640)},
        {"6000 x 4000 pixels: area past 32 bits",
         {90000, 60000},
         1,
         1,
         100,
         "0",
         QSizeF(15360, 10240)},
        {"both modes off", {28800, 16200}, 0, 0, 100, std::nullopt, std::nullopt},
        {"fit alone leaves a tile-sized picture",
         {1536, 768},
         0,
         1,
         100,
         std::nullopt,
         std::nullopt},
        {"tiling decision alone", {28800, 16200}, 1, 0, 100, "0", std::nullopt},
        {"only the value 1 switches a mode on",
         {1536, 768},
         2,
         -1,
         100,
         std::nullopt,
         std::nullopt},
        {"limit 2: exactly half the screen is centred",
         {10240, 8640},
         1,
         1,
         2,
         "0",
         QSizeF(13653.3330078125, 11520)},
        {"limit 2: less than half tiles", {10240, 8000}, 1, 1, 2, "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDataRecord settings;
        settings.AutoTileMode = c.autoTile;
        settings.SizeChangeMode = c.sizeChange;
        settings.SizeChangeLimit = c.limit;
        const WallpaperPlan plan = WallPaperPlanMake(c.image, screen, settings);
        EXPECT_EQ(plan.tileFlag, c.flag);
        // Fatal, because the lines below read plan.fitSize whenever the row has a size.
        ASSERT_EQ(plan.fitSize.has_value(), c.fit.has_value());
        if (c.fit) {
            EXPECT_DOUBLE_EQ(plan.fitSize->width(), c.fit->width());
            EXPECT_DOUBLE_EQ(plan.fitSize->height(), c.fit->height());
        }
    }
}

TEST(WallpaperPlan, AreaRatioOfLargePictures) {
    const QSizeF screen(15360, 11520);
    // The picture's area, 5,400,000,000, is past 2^32 = 4,294,967,296.
    EXPECT_DOUBLE_EQ(WallPaperAreaRatio({90000, 60000}, screen), 176947200.0 / 5400000000.0);
    // The largest sides the twips measure can hold.
    EXPECT_GT(WallPaperAreaRatio({2147483647, 2147483647}, screen), 0.0);
    EXPECT_EQ(WallPaperTileCheck({2147483647, 2147483647}, screen, 100), QStringLiteral("0"));
}
