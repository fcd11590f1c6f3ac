#pragma once
// Placing windows and their controls by the twips of their layout.

#include <QMargins>
#include <QRect>

class QWidget;

namespace lmv {

// Moves and sizes the widget to the rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// The window rectangle (pixels) cut to the available room of the screen it stands on (the
// primary one when it stands on none) and moved inside it, so that a stored size or place
// can neither hide a window nor make it larger than the screen.
QRect KeptOnScreen(QRect window);

// The place of a window whose client area is clientSize and whose frame (the window
// manager's title bar and borders, frame around the client area) stands at frameTopLeft,
// kept within the room: the frame, not only the client area, fits inside it. Returns the
// frame's top-left corner and the client area's size.
QRect ClientKeptInRoom(QPoint frameTopLeft, QSize clientSize, const QMargins& frame,
                       const QRect& room);

// The window manager's frame around the owner's window (none when it is not shown); a
// dialog framed by the same window manager gets the same.
QMargins FrameOf(const QWidget* owner);

// The place of a window whose client area is the rectangle (its top-left corner where the
// frame's stands), kept within the available room of the screen it stands on (the owner's,
// else the primary one) with the owner's frame around it. Returns the frame's top-left
// corner and the client area's size.
QRect ClientKeptOnScreen(QRect client, const QWidget* owner);

// The room a dialog's client area has on the screen of its owner (the primary screen
// without one): the screen's available area less the window manager's frame. A dialog's
// own frame is not known before it is shown; the owner's, framed by the same window
// manager, stands in for it.
QSize ClientRoom(const QWidget* owner);

} // namespace lmv
