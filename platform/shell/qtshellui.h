#pragma once
// The shell UI of the program: Qt dialogs over the caller's window.

#include "platform/shell/shellui.h"

#include <functional>

namespace lmv::shell {

class QtShellUi : public ShellUi {
public:
    // Milliseconds on a steady clock. The progress window waits on it before it shows, and
    // the event loop gets its turns by it; empty: the system's steady clock.
    using Clock = std::function<qint64()>;
    explicit QtShellUi(Clock clock = {});

    ReplaceAnswer askReplace(QWidget* owner, const ItemInfo& existing,
                             const ItemInfo& incoming) override;
    bool askCreateFolder(QWidget* owner, const QString& folder) override;
    bool confirmDelete(QWidget* owner, const QString& path, bool isFolder, bool toTrash) override;
    bool askDeleteForGood(QWidget* owner, const QString& path, const QString& reason) override;
    void showError(QWidget* owner, ShellOp op, const QString& path, const QString& reason) override;
    std::unique_ptr<ShellProgress> startProgress(QWidget* owner, ShellOp op) override;

private:
    Clock clock_;
};

} // namespace lmv::shell
