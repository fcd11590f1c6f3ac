#pragma once
// The full-size view's pictures, drawn at run time: the image list of its toolbar and the
// custom pointer of its image control.

#include <QCursor>
#include <QIcon>

namespace lmv {

// The toolbar's image list imgFullToolbar, by index: 1 close, 2 slide show stopped, 3 slide
// show running, 4 previous, 5 next, 6 actual size, 7 clipboard, 8 print. Any other index
// gives an empty picture.
QIcon FullToolbarImage(int index);

// The image control's stored custom pointer: a magnifying glass (a click zooms).
QCursor ZoomPointer();

} // namespace lmv
