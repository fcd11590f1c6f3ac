/*
 * Keeps at most one preview cursor on Qt's stack of override cursors and takes exactly that one
 * off again. shown_ remembers the cursor, and show calls restore first so that previews do not
 * pile up.
 */
#include "platform/desktop/cursorpreview.h"

#include <QGuiApplication>
#include <vector>

namespace lmv::desktop {

namespace {

bool haveGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Takes one cursor out of the application's stack of override cursors: the ones above it
// come off and go back on in their order.
void removeOverrideCursor(const QCursor& cursor) {
    std::vector<QCursor> above;
    while (const QCursor* top = QGuiApplication::overrideCursor()) {
        const bool found = *top == cursor;
        // The copy must be made before the pop below, which ends the life of what top points to.
        if (!found)
            above.push_back(*top);
        QGuiApplication::restoreOverrideCursor();
        if (found)
            break;
    }
    // The topmost cursor was saved first, so going backwards rebuilds the order. When no cursor
    // matched, this puts the whole stack back.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
}

std::unique_ptr<CursorService>& installed() {
    static std::unique_ptr<CursorService> service = std::make_unique<ApplicationCursor>();
    return service;
}

} // namespace

ApplicationCursor::~ApplicationCursor() {
    restore();
    // The connected lambda holds this pointer and has no context object, so the connection must
    // not outlive the service.
    QObject::disconnect(quitHook_);
}

void ApplicationCursor::show(const QCursor& cursor) {
    if (!haveGuiApplication())
        return;
    if (!quitHook_) {
        quitHook_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                     [this] { restore(); });
    }
    restore();
    QGuiApplication::setOverrideCursor(cursor);
    shown_ = cursor;
}

void ApplicationCursor::restore() {
    if (!shown_)
        return;
    // The installed service is a static and can outlast the application object; then there is no
    // cursor stack to touch.
    if (haveGuiApplication())
        removeOverrideCursor(*shown_);
    shown_.reset();
}

CursorService& cursorService() {
    return *installed();
}

std::unique_ptr<CursorService> setCursorService(std::unique_ptr<CursorService> service) {
    auto previous = std::move(installed());
    installed() = service ? std::move(service) : std::make_unique<ApplicationCursor>();
    return previous;
}

} // namespace lmv::desktop
