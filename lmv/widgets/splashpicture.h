#pragma once
// The program's logo and version text, as the splash window and the version box show them.

#include <QPixmap>
#include <QString>

namespace lmv {

// The logo: a lens over a picture frame beside the program's name, a picture built into the
// program (drawn once and kept as an image, so that showing it loads no bold face of the
// interface font).
QPixmap SplashLogo();
// Starts decoding the logo on a thread of its own for the next SplashLogo, which then takes
// the pixels from there and makes the picture on its own thread. Called before the
// application object exists, the decoding runs while the toolkit connects to the display; it
// touches nothing of the toolkit.
void DecodeSplashLogoAhead();
// Returns once the decoding begun by DecodeSplashLogoAhead has finished (at once when none
// was begun); the pixels stay for the next SplashLogo.
void WaitForSplashLogoAhead();

// "Version " + major + "." + minor + revision ("Version 2.13").
QString VersionText(int major, int minor, int revision);

// The version text of this program.
QString ProgramVersionText();

} // namespace lmv
