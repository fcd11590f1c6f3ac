#pragma once
// The shell UI of the program: Qt dialogs over the caller's window.

#include "platform/shell/shellui.h"

namespace lmv::shell {

class QtShellUi : public ShellUi {
public:
    ReplaceAnswer askReplace(QWidget* owner, const ItemInfo& existing,
                             const ItemInfo& incoming) override;
    bool askCreateFolder(QWidget* owner, const QString& folder) override;
    bool confirmDelete(QWidget* owner, const QString& path, bool isFolder, bool toTrash) override;
    bool askDeleteForGood(QWidget* owner, const QString& path, const QString& reason) override;
    void showError(QWidget* owner, ShellOp op, const QString& path, const QString& reason) override;
    std::unique_ptr<ShellProgress> startProgress(QWidget* owner, ShellOp op) override;
};

} // namespace lmv::shell
