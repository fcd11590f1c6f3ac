#include "common/warning.h"

#include <QtDebug>

namespace lmv {

namespace {
WarningHandler& handler() {
    static WarningHandler h;
    return h;
}
} // namespace

WarningHandler setWarningHandler(WarningHandler h) {
    WarningHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

void WarningBox(const QString& text) {
    if (handler())
        handler()(text);
    else
        qWarning().noquote() << text;
}

} // namespace lmv
