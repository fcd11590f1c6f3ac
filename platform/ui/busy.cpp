#include "platform/ui/busy.h"

#include <QApplication>
#include <QCursor>

namespace lmv::ui {

namespace {
bool g_busy = false;
}

void setBusyPointer(bool busy) {
    if (busy == g_busy)
        return;
    g_busy = busy;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

bool busyPointerShown() {
    return g_busy;
}

void yieldOnce() {
    QCoreApplication::processEvents();
}

} // namespace lmv::ui
