#pragma once
// The main window's pictures, drawn at run time: the nine file-list icons, the toolbar
// buttons and the title picture.

#include <QIcon>
#include <QPixmap>
#include <array>

namespace lmv {

// The file list's image list: index 1 to 9 (0 stays empty), each at 16 and 32 pixels.
std::array<QIcon, 10> ListIcons();

// The picture of a toolbar button by its key; variant 2 is the second picture of the
// two-state buttons ("btnStretch", "btnThumbnailMode"). An unknown key gives an empty icon.
QIcon ToolIcon(const QString& key, int variant = 1);

// The title picture over the folder pane.
QPixmap TitlePicture(int width, int height);

} // namespace lmv
