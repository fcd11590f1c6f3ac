#include "lmv/widgets/splashpicture.h"

// The resources are built into the static library, which registers them only when asked.
static void initSplashResources() {
    Q_INIT_RESOURCE(lmvwidgets);
}

namespace lmv {

QPixmap SplashLogo() {
    static const bool registered = (initSplashResources(), true);
    (void)registered;
    return QPixmap(QStringLiteral(":/splash/logo.png"));
}

QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}

QString ProgramVersionText() {
    return VersionText(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_PATCH);
}

} // namespace lmv
