#pragma once
// The program's pictures, drawn at run time: the nine file-list icons, the toolbar buttons
// (the main window's and the secondary windows'), the action menu's buttons and the title
// picture.

#include <QIcon>
#include <QPixmap>
#include <array>
#include <functional>
#include <initializer_list>

class QPainter;

namespace lmv {

// The file list's image list: index 1 to 9 (0 stays empty), each at 16 and 32 pixels.
std::array<QIcon, 10> ListIcons();

// The picture of a toolbar button by its key; variant 2 is the second picture of the
// two-state buttons ("btnStretch", "btnThumbnailMode"). An unknown key gives an empty icon.
QIcon ToolIcon(const QString& key, int variant = 1);

// The picture of a per-file action's button in the action menu (an ActionType code), and
// the Cancel button's picture of the two choosers. An unknown code gives an empty icon.
QIcon ActionIcon(int action);
QIcon ChooserCancelIcon();

// The title picture over the folder pane.
QPixmap TitlePicture(int width, int height);

// A picture drawn on a 16 x 16 grid, as an icon that holds it drawn at each of the sizes.
QIcon GridIcon(const std::function<void(QPainter&)>& draw, std::initializer_list<int> sizes);

} // namespace lmv
