/*
 * Checks the window layout arithmetic with plain numbers: each test fills in sizes, calls one
 * arrange or drag function and compares the rectangles it returns, so no window is ever created.
 * Most cases sit in tables whose description or inputs are streamed into the failure message. The
 * checks are EXPECT, not ASSERT, so one wrong rectangle does not hide the results after it. Sizes
 * are whole numbers held as doubles, which makes exact comparison valid.
 */
#include "lmv/main/framelayout.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace lmv::frame;

namespace lmv {
// GoogleTest finds this by argument-dependent lookup when a comparison of two rectangles fails.
// The order left, top, width, height matches the braces in the tables, so a printed value can be
// compared with them directly.
void PrintTo(const TwRect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}
} // namespace lmv

// The file pane starts 72 right of the splitter and gets the remaining width, but at least 3000.
// For 7000 wide and a splitter at 4500, only 2428 would remain, so the splitter moves to 7000 - 72
// - 3000 = 3928. A splitter at 3000 or less is not pulled in; the file pane then runs past the
// window's edge.
TEST(FrameLayout, WindowPanesAndMainSplitter) {
    const struct {
        const char* what;
        double width, splitter;
        double pos;
        TwRect dir, file;
    } cases[] = {
        {"room for both", 12000, 3000, 3000, {0, 0, 3000, 6000}, {3072, 0, 8928, 6000}},
        {"file pane at its minimum pulls a wide folder pane in",
         7000,
         4500,
         3928,
         {0, 0, 3928, 6000},
         {4000, 0, 3000, 6000}},
        {"a narrow folder pane keeps its width, the file pane is cut off",
         5000,
         2500,
         2500,
         {0, 0, 2500, 6000},
         {2572, 0, 3000, 6000}},
        {"a negative position from the settings file is 0",
         12000,
         -500,
         0,
         {0, 0, 0, 6000},
         {72, 0, 11928, 6000}},
        {"a window narrower than the file pane",
         2000,
         5000,
         0,
         {0, 0, 0, 6000},
         {72, 0, 3000, 6000}},
        {"a window narrower than both minimums",
         2000,
         3000,
         3000,
         {0, 0, 3000, 6000},
         {3072, 0, 3000, 6000}},
    };
    for (const auto& c : cases) {
        FormIn in;
        in.innerWidth = c.width;
        in.innerHeight = 6000;
        in.splitterPos = c.splitter;
        in.toolbarHeight = 480;
        in.progressHeight = 225;
        in.placeholderLeft = 6015;
        const FormOut out = arrangeForm(in);
        EXPECT_EQ(out.splitterPos, c.pos) << c.what;
        EXPECT_EQ(out.dirPane, c.dir) << c.what;
        EXPECT_EQ(out.filePane, c.file) << c.what;
        // The grab area and the visible bar share the corrected position, not the one passed in;
        // they differ only in width, 150 against 72.
        EXPECT_EQ(out.grab, (TwRect{c.pos, 0, 150, 6000})) << c.what;
        EXPECT_EQ(out.bar, (TwRect{c.pos, 0, 72, 6000})) << c.what;
        // The progress bar is centred in the toolbar with the half dropped: (480 - 225) / 2 =
        // 127.5 gives 127.
        EXPECT_EQ(out.progressTop, 127) << c.what;
        EXPECT_EQ(out.progressLeft, 6015) << c.what;
    }
}

// Parts are stacked with gaps of 50: title 540, filter list at 590, strip at 590 + 300 + 50 = 940.
// A page loses the insets and another 50 above and below: top 940 + 330 + 50 = 1320, height 7060 -
// 330 - 30 - 100 = 6600.
TEST(FrameLayout, FolderPaneWithTitleComboAndPages) {
    const Insets insets{30, 330, 30, 30};
    const struct {
        const char* what;
        double width, height;
        bool title;
        TwRect combo, strip, page;
    } cases[] = {
        {"title shown",
         3000,
         8000,
         true,
         {0, 590, 3000, 300},
         {0, 940, 3000, 7060},
         {30, 1320, 2940, 6600}},
        {"title hidden: the filter list at the top",
         3000,
         8000,
         false,
         {0, 0, 3000, 300},
         {0, 350, 3000, 7650},
         {30, 730, 2940, 7190}},
        {"4000 high or less: heights kept, widths follow",
         2000,
         4000,
         true,
         {0, 590, 2000, 300},
         {0, 940, 2000, 5000},
         {30, 1320, 1940, 1234}},
        {"a pane too low for its pages",
         3000,
         4100,
         true,
         {0, 590, 3000, 300},
         {0, 940, 3000, 3160},
         {30, 1320, 2940, 2700}},
    };
    for (const auto& c : cases) {
        DirPaneIn in;
        in.width = c.width;
        in.height = c.height;
        in.titleShown = c.title;
        in.titleHeight = 540;
        in.comboHeight = 300;
        in.stripInsets = insets;
        // The previous heights are values that the layout would not compute for these cases, so
        // the 4000 high case can show that they are carried over: a fresh strip would be 4000 -
        // 940 = 3060, not 5000.
        in.prevStripHeight = 5000;
        in.prevPageHeights = {1234, 1234, 1234};
        const DirPaneOut out = arrangeDirPane(in);
        EXPECT_EQ(out.titleVisible, c.title) << c.what;
        EXPECT_EQ(out.combo, c.combo) << c.what;
        EXPECT_EQ(out.strip, c.strip) << c.what;
        for (const TwRect& page : out.pages)
            EXPECT_EQ(page, c.page) << c.what;
    }
}

