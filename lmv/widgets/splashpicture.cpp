#include "lmv/widgets/splashpicture.h"

#include "lmv/widgets/pngdecode.h"

#include <future>

// The resources are built into the static library, which registers them only when asked.
static void initSplashResources() {
    Q_INIT_RESOURCE(lmvwidgets);
}

namespace lmv {

namespace {

QImage decodeLogo() {
    static const bool registered = (initSplashResources(), true);
    (void)registered;
    // Not through the toolkit's image reader, which would look through every image format
    // plug-in on its first use, at every start.
    return readPng(QStringLiteral(":/splash/logo.png"));
}

std::future<QImage>& logoAhead() {
    static std::future<QImage> ahead;
    return ahead;
}

} // namespace

QPixmap SplashLogo() {
    std::future<QImage>& ahead = logoAhead();
    return QPixmap::fromImage(ahead.valid() ? ahead.get() : decodeLogo());
}

void DecodeSplashLogoAhead() {
    logoAhead() = std::async(std::launch::async, decodeLogo);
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
