/*
 * Answers the shell's questions from one queue per kind of question and logs them, errors
 * included, in a single list in the order they came. A question method records its entry first and
 * then takes its answer through next(), passing the refusing answer for an empty queue. The
 * progress objects keep no count of their own: each calls back into the ScriptedShellUi that made
 * it, so the update count and the cancel point run on across operations until clear().
 */
#include "tests/support/scriptedshellui.h"

#include <algorithm>

namespace lmv::shell {

namespace {

class ScriptedProgress : public ShellProgress {
public:
    explicit ScriptedProgress(std::function<bool()> update) : update_(std::move(update)) {}
    void setTotal(qint64, qint64) override {}
    void setItem(const QString&, const QString&) override {}
    bool update(qint64, qint64) override { return update_(); }

private:
    std::function<bool()> update_;
};

} // namespace

template <typename T> T ScriptedShellUi::next(std::deque<T>& answers, T otherwise) {
    if (answers.empty()) {
        ++unscripted_;
        return otherwise;
    }
    const T answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedShellUi::count(Asked kind) const {
    return int(std::count_if(asked_.begin(), asked_.end(),
                             [kind](const Entry& e) { return e.kind == kind; }));
}

void ScriptedShellUi::clear() {
    asked_.clear();
    replace_.clear();
    createFolder_.clear();
    confirmDelete_.clear();
    deleteForGood_.clear();
    cancelAt_ = 0;
    updates_ = 0;
    unscripted_ = 0;
    onUpdate_ = nullptr;
}

ReplaceAnswer ScriptedShellUi::askReplace(QWidget*, const ItemInfo& existing,
                                          const ItemInfo& incoming) {
    asked_.push_back({Asked::Replace, existing.path, incoming.path});
    return next(replace_, ReplaceAnswer::Cancel);
}

bool ScriptedShellUi::askCreateFolder(QWidget*, const QString& folder) {
    asked_.push_back({Asked::CreateFolder, folder, {}});
    return next(createFolder_, false);
}

bool ScriptedShellUi::confirmDelete(QWidget*, const QString& path, bool, bool toTrash) {
    asked_.push_back({Asked::ConfirmDelete, path,
                      toTrash ? QStringLiteral("trash") : QStringLiteral("for good")});
    return next(confirmDelete_, false);
}

bool ScriptedShellUi::askDeleteForGood(QWidget*, const QString& path, const QString& reason) {
    asked_.push_back({Asked::DeleteForGood, path, reason});
    return next(deleteForGood_, false);
}

void ScriptedShellUi::showError(QWidget*, ShellOp, const QString& path, const QString& reason) {
    asked_.push_back({Asked::Error, path, reason});
}

bool ScriptedShellUi::progressUpdate() {
    ++updates_;
    if (onUpdate_)
        onUpdate_();
    // With cancelAt_ 3, updates 1 and 2 return true; the third and the later ones return false.
    // The count is compared after onUpdate_ has run, so an action that calls cancelAtUpdate()
    // takes effect at this same update.
    return cancelAt_ == 0 || updates_ < cancelAt_;
}

std::unique_ptr<ShellProgress> ScriptedShellUi::startProgress(QWidget*, ShellOp) {
    // The callback holds a plain this, so the progress object must not be used after the
    // ScriptedShellUi is gone.
    return std::make_unique<ScriptedProgress>([this] { return progressUpdate(); });
}

} // namespace lmv::shell
