#include "platform/ui/busy.h"

#include <QApplication>
#include <QCursor>

namespace lmv::ui {

// The state is the application's own override cursor, not a variable of this file: the
// control libraries build this code in too, and host and controls must agree on it.
void setBusyPointer(bool busy) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || busy == busyPointerShown())
        return;
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

bool busyPointerShown() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

void yieldOnce() {
    QCoreApplication::processEvents();
}

} // namespace lmv::ui
