/*
 * Filters drag-and-drop events down to local files offered for copying, and hands the paths back
 * on the drop itself.
 */
#include "lmv/windows/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace lmv {

namespace {

QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile() && !url.toLocalFile().isEmpty())
                files.append(url.toLocalFile());
    return files;
}

} // namespace

std::optional<QStringList> FileDropEvent(QEvent* event, bool taking) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return std::nullopt;
    // Drag-enter and drag-move events derive from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    QStringList files = droppedFiles(drop->mimeData());
    if (!taking || files.isEmpty() || !(drop->possibleActions() & Qt::CopyAction)) {
        drop->ignore();
        // An empty list, unlike nullopt, tells the caller that the event has been dealt with.
        return QStringList();
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return type == QEvent::Drop ? files : QStringList();
}

} // namespace lmv
