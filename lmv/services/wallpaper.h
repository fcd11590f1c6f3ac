#pragma once
// The desktop wallpaper and the browser toolbar background: the selected image converted
// into a 24-bit bitmap in the program folder ("$$WALL$$.BMP", "$$IETOOL.BMP"), then handed
// to the desktop (through platform/desktop) or recorded in the registry store. The Run
// menu's commands and the action menu's wallpaper action call these; they need no window.
//
// A failing step shows the error box with Abort, Retry and Ignore (Abort ends the command,
// Retry repeats the step, Ignore goes on), except that a picture that was not read or a
// bitmap that was not written always ends the command: nothing is then pointed at a stale
// or missing bitmap.

#include "lmv/services/inidata.h"
#include "platform/desktop/wallpaper.h"

#include <QString>

namespace lmv {

// "1" (tile) or "0" (centre), written unchanged to "TileWallpaper" with every wallpaper
// change; empty until the options dialog or the automatic tiling decision sets it. It may
// hold blanks around the digit (" 1" counts as "1").
extern QString TileWallpaperFlag;

// The bitmaps in the program folder.
QString WallPaperBitmapPath();
QString IetoolbarBitmapPath();

// How the desktop shows the wallpaper: tiled when the tiling flag is "1", else scaled to
// the screen when the image was fitted to it, else centred.
desktop::PictureLayout WallPaperLayout(const QString& tileFlag, bool fitted);

// Makes the image (a full path) the desktop wallpaper, with the tiling decision and the
// fit when the settings ask for them. Tells the user when this desktop cannot take a
// wallpaper; says nothing on success.
void WallPaperChange(const QString& path, const IniDataRecord& settings);

// Makes the image the toolbar background: the bitmap and the value "BackBitmap", then an
// information box. The value has no effect on this system, and the box says so.
void IetoolbarChange(const QString& path);

// Deletes the value "BackBitmap" (a missing value is no error) and tells the user; the
// bitmap stays.
void IetoolbarDelete();

} // namespace lmv
