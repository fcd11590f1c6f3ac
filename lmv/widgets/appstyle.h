#pragma once
// The application's style, around the one the toolkit chose:
// - the pictures of a toolbar's extension button are read by the built-in PNG reader alone.
//   Every toolbar makes that button when it is made, and the style's own reading of the
//   pictures has every image format plugin loaded to look at them: at start-up, for a button
//   the first window does not show. The pictures are the same.
// - tall scroll bars are drawn in bands of rows (see platform/ui/bandedscrollbars.h), on the
//   painting thread alone. The pixels are the same.

#include <QIcon>

namespace lmv {

// The extension button's picture at every size Qt has it, read by the PNG reader alone; an
// empty icon when one of the sizes cannot be read (the style then asks its base).
QIcon toolbarExtensionIcon(Qt::Orientation orientation, Qt::LayoutDirection direction);

// Puts the style in place of the application's own, around it; once is enough.
void installApplicationStyle();

} // namespace lmv
