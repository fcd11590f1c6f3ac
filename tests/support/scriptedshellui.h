#pragma once
// A shell UI that answers from a script and records what it was asked, for tests: no
// window ever opens. An unscripted question gets the answer that changes nothing (No, or
// Cancel for the replace question).

#include "platform/shell/shellui.h"

#include <deque>
#include <functional>
#include <vector>

namespace lmv::shell {

class ScriptedShellUi : public ShellUi {
public:
    enum class Asked { Replace, CreateFolder, ConfirmDelete, DeleteForGood, Error };
    struct Entry {
        Asked kind;
        QString path;
        QString detail; // the error's reason; "trash" or "for good" for delete confirmations
    };

    void answerReplace(ReplaceAnswer answer) { replace_.push_back(answer); }
    void answerCreateFolder(bool yes) { createFolder_.push_back(yes); }
    void answerConfirmDelete(bool yes) { confirmDelete_.push_back(yes); }
    void answerDeleteForGood(bool yes) { deleteForGood_.push_back(yes); }
    // Cancel is pressed at the given progress update (1 = the first); 0 never.
    void cancelAtUpdate(int update) { cancelAt_ = update; }
    // Runs at every progress update, after the count (a click arriving while it yields).
    void onUpdate(std::function<void()> action) { onUpdate_ = std::move(action); }

    const std::vector<Entry>& asked() const { return asked_; }
    int count(Asked kind) const;
    // Questions that found no scripted answer.
    int unscripted() const { return unscripted_; }
    int updates() const { return updates_; }
    // Forgets the record, the answers and the progress script.
    void clear();

    ReplaceAnswer askReplace(QWidget* owner, const ItemInfo& existing,
                             const ItemInfo& incoming) override;
    bool askCreateFolder(QWidget* owner, const QString& folder) override;
    bool confirmDelete(QWidget* owner, const QString& path, bool isFolder, bool toTrash) override;
    bool askDeleteForGood(QWidget* owner, const QString& path, const QString& reason) override;
    void showError(QWidget* owner, ShellOp op, const QString& path, const QString& reason) override;
    std::unique_ptr<ShellProgress> startProgress(QWidget* owner, ShellOp op) override;

private:
    template <typename T> T next(std::deque<T>& answers, T otherwise);
    bool progressUpdate();

    std::vector<Entry> asked_;
    std::deque<ReplaceAnswer> replace_;
    std::deque<bool> createFolder_;
    std::deque<bool> confirmDelete_;
    std::deque<bool> deleteForGood_;
    int cancelAt_ = 0;
    int updates_ = 0;
    int unscripted_ = 0;
    std::function<void()> onUpdate_;
};

} // namespace lmv::shell