// The strip fills the whole pane, and both pages get the same rectangle inside it: height 6000 -
// 330 - 30 - 2 * 50 = 5540.
TEST(FrameLayout, FilePaneAndItsViews) {
    FilePaneIn in;
    in.width = 9000;
    in.height = 6000;
    in.stripInsets = {30, 330, 30, 30};
    const FilePaneOut out = arrangeFilePane(in);
    EXPECT_EQ(out.strip, (TwRect{0, 0, 9000, 6000}));
    EXPECT_EQ(out.pages[0], (TwRect{30, 380, 8940, 5540}));
    EXPECT_EQ(out.pages[1], out.pages[0]);
}

TEST(FrameLayout, FolderPanePages) {
    // The tree gets what the button row leaves: 6600 - 360 - 2 * 50 = 6140. The second button
    // follows the first at 50 + 1500 + 50 = 1600.
    const TreePageOut tree = arrangeTreePage(2940, 6600, {0, 0, 1500, 360}, {0, 0, 360, 360});
    EXPECT_EQ(tree.tree, (TwRect{0, 0, 2940, 6140}));
    EXPECT_EQ(tree.addButton, (TwRect{50, 6190, 1500, 360}));
    EXPECT_EQ(tree.modeButton, (TwRect{1600, 6190, 360, 360}));
    // a page lower than its button: the tree gets no height, not a negative one
    const TreePageOut low = arrangeTreePage(2940, 300, {0, 0, 1500, 360}, {0, 0, 360, 360});
    EXPECT_EQ(low.tree.height, 0);
    // The button's top follows from the tree's clamped height, 0 + 50, so it stays inside the
    // page's top edge although 300 - 360 - 100 is negative.
    EXPECT_EQ(low.addButton.top, 50);

    // the quick list's button stands level with the tree page's buttons
    const QuickPageOut quick = arrangeQuickPage(2940, 6600, {0, 0, 1600, 400}, 6140);
    // The list's height comes from its own button, 6600 - 400 - 100 = 6100, while the button's top
    // comes from the tree height passed in, 6140 + 50. Using the list's height would give 6150.
    EXPECT_EQ(quick.list, (TwRect{0, 0, 2940, 6100}));
    EXPECT_EQ(quick.delButton, (TwRect{50, 6190, 1600, 400}));

    // The folder field comes in with an arbitrary left, top and width of 9, 9 and 100; only its
    // height of 720 may survive.
    const SearchPageOut search = arrangeSearchPage(2940, {0, 0, 1400, 240}, {9, 9, 100, 720},
                                                   {0, 0, 1000, 360}, {0, 0, 1100, 360});
    EXPECT_EQ(search.label, (TwRect{0, 0, 1400, 240}));
    EXPECT_EQ(search.folder, (TwRect{0, 290, 2940, 720}));
    EXPECT_EQ(search.startButton, (TwRect{0, 1060, 1000, 360}));
    EXPECT_EQ(search.stopButton, (TwRect{1050, 1060, 1100, 360}));
}

