/*
 * Accepts file drops on a widget through an event filter, and answers a hosted panel's drag events
 * by the same rule, DropEffect. Either way an accepted drop reads its file list at once and queues
 * the handler on a zero timer, so the handler runs after the drop event has returned.
 */
#include "lmv/main/filedroptarget.h"

#include "lmv/core/droprules.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace lmv {

FileDropTarget::FileDropTarget(QWidget* widget, Handler handler)
    : QObject(widget), handler_(std::move(handler)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

namespace {

// Hands the files to the handler once the event loop is back: the drop has ended by then.
void handOver(QObject* context, const FileDropTarget::Handler& handler, QStringList files) {
    // The lambda owns its copy of the list, as the drag's data may be gone by then. If context is
    // destroyed first, the handler is not called.
    QTimer::singleShot(0, context, [handler, files = std::move(files)] { handler(files); });
}

// The language's effect bits: 1 copy, 2 move.
Qt::DropActions actionsOf(qint32 effect) {
    Qt::DropActions actions;
    if (effect & 1)
        actions |= Qt::CopyAction;
    if (effect & 2)
        actions |= Qt::MoveAction;
    return actions;
}

} // namespace

void PanelDragOver(QObject* Data, qint32& Effect) {
    const auto* data = qobject_cast<const QMimeData*>(Data);
    // An Effect of 3 offers copy and move; it comes back as 1 when DropEffect picks copy,
    // otherwise as 0.
    Effect = DropEffect(data, actionsOf(Effect)) == Qt::CopyAction ? 1 : 0;
}

void PanelDragDrop(QObject* context, QObject* Data, qint32& Effect,
                   const FileDropTarget::Handler& handler) {
    PanelDragOver(Data, Effect);
    if (Effect != 0)
        handOver(context, handler, DroppedFiles(qobject_cast<const QMimeData*>(Data)));
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Qt's drag enter and drag move events derive from QDropEvent, so one cast serves all
        // three cases.
        auto* e = static_cast<QDropEvent*>(event);
        const Qt::DropAction effect = DropEffect(e->mimeData(), e->possibleActions());
        if (effect == Qt::IgnoreAction) {
            e->ignore();
            return true;
        }
        e->setDropAction(effect);
        e->accept();
        if (event->type() == QEvent::Drop)
            handOver(this, handler_, DroppedFiles(e->mimeData()));
        return true;
    }
    default:
        return false;
    }
}

} // namespace lmv
