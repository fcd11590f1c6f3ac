#pragma once
// Placing the controls of a window by the twips of its layout.

class QWidget;

namespace lmv {

// Moves and sizes the widget to the rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace lmv
