#include "lmv/widgets/splashpicture.h"

#include "lmv/widgets/pngdecode.h"
#include "lmv/widgets/pngpixels.h"
#include "lmv/widgets/splashlogodata.h"

#include <future>

namespace lmv {

namespace {

// The logo's pixels, by libpng from the bytes built into the program: nothing of the toolkit
// (not its image reader, which would look through every image format plug-in on its first
// use, nor its resources or file objects), so that this may run before the application
// object exists.
std::optional<PngPixels> decodeLogo() {
    return decodePngPixels(kSplashLogoPng, kSplashLogoPngSize);
}

std::future<std::optional<PngPixels>>& logoAhead() {
    static std::future<std::optional<PngPixels>> ahead;
    return ahead;
}

} // namespace

QPixmap SplashLogo() {
    std::future<std::optional<PngPixels>>& ahead = logoAhead();
    const std::optional<PngPixels> pixels = ahead.valid() ? ahead.get() : decodeLogo();
    return pixels ? QPixmap::fromImage(imageOf(*pixels)) : QPixmap();
}

void DecodeSplashLogoAhead() {
    logoAhead() = std::async(std::launch::async, decodeLogo);
}

void WaitForSplashLogoAhead() {
    if (logoAhead().valid())
        logoAhead().wait();
}

QString VersionText(int major, int minor, int revision) {
    // Plain digits, as the splash window shows them; formatting through the locale would
    // load the locale's data before the first window is up.
    return QStringLiteral("Version ") + QString::number(major) + u'.' + QString::number(minor) +
           QString::number(revision);
}

QString ProgramVersionText() {
    return VersionText(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_PATCH);
}

} // namespace lmv
