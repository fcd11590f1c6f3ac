/*
 * Keeps the end action in a function-local static that both functions reach through installed();
 * while it is empty, running it tells the event loop to exit with code 0.
 */
#include "platform/ui/ending.h"

#include <QCoreApplication>

namespace lmv::ui {

namespace {
EndAction& installed() {
    static EndAction action;
    return action;
}
} // namespace

void runEndAction() {
    if (installed())
        installed()();
    else
        QCoreApplication::exit(0);
}

EndAction setEndAction(EndAction action) {
    return std::exchange(installed(), std::move(action));
}

} // namespace lmv::ui
