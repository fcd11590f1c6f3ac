/*
 * Routes URLs through one replaceable program-wide opener, falling back to QDesktopServices.
 */
#include "platform/shell/urlopen.h"

#include <QDesktopServices>

namespace lmv::shell {

namespace {
UrlOpener& installed() {
    static UrlOpener opener;
    return opener;
}
} // namespace

bool openUrl(const QUrl& url) {
    // An empty std::function tests false; calling it would throw.
    return installed() ? installed()(url) : QDesktopServices::openUrl(url);
}

UrlOpener setUrlOpener(UrlOpener opener) {
    return std::exchange(installed(), std::move(opener));
}

} // namespace lmv::shell
