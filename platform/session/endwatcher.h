#pragma once
// The end of the desktop session or of the system as the program hears of it: SIGTERM
// (shutdown, a session manager, kill) and SIGHUP (the session or the terminal went away).
// A signal handler may do next to nothing, so it only writes one byte into a pipe; the
// watcher reads the pipe in the event loop and calls its handler there, where the program
// may do anything.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace lmv::session {

class EndWatcher : public QObject {
public:
    // Catches SIGTERM and SIGHUP from now on; onEnd runs in the event loop for each request
    // (signals that arrive together make one).
    explicit EndWatcher(std::function<void()> onEnd, QObject* parent = nullptr);
    // Gives both signals their earlier handling back.
    ~EndWatcher() override;
    EndWatcher(const EndWatcher&) = delete;
    EndWatcher& operator=(const EndWatcher&) = delete;

    // False when the pipe or the handlers could not be set up (the signals then end the
    // process as before).
    bool watching() const { return notifier_ != nullptr; }

private:
    void readPipe();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace lmv::session
