#pragma once
// The HTML work page "$$dmy.htm": a three-line page that shows one image, through which the
// full-size view shows a GIF image.

#include <QString>
#include <QStringList>

namespace lmv {

// The page's three lines. The image is referred to by its file URL, escaped for HTML, so
// that no character of its name can end the attribute or change the page.
QStringList HtmlFileLines(const QString& imagePath);

// Writes the page to pagePath (CR LF lines): the old page is removed first and the new one
// written in one step, so a failed write leaves no stale page behind. A failure shows the
// error box with Abort, Retry and Ignore: Abort leaves, Retry repeats the failed step,
// Ignore goes on with the next one.
void HtmlFileMake(const QString& imagePath, const QString& pagePath);

} // namespace lmv
