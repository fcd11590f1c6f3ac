#pragma once
// The layout of a window that is not on the screen yet. The windows lay their controls out
// in their resize handling, as the original's Resize events do; a widget that is not shown
// keeps its resize event until it is shown. A window that must show something at its real
// size before it is shown (the file previewed at start-up) is laid out here first.

class QWidget;

namespace lmv {

// Lays out the window's own layout (menu bar, toolbars, central part) and hands every
// widget of the window that was resized while hidden its resize event, parents before
// their children, so that each resize handling runs as it would when the window shows.
void LayOutBeforeShow(QWidget* window);

} // namespace lmv
