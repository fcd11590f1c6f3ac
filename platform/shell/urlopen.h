#pragma once
// Opening a document or a web address with the desktop's default program. Tests replace
// the opener so that no program is ever started.

#include <QUrl>
#include <functional>

namespace lmv::shell {

using UrlOpener = std::function<bool(const QUrl& url)>;

// Opens the URL with the installed opener (the desktop's, unless replaced).
bool openUrl(const QUrl& url);
// Installs an opener (empty restores the desktop's) and returns the previous one.
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace lmv::shell
