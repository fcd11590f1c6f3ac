/*
 * Builds a small page around one image and writes it in two steps, removal and then writing, each
 * reporting failure by throwing to the step runner.
 */
#include "lmv/services/htmlfile.h"

#include "common/rterror.h"
#include "common/textfile.h"
#include "platform/ui/steprunner.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace lmv {

QStringList HtmlFileLines(const QString& imagePath) {
    // Encoding and HTML escaping do different work: "a #1&2.gif" becomes "a%20%231&2.gif" here,
    // and the "&" becomes "&amp;" below.
    const QString url = QUrl::fromLocalFile(imagePath).toString(QUrl::FullyEncoded);
    return {QStringLiteral("<HTML><HEAD></HEAD><BODY>"),
            QStringLiteral("<IMG SRC=\"") + url.toHtmlEscaped() + QStringLiteral("\" > "),
            QStringLiteral("</BODY></HTML>")};
}

void HtmlFileMake(const QString& imagePath, const QString& pagePath) {
    ui::runSteps({
        [&] {
            const QFileInfo old(pagePath);
            // exists() follows links and is false for a dangling one, hence the second test.
            if ((old.exists() || old.isSymLink()) && !QFile::remove(pagePath))
                throw RtError(old.isDir() ? err::PathFileAccess : err::PermissionDenied);
        },
        [&] {
            if (const auto error = writeTextLines(pagePath, HtmlFileLines(imagePath)))
                throw *error;
        },
    });
}

} // namespace lmv
