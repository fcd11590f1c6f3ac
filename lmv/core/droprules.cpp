/*
 * Reduces a drop to absolute local paths and offers a copy only when at least one is left.
 * DropEffect uses the same filter as the copy list, so a drag holding only remote addresses is
 * refused.
 */
#include "lmv/core/droprules.h"

#include <QMimeData>
#include <QUrl>

namespace lmv {

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // A file address that names another computer is no file of this one.
        if (!url.isLocalFile())
            continue;
        QString path;
        // With a host present toLocalFile would give "//localhost/tmp/a", so for localhost the
        // decoded path alone, "/tmp/a", is taken.
        if (url.host().isEmpty())
            path = url.toLocalFile();
        else if (url.host() == u"localhost")
            path = url.path(QUrl::FullyDecoded);
        else
            continue;
        if (path.startsWith(u'/') && path.size() > 1)
            files << path;
    }
    return files;
}

Qt::DropAction DropEffect(const QMimeData* data, Qt::DropActions offered) {
    if (!offered.testFlag(Qt::CopyAction) || DroppedFiles(data).isEmpty())
        return Qt::IgnoreAction;
    return Qt::CopyAction;
}

QString DropQuestion(const QString& folder) {
    return QStringLiteral("ドロップしたファイルを ") + folder +
           QStringLiteral(" にコピーしますか？");
}

} // namespace lmv
