#pragma once
// The main window's pane geometry as pure functions: sizes in twips in, rectangles in twips
// out. Each function stands for one Resize handler of the window; the window applies the
// rectangles to its controls, and the applied sizes raise the next handler down.
//
// Sizes that would come out negative (a window narrower than its panes, a splitter position
// edited by hand) are 0.

#include "lmv/widgets/twplace.h"

#include <QMargins>
#include <array>

namespace lmv::frame {

using lmv::TwRect;

// The border of a tab strip around its client area (the area under the tabs).
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The client area of a tab strip placed at strip.
TwRect clientOf(const TwRect& strip, const Insets& insets);
// A tab strip's border given in pixels, in twips.
Insets twipsInsets(const QMargins& pixels);

constexpr double MinFilePane = 3000;    // narrowest file pane
constexpr double MinSinglePane = 1500;  // narrowest list pane and data pane
constexpr double TallPane = 4000;       // panes above this height get their inner heights
constexpr double Gap = 50;              // between stacked controls
constexpr double SplitterBarWidth = 72; // the grey bar shown while dragging
constexpr double GrabWidth = 150;       // the invisible grab area of a splitter
constexpr double UpDownWidth = 240;

// --- the window (FormArrange) ---
struct FormIn {
    double innerWidth = 0; // the client area between toolbar and status bar
    double innerHeight = 0;
    double splitterPos = 0; // the main splitter position
    double barWidth = SplitterBarWidth;
    double grabWidth = GrabWidth;
    double toolbarHeight = 0;   // tlbCommon
    double progressHeight = 0;  // pbGeneral
    double placeholderLeft = 0; // the Left of "phPbGeneral"
};
struct FormOut {
    double splitterPos = 0; // the position after the file pane has taken its minimum
    TwRect dirPane;         // picPanelDirSelect
    TwRect filePane;        // picPanelFileView
    TwRect grab;            // imgSplitterMain
    TwRect bar;             // picSplitterMain (its Left is the splitter position)
    double progressTop = 0; // pbGeneral
    double progressLeft = 0;
};
FormOut arrangeForm(const FormIn& in);

// --- a tab strip with its pages (picPanelDirSelect, picPanelFileView) ---
template <int Pages> struct StripOut {
    TwRect strip;
    std::array<TwRect, Pages> pages{};
};

struct DirPaneIn {
    double width = 0;
    double height = 0;
    bool titleShown = true; // TitleDispMode
    double titleHeight = 0;
    double comboHeight = 0;
    Insets stripInsets;
    double prevStripHeight = 0; // heights kept in a pane of TallPane or less
    std::array<double, 3> prevPageHeights{};
};
struct DirPaneOut : StripOut<3> {
    bool titleVisible = false;
    TwRect title; // picTitle
    TwRect combo; // cboFileType
};
DirPaneOut arrangeDirPane(const DirPaneIn& in);

struct FilePaneIn {
    double width = 0;
    double height = 0;
    Insets stripInsets;
    double prevStripHeight = 0;
    std::array<double, 2> prevPageHeights{};
};
using FilePaneOut = StripOut<2>;
FilePaneOut arrangeFilePane(const FilePaneIn& in);

// --- the three pages of the folder pane ---
struct TreePageOut {
    TwRect tree;       // Foldra
    TwRect addButton;  // cmdQuickListAdd
    TwRect modeButton; // cmdImageMode
};
// addButton and modeButton carry their own sizes in; their places come out.
TreePageOut arrangeTreePage(double width, double height, TwRect addButton, TwRect modeButton);

struct QuickPageOut {
    TwRect list;      // lstQuickList
    TwRect delButton; // cmdQuickListDel
};
// treeHeight: the height of Foldra on page 0 (both buttons stand at the same Top).
QuickPageOut arrangeQuickPage(double width, double height, TwRect delButton, double treeHeight);

struct SearchPageOut {
    TwRect label;       // Label1
    TwRect folder;      // lblCurDir
    TwRect startButton; // cmdSearchStart
    TwRect stopButton;  // cmdSearchStop
};
SearchPageOut arrangeSearchPage(double width, TwRect label, TwRect folder, TwRect startButton,
                                TwRect stopButton);

// --- the single view page (picPanelView 0) ---
struct SingleViewIn {
    double width = 0;
    double height = 0;
    double toolbarHeight = 0; // tlbSingleView
    double splitterPos = 0;   // the single-view splitter position
    double barWidth = SplitterBarWidth;
    double grabWidth = GrabWidth;
};
struct SingleViewOut {
    double splitterPos = 0;
    TwRect toolbar;                    // tlbSingleView
    TwRect listPane;                   // picPanelSingleViewList
    std::array<TwRect, 2> dataPanes{}; // picPanelSingleViewData
    TwRect grab;                       // imgSplitterSingleView
    TwRect bar;                        // picSplitterSingleView
};
SingleViewOut arrangeSingleView(const SingleViewIn& in);

// --- the thumbnail page (picPanelView 1) ---
struct MultiViewIn {
    double width = 0;
    double height = 0;
    double toolbarHeight = 0; // tlbMultiView
    // the placeholders "phTate", "phYoko", "phSizeTate", "phSizeYoko": Left and Width
    std::array<TwRect, 4> placeholders{};
    double upDownWidth = UpDownWidth;
    double scrollWidth = 0; // vsbMultiView
};
struct MultiViewOut {
    TwRect toolbar;
    TwRect txtTate, udTate, txtYoko, udYoko, txtSizeTate, txtSizeYoko;
    TwRect scroll; // vsbMultiView
};
MultiViewOut arrangeMultiView(const MultiViewIn& in);

// --- splitter drags ---
// The bar shown when a drag starts on the grab area.
TwRect dragBar(const TwRect& grab);
// The splitter position for the pointer at p (the grab area's Left + X) inside a frame of
// frameWidth whose two sides keep at least minPane.
double dragPosition(double p, double grabWidth, double frameWidth, double minPane);

} // namespace lmv::frame
