#pragma once
// The desktop wallpaper, set through the desktop's own settings: GNOME-family desktops
// (the org.gnome.desktop.background settings, through gsettings). Elsewhere the result is
// a plain "not supported", never a success that did nothing.

#include <QString>

namespace lmv::desktop {

// How the picture covers the screen.
enum class PictureLayout {
    Tiled,   // repeated from the top left corner
    Centred, // at its own size in the middle of the screen
    Scaled,  // as large as fits the screen, keeping its shape
};

enum class WallpaperStatus {
    Set,          // the desktop took the picture and its layout, as read back
    NotSupported, // no desktop of a supported kind answers here
    Failed,       // the desktop's settings did not take the values
};

struct WallpaperResult {
    WallpaperStatus status = WallpaperStatus::NotSupported;
    QString detail; // what went wrong, for a message or the log
};

// Makes the picture file the desktop wallpaper. The path goes to the desktop as a file
// URL, unchanged, whatever characters its name holds.
WallpaperResult setDesktopWallpaper(const QString& picturePath, PictureLayout layout);

// The desktop's option value of a layout ("wallpaper", "centered", "scaled").
QString pictureOption(PictureLayout layout);

// True when XDG_CURRENT_DESKTOP (a ":"-separated list) names a desktop of the GNOME
// family, which takes its wallpaper from the settings used here.
bool gnomeFamilyDesktop(const QString& currentDesktop);

} // namespace lmv::desktop