// Same rule as the main splitter, with a minimum of 1500 for the preview: 4000 - 72 - 1500 = 2428.
// Pane 0 still stands at 3000 + 72 in that layout, so feeding 2428 back in must bring both panes
// to 2500.
TEST(FrameLayout, SingleViewAndItsSplitter) {
    const struct {
        const char* what;
        double width, splitter;
        double pos;
        TwRect list, data0, data1;
    } cases[] = {
        {"room for both",
         9000,
         2100,
         2100,
         {0, 400, 2100, 4600},
         {2172, 400, 6828, 4600},
         {2172, 400, 6828, 4600}},
        // pane 0 keeps its Left until the next layout
        {"the preview at its minimum pulls the list in",
         4000,
         3000,
         2428,
         {0, 400, 2428, 4600},
         {3072, 400, 1500, 4600},
         {2500, 400, 1500, 4600}},
        {"the next layout is stable",
         4000,
         2428,
         2428,
         {0, 400, 2428, 4600},
         {2500, 400, 1500, 4600},
         {2500, 400, 1500, 4600}},
        {"a narrow list keeps its width",
         2500,
         1200,
         1200,
         {0, 400, 1200, 4600},
         {1272, 400, 1500, 4600},
         {1272, 400, 1500, 4600}},
        {"a negative position is 0",
         9000,
         -300,
         0,
         {0, 400, 0, 4600},
         {72, 400, 8928, 4600},
         {72, 400, 8928, 4600}},
    };
    for (const auto& c : cases) {
        SingleViewIn in;
        in.width = c.width;
        in.height = 5000;
        in.toolbarHeight = 400;
        in.splitterPos = c.splitter;
        const SingleViewOut out = arrangeSingleView(in);
        EXPECT_EQ(out.splitterPos, c.pos) << c.what;
        EXPECT_EQ(out.toolbar, (TwRect{0, 0, c.width, 400})) << c.what;
        EXPECT_EQ(out.listPane, c.list) << c.what;
        EXPECT_EQ(out.dataPanes[0], c.data0) << c.what;
        EXPECT_EQ(out.dataPanes[1], c.data1) << c.what;
        // The grab area and bar span the full 5000 from the top, whereas the panes begin below the
        // toolbar and are 4600 high.
        EXPECT_EQ(out.grab, (TwRect{c.pos, 0, 150, 5000})) << c.what;
        EXPECT_EQ(out.bar, (TwRect{c.pos, 0, 72, 5000})) << c.what;
    }
}

// Each count placeholder is split into a text field and a spinner of 240 at its right end: 1000 -
// 240 = 760. The size fields keep the whole 900. The scroll bar takes the right edge below the
// toolbar: left 9000 - 255, height 5000 - 480.
TEST(FrameLayout, ThumbnailToolbarFieldsAndScrollBar) {
    MultiViewIn in;
    in.width = 9000;
    in.height = 5000;
    in.toolbarHeight = 480;
    in.placeholders = {TwRect{1000, 0, 1000, 480}, TwRect{2100, 0, 1000, 480},
                       TwRect{3200, 0, 900, 480}, TwRect{4200, 0, 900, 480}};
    in.scrollWidth = 255;
    const MultiViewOut out = arrangeMultiView(in);
    EXPECT_EQ(out.txtTate, (TwRect{1000, 25, 760, 380}));
    EXPECT_EQ(out.udTate, (TwRect{1760, 25, 240, 380}));
    EXPECT_EQ(out.txtYoko, (TwRect{2100, 25, 760, 380}));
    EXPECT_EQ(out.udYoko, (TwRect{2860, 25, 240, 380}));
    EXPECT_EQ(out.txtSizeTate, (TwRect{3200, 25, 900, 380}));
    EXPECT_EQ(out.txtSizeYoko, (TwRect{4200, 25, 900, 380}));
    EXPECT_EQ(out.scroll, (TwRect{8745, 480, 255, 4520}));
}

// The lower limit is tested first and not applied again after the upper one. With a frame of 5000
// the upper limit is 5000 - 150 - 3000 = 1850, so 2999 is raised to 3000 but 3000 itself drops to
// 1850.
TEST(FrameLayout, SplitterDragLimits) {
    const struct {
        double p, frame, min, pos;
    } cases[] = {
        {100, 12000, 3000, 3000},   // far left
        {5000, 12000, 3000, 5000},  // free
        {11000, 12000, 3000, 8850}, // far right: frame - grab - minimum
        {8850, 12000, 3000, 8850},
        {3000, 5000, 3000, 1850}, // too narrow for both: the limit below 3000
        {2999, 5000, 3000, 3000}, // ... and 3000 just left of it
        {3000, 2000, 3000, 0},    // a limit below 0 is 0
        {1000, 9000, 1500, 1500}, // the single view
        {8000, 9000, 1500, 7350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dragPosition(c.p, 150, c.frame, c.min), c.pos) << c.p << " in " << c.frame;
    // The bar drawn while dragging is half the grab width, rounded down (151 gives 75), and 20
    // shorter, with the height stopping at 0.
    EXPECT_EQ(dragBar({3000, 0, 150, 6000}), (TwRect{3000, 0, 75, 5980}));
    EXPECT_EQ(dragBar({10, 0, 151, 10}), (TwRect{10, 0, 75, 0}));
}
