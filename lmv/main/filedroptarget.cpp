#include "lmv/main/filedroptarget.h"

#include "lmv/core/droprules.h"

#include <QDropEvent>
#include <QTimer>
#include <QWidget>

namespace lmv {

FileDropTarget::FileDropTarget(QWidget* widget, Handler handler)
    : QObject(widget), handler_(std::move(handler)) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const Qt::DropAction effect = DropEffect(e->mimeData(), e->possibleActions());
        if (effect == Qt::IgnoreAction) {
            e->ignore();
            return true;
        }
        e->setDropAction(effect);
        e->accept();
        if (event->type() == QEvent::Drop) {
            QTimer::singleShot(0, this,
                               [this, files = DroppedFiles(e->mimeData())] { handler_(files); });
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace lmv
