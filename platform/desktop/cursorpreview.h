#pragma once
// The pointer of a cursor preview: while a cursor or icon file is previewed, the program
// shows it as its own pointer over all of its windows. Tests replace the service with a
// recording one.

#include <QCursor>
#include <QMetaObject>
#include <memory>
#include <optional>

namespace lmv::desktop {

class CursorService {
public:
    virtual ~CursorService() = default;
    // Shows the cursor over all of the program's windows, in place of one shown before.
    virtual void show(const QCursor& cursor) = 0;
    // Puts the pointer back as it was before; nothing when no cursor is shown.
    virtual void restore() = 0;
};

// The application-wide override cursor. It is removed on restore even when another
// override cursor (the busy pointer) was put on top of it meanwhile, and it is never left
// behind: the service restores it when the application is about to quit and when the
// service itself goes.
class ApplicationCursor final : public CursorService {
public:
    ApplicationCursor() = default;
    ~ApplicationCursor() override;
    ApplicationCursor(const ApplicationCursor&) = delete;
    ApplicationCursor& operator=(const ApplicationCursor&) = delete;

    void show(const QCursor& cursor) override;
    void restore() override;

private:
    std::optional<QCursor> shown_;
    QMetaObject::Connection quitHook_;
};

// The service in use (an ApplicationCursor unless replaced).
CursorService& cursorService();
// Installs a service (nullptr restores an ApplicationCursor) and returns the previous one.
std::unique_ptr<CursorService> setCursorService(std::unique_ptr<CursorService> service);

} // namespace lmv::desktop
