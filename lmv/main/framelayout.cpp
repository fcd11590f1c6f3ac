/*
 * Computes pane and control rectangles from plain numbers, touching no widget and keeping no state
 * between calls. What has to survive from one layout to the next, such as the splitter position or
 * the heights of a low pane, comes in through the argument and goes back in the result. Rectangles
 * are built through rect(), which clamps width and height but lets left and top pass. The two
 * splitter layouts may move the splitter, so the position they return replaces the one passed in.
 * The quick list page needs the tree height that arrangeTreePage produces, so the tree page is
 * arranged first.
 */
#include "lmv/main/framelayout.h"

#include "common/vbnum.h"

#include <algorithm>
#include <cmath>

namespace lmv::frame {

namespace {

double size(double v) {
    return std::max(0.0, v);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, so std::round would shift some
// edges by one twip.
double whole(double v) {
    return vb::roundHalfEven(v);
}

TwRect rect(double left, double top, double width, double height) {
    return {left, top, size(width), size(height)};
}

// A tab strip's pages: inside its client area, 50 below its top, 100 lower than it.
template <int Pages>
void placePages(StripOut<Pages>& out, const Insets& insets, bool tall,
                const std::array<double, Pages>& prevHeights) {
    const TwRect client = clientOf(out.strip, insets);
    for (int i = 0; i < Pages; ++i)
        out.pages[i] = rect(client.left, client.top + Gap, client.width,
                            tall ? client.height - 2 * Gap : prevHeights[i]);
}

} // namespace

Insets twipsInsets(const QMargins& m) {
    return {twX(m.left()), twY(m.top()), twX(m.right()), twY(m.bottom())};
}

// A strip smaller than its borders yields a client area of size 0, still offset by the left and
// top border.
TwRect clientOf(const TwRect& strip, const Insets& insets) {
    return rect(strip.left + insets.left, strip.top + insets.top,
                strip.width - insets.left - insets.right,
                strip.height - insets.top - insets.bottom);
}

FormOut arrangeForm(const FormIn& in) {
    FormOut out;
    double pos = size(in.splitterPos);
    double dirWidth = whole(pos);
    const double fileSpace = whole(in.innerWidth - pos - in.barWidth);
    double fileWidth = fileSpace;
    // The file pane takes its minimum from the folder pane. With innerWidth 8000, splitter 6000
    // and bar 72, 1928 is left, so the file pane gets 3000 and the folder pane and splitter go to
    // 4928.
    if (fileSpace <= MinFilePane) {
        fileWidth = MinFilePane;
        // A folder pane of 3000 or less is not shrunk; the file pane then runs past the right edge
        // instead.
        if (dirWidth > MinFilePane) {
            dirWidth = whole(in.innerWidth - MinFilePane - in.barWidth);
            pos = size(dirWidth);
        }
    }
    out.splitterPos = pos;
    out.dirPane = rect(0, 0, dirWidth, in.innerHeight);
    // The file pane stands at the right edge; when it cannot fit beside the folder pane it
    // starts after the splitter and is cut off at the right.
    const double fileLeft = std::max(in.innerWidth - fileWidth, out.dirPane.width + in.barWidth);
    out.filePane = rect(fileLeft, 0, fileWidth, in.innerHeight);
    out.grab = rect(pos, 0, in.grabWidth, in.innerHeight);
    out.bar = rect(pos, 0, in.barWidth, in.innerHeight);
    out.progressTop = std::floor((in.toolbarHeight - in.progressHeight) / 2);
    out.progressLeft = in.placeholderLeft;
    return out;
}

DirPaneOut arrangeDirPane(const DirPaneIn& in) {
    DirPaneOut out;
    // The comparison is strict: a pane of exactly 4000 still keeps its previous strip and page
    // heights, while widths and positions follow the new size.
    const bool tall = in.height > TallPane;
    out.titleVisible = in.titleShown;
    const double top = in.titleShown ? whole(in.titleHeight + Gap) : 0;
    out.title = rect(0, 0, in.width, in.titleHeight);
    out.combo = rect(0, top, in.width, in.comboHeight);
    // With title and combo both 300 high, the combo stands at 350 and the strip at 700; without
    // the title they move up to 0 and 350.
    const double stripTop = in.comboHeight + top + Gap;
    out.strip = rect(0, stripTop, in.width, tall ? in.height - stripTop : in.prevStripHeight);
    placePages<3>(out, in.stripInsets, tall, in.prevPageHeights);
    return out;
}

FilePaneOut arrangeFilePane(const FilePaneIn& in) {
    FilePaneOut out;
    const bool tall = in.height > TallPane;
    out.strip = rect(0, 0, in.width, tall ? in.height : in.prevStripHeight);
    placePages<2>(out, in.stripInsets, tall, in.prevPageHeights);
    return out;
}

TreePageOut arrangeTreePage(double width, double height, TwRect addButton, TwRect modeButton) {
    TreePageOut out;
    // Leaves one Gap above the buttons and one below: height 3000 with a 375 button gives a tree
    // of 2525 and buttons at 2575.
    out.tree = rect(0, 0, width, height - addButton.height - 2 * Gap);
    out.addButton = rect(Gap, out.tree.height + Gap, addButton.width, addButton.height);
    out.modeButton = rect(out.addButton.width + out.addButton.left + Gap, out.addButton.top,
                          modeButton.width, modeButton.height);
    return out;
}

QuickPageOut arrangeQuickPage(double width, double height, TwRect delButton, double treeHeight) {
    QuickPageOut out;
    out.list = rect(0, 0, width, height - delButton.height - 2 * Gap);
    out.delButton = rect(Gap, treeHeight + Gap, delButton.width, delButton.height);
    return out;
}

SearchPageOut arrangeSearchPage(double width, TwRect label, TwRect folder, TwRect startButton,
                                TwRect stopButton) {
    SearchPageOut out;
    out.label = rect(0, 0, label.width, label.height);
    out.folder = rect(0, out.label.height + Gap, width, folder.height);
    out.startButton =
        rect(0, out.folder.height + out.folder.top + Gap, startButton.width, startButton.height);
    out.stopButton = rect(out.startButton.width + out.startButton.left + Gap, out.startButton.top,
                          stopButton.width, stopButton.height);
    return out;
}

SingleViewOut arrangeSingleView(const SingleViewIn& in) {
    SingleViewOut out;
    double pos = size(in.splitterPos);
    const double paneHeight = in.height - in.toolbarHeight;
    out.toolbar = rect(0, 0, in.width, in.toolbarHeight);
    double s = whole(pos);
    out.listPane = rect(0, in.toolbarHeight, s, paneHeight);
    // pos and s carry over between the passes, so a splitter moved for pane 0 already counts for
    // pane 1. With width 5000, splitter 4000 and bar 72, pane 0 starts at 4072, the splitter drops
    // to 3428, and pane 1 starts at 3500.
    for (TwRect& data : out.dataPanes) {
        // Pane 0 is placed before pane 1 can move the splitter: it keeps its Left until the
        // next layout.
        const double left = in.barWidth + pos;
        const double w = whole(in.width - left);
        double width = w;
        if (w <= MinSinglePane) {
            width = MinSinglePane;
            if (s > MinSinglePane) {
                s = size(whole(in.width - MinSinglePane - in.barWidth));
                // The list pane was placed before the loop with the old width, so it must be
                // narrowed here as well.
                out.listPane.width = s;
                pos = s;
            }
        }
        data = rect(left, in.toolbarHeight, width, paneHeight);
    }
    out.splitterPos = pos;
    out.grab = rect(pos, 0, in.grabWidth, in.height);
    out.bar = rect(pos, 0, in.barWidth, in.height);
    return out;
}

MultiViewOut arrangeMultiView(const MultiViewIn& in) {
    MultiViewOut out;
    out.toolbar = rect(0, 0, in.width, in.toolbarHeight);
    const double top = 25;
    const double height = in.toolbarHeight - 2 * Gap;
    // The text box and its up-down share one placeholder: a width of 900 splits into 660 and 240.
    const auto withUpDown = [&](const TwRect& ph, TwRect& text, TwRect& upDown) {
        text = rect(ph.left, top, ph.width - in.upDownWidth, height);
        upDown = rect(text.width + text.left, text.top, in.upDownWidth, text.height);
    };
    withUpDown(in.placeholders[0], out.txtTate, out.udTate);
    withUpDown(in.placeholders[1], out.txtYoko, out.udYoko);
    out.txtSizeTate = rect(in.placeholders[2].left, top, in.placeholders[2].width, height);
    out.txtSizeYoko = rect(in.placeholders[3].left, top, in.placeholders[3].width, height);
    out.scroll = rect(in.width - in.scrollWidth, in.toolbarHeight, in.scrollWidth,
                      in.height - in.toolbarHeight);
    return out;
}

TwRect dragBar(const TwRect& grab) {
    const double halfWidth = std::floor(whole(grab.width) / 2);
    return rect(grab.left, grab.top, halfWidth, grab.height - 20);
}

double dragPosition(double p, double grabWidth, double frameWidth, double minPane) {
    if (p < minPane)
        return minPane;
    // The grab area and the far side's minimum must fit to the right of the position: a frame of
    // 8000 with grab 150 and minimum 3000 stops the drag at 4850.
    const double limit = frameWidth - (grabWidth + minPane);
    return limit >= p ? p : size(limit);
}

} // namespace lmv::frame
