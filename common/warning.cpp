#include "common/warning.h"

#include "common/processslot.h"

#include <QtDebug>

namespace lmv {

namespace {
constexpr char kSlot[] = "lmv.warningHandler";

// The installed handler lives in the library that installed it; the others reach it
// through the process slot.
WarningHandler& owned() {
    static WarningHandler h;
    return h;
}
} // namespace

WarningHandler setWarningHandler(WarningHandler h) {
    auto* current = static_cast<WarningHandler*>(processSlot(kSlot));
    WarningHandler old = current ? *current : WarningHandler();
    owned() = std::move(h);
    setProcessSlot(kSlot, owned() ? &owned() : nullptr);
    return old;
}

void WarningBox(const QString& text) {
    const auto* handler = static_cast<const WarningHandler*>(processSlot(kSlot));
    if (!handler && owned())
        handler = &owned(); // installed before the application object existed
    if (handler && *handler)
        (*handler)(text);
    else
        qWarning().noquote() << text;
}

} // namespace lmv
