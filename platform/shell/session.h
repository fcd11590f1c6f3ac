#pragma once
// One running file operation: its UI, hooks and progress, the answer "Yes to all", and the
// result so far. Also the guard that keeps a second operation from starting while one
// yields to the event loop.

#include "platform/shell/fileops.h"

#include <QString>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace lmv::shell {

// A path as the program shows it (file names are taken as UTF-8).
QString shown(const std::string& path);
// folder + "/" + name.
std::string joinPath(const std::string& folder, const std::string& name);

// Holds the one running operation; a second one finds it taken.
class OperationGuard {
public:
    OperationGuard();
    ~OperationGuard();
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;
    bool acquired() const { return acquired_; }

private:
    bool acquired_ = false;
};

enum class Conflict { Replace, Skip, Stop };

class Session {
public:
    Session(const Context& ctx, ShellOp op);
    ~Session();

    ShellOp op() const { return op_; }
    QWidget* owner() const { return owner_; }
    ShellUi& ui() const { return ui_; }
    const EngineHooks& hooks() const { return hooks_; }

    int result() const { return result_; }
    // Records an outcome; a stop (failure, refusal, cancel) outranks a skipped item.
    void note(int result);

    // Each shows the error box, records the outcome and returns false (stop).
    bool fail(const std::string& path, int errnoValue);
    bool failWith(const std::string& path, const QString& reason);
    bool refuse(const QString& path, const QString& reason);

    // The errno value the hooks fail this step with, or 0.
    int fault(Step step, const std::string& path) const;

    // Progress (the window starts on first use).
    void setTotal(qint64 items, qint64 bytes);
    void setItem(const std::string& path, const std::string& destination);
    // Adds finished work. False once the user has cancelled (recorded).
    bool advance(qint64 items, qint64 bytes);
    // Reports bytes of the item in work. False once the user has cancelled (recorded).
    bool within(qint64 bytesOfItem);

    // The replace question for an existing item, unless "Yes to all" was answered.
    Conflict askReplace(const std::string& existingPath, const struct stat& existing,
                        const std::string& incomingPath, const struct stat& incoming);

private:
    ShellProgress& progress();
    bool report(qint64 items, qint64 bytes);

    ShellUi& ui_;
    QWidget* owner_;
    const EngineHooks& hooks_;
    ShellOp op_;
    std::unique_ptr<ShellProgress> progress_;
    qint64 itemsDone_ = 0;
    qint64 bytesDone_ = 0;
    bool yesToAll_ = false;
    int result_ = ShellOk;
};

} // namespace lmv::shell
