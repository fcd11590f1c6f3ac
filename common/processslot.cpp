/*
 * Keeps each value as a pointer in a dynamic property of the application object; the pointed-to
 * object stays owned by whoever set it.
 */
#include "common/processslot.h"

#include <QCoreApplication>
#include <QVariant>

namespace lmv {

void* processSlot(const char* name) {
    const QCoreApplication* app = QCoreApplication::instance();
    return app ? app->property(name).value<void*>() : nullptr;
}

void setProcessSlot(const char* name, void* value) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(name, value ? QVariant::fromValue(value) : QVariant());
}

} // namespace lmv
