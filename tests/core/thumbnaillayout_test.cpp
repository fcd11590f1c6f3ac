/*
 * Checks the two steps behind the grid's geometry as plain calculations, with no window.
 * ThumbnailSizeCheck mends the texts of the four setting boxes and stores their numbers in the
 * settings record; ThumbnailArrangePlan turns such a record and an area into rows, columns, cell
 * places and scroll steps. Both tables start each case from a fresh gridSettings(), so nothing
 * stored by one case reaches the next.
 */
#include "lmv/core/thumbnaillayout.h"
#include "lmv/services/inidata.h"

#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Values within bounds that differ from the clamping limits, so a box that falls back to its
// setting can be told from one that was clamped. Mode 1 lays out by cell height and width, mode 0
// by the counts of rows and columns.
IniDataRecord gridSettings() {
    IniDataRecord s;
    s.ThumbnailFixCountTate = 4;
    s.ThumbnailFixCountYoko = 4;
    s.ThumbnailHeight = 1500;
    s.ThumbnailWidth = 2000;
    s.ThumbnailMaxCount = 80;
    s.ThumbnailMode = 1;
    return s;
}

} // namespace

TEST(ThumbnailSizeCheck, BoxesAreMendedAndStored) {
    // Same order as the box texts: Tate and Yoko counts, then height from SizeTate and width from
    // SizeYoko.
    struct Stored {
        qint16 tate, yoko;
        qint32 height, width;
    };
    const struct {
        const char* name;
        // The text left in a box and the number stored may differ. "3.7" stays as typed while 4 is
        // stored, and halves go to the even neighbour: "2.5" stores 2, "1500.5" stores 1500.
        // Bounds are checked before rounding, so "15.4" is replaced by "15" although it would
        // round to 15 anyway.
        ThumbnailBoxTexts in, out;
        Stored stored;
    } cases[] = {
        {"values within bounds",
         {"3", "5", "1200", "2500"},
         {"3", "5", "1200", "2500"},
         {3, 5, 1200, 2500}},
        {"no numbers take the settings",
         {"x", "", "abc", "1,5"},
         {"4", "4", "1500", "2000"},
         {4, 4, 1500, 2000}},
        {"counts clamped",
         {"0", "20", "1500", "2000"},
         {"1", "15", "1500", "2000"},
         {1, 15, 1500, 2000}},
        {"sizes clamped, the lower bound is 1000",
         {"4", "4", "999.6", "40000"},
         {"4", "4", "1000", "30000"},
         {4, 4, 1000, 30000}},
        {"a small size becomes 1000",
         {"4", "4", "100", "-5"},
         {"4", "4", "1000", "1000"},
         {4, 4, 1000, 1000}},
        {"fractions stay in the box and are rounded",
         {"3.7", "2.5", "1500.5", "2000.4"},
         {"3.7", "2.5", "1500.5", "2000.4"},
         {4, 2, 1500, 2000}},
        {"just past a bound",
         {"15.4", "0.6", "30000.2", "1000"},
         {"15", "1", "30000", "1000"},
         {15, 1, 30000, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDataRecord s = gridSettings();
        // A copy, because the check rewrites the texts in place.
        ThumbnailBoxTexts boxes = c.in;
        ThumbnailSizeCheck(boxes, s);
        EXPECT_EQ(boxes.Tate, c.out.Tate);
        EXPECT_EQ(boxes.Yoko, c.out.Yoko);
        EXPECT_EQ(boxes.SizeTate, c.out.SizeTate);
        EXPECT_EQ(boxes.SizeYoko, c.out.SizeYoko);
        EXPECT_EQ(s.ThumbnailFixCountTate, c.stored.tate);
        EXPECT_EQ(s.ThumbnailFixCountYoko, c.stored.yoko);
        EXPECT_EQ(s.ThumbnailHeight, c.stored.height);
        EXPECT_EQ(s.ThumbnailWidth, c.stored.width);
    }
}

TEST(ThumbnailArrange, FixedCountSharesTheArea) {
    IniDataRecord s = gridSettings();
    s.ThumbnailMode = 0;
    s.ThumbnailFixCountTate = 2;
    s.ThumbnailFixCountYoko = 3;
    // The last two arguments are the size of one pixel in layout units, here 15 each way. Height
    // 6001 over 2 rows and width 9002 over 3 columns both give 3000; the remainder stays unused.
    const ThumbnailLayout l = ThumbnailArrangePlan({300, 6001, 9002}, s, 0, 15, 15);
    EXPECT_EQ(l.rows, 2);
    EXPECT_EQ(l.columns, 3);
    EXPECT_EQ(l.cellHeight, 3000); // rounded down
    EXPECT_EQ(l.cellWidth, 3000);
    // A large scroll step is a whole page, 2 x 3 entries, and a small one is a row of 3.
    EXPECT_EQ(l.largeChange, 6);
    EXPECT_EQ(l.smallChange, 3);
    EXPECT_EQ(l.pageMaxIndex, 5);
    EXPECT_EQ(l.loadMaxIndex, 5);
    // Has to stop the test on failure, since the lines below index into the cells.
    ASSERT_EQ(l.cells.size(), 6u);
    // Row by row, left to right, one pixel of gap right of and below each cell.
    EXPECT_EQ(l.cells[0], (ThumbnailPlace{300, 0, 2985, 2985}));
    EXPECT_EQ(l.cells[2], (ThumbnailPlace{300, 6000, 2985, 2985}));
    EXPECT_EQ(l.cells[3], (ThumbnailPlace{3300, 0, 2985, 2985}));
    // Cell 5 is row 1, column 2: top 300 + 3000, left 2 x 3000, and each side 3000 less the 15 of
    // the gap.
    EXPECT_EQ(l.cells[5], (ThumbnailPlace{3300, 6000, 2985, 2985}));
}

TEST(ThumbnailArrange, PagesAndCellCounts) {
    struct Settings {
        qint16 mode, tate, yoko;
        qint32 height, width;
        qint16 maxCount;
    };
    // pageMax and loadAfter are highest indexes, placed is a count. A page may have more positions
    // than cells: 15 x 15 gives pageMax 224, but a limit of 80 gives loadAfter 79 and 80 places.
    struct Expected {
        int rows, columns, cellHeight, cellWidth, pageMax, loadAfter;
        size_t placed;
    };
    const struct {
        const char* name;
        Settings settings;
        // Highest cell index already made. It can exceed the limit: 99 with a maxCount of 10 stays
        // 99, so 100 cells are placed.
        qint16 loadBefore;
        ThumbnailArea area;
        Expected expected;
    } cases[] = {
        {"fixed size",
         {1, 4, 4, 1500, 2000, 80},
         0,
         {0, 4600, 9000},
         {3, 4, 1500, 2000, 11, 11, 12}},
        {"cell larger than the area",
         {1, 4, 4, 30000, 30000, 80},
         0,
         {0, 4600, 9000},
         {1, 1, 30000, 30000, 0, 0, 1}},
        {"15 x 15 with 80 cells at most",
         {0, 15, 15, 1500, 2000, 80},
         0,
         {0, 15000, 15000},
         {15, 15, 1000, 1000, 224, 79, 80}},
        {"cells made before stay in use",
         {0, 15, 15, 1500, 2000, 10},
         99,
         {0, 15000, 15000},
         {15, 15, 1000, 1000, 224, 99, 100}},
        {"counts of 0 from LMV.INI",
         {0, 0, 0, 1500, 2000, 80},
         0,
         {0, 3000, 3000},
         {1, 1, 3000, 3000, 0, 0, 1}},
        {"sizes of 0 from LMV.INI",
         {1, 4, 4, 0, 0, 80},
         0,
         {0, 3000, 3000},
         {3, 3, 1000, 1000, 8, 8, 9}},
        {"empty area", {0, 4, 4, 1500, 2000, 80}, 0, {0, 0, 0}, {4, 4, 0, 0, 15, 15, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDataRecord s = gridSettings();
        s.ThumbnailMode = c.settings.mode;
        s.ThumbnailFixCountTate = c.settings.tate;
        s.ThumbnailFixCountYoko = c.settings.yoko;
        s.ThumbnailHeight = c.settings.height;
        s.ThumbnailWidth = c.settings.width;
        s.ThumbnailMaxCount = c.settings.maxCount;
        // With fixed sizes the counts come from whole cells that fit: 4600 / 1500 gives 3 rows,
        // 9000 / 2000 gives 4 columns, and never less than 1 of either.
        const ThumbnailLayout l = ThumbnailArrangePlan(c.area, s, c.loadBefore, 15, 15);
        const Expected& e = c.expected;
        EXPECT_EQ(l.rows, e.rows);
        EXPECT_EQ(l.columns, e.columns);
        EXPECT_EQ(l.cellHeight, e.cellHeight);
        EXPECT_EQ(l.cellWidth, e.cellWidth);
        EXPECT_EQ(l.pageMaxIndex, e.pageMax);
        EXPECT_EQ(l.loadMaxIndex, e.loadAfter);
        EXPECT_EQ(l.cells.size(), e.placed);
        // Matters for the empty area, where cells of size 0 less the gap of 15 would come out
        // negative.
        for (const ThumbnailPlace& p : l.cells) {
            EXPECT_GE(p.height, 0);
            EXPECT_GE(p.width, 0);
        }
    }
}
