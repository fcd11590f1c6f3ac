/*
 * Carries the state of one file operation between its steps: the outcome, the work done and the
 * answers that hold for the rest. Steps report through it and stop when a call returns false; by
 * then the outcome is recorded, and for a failure or refusal the error box has been shown.
 */
#include "platform/shell/session.h"

#include "platform/shell/shelltext.h"

#include <QFile>

namespace lmv::shell {

namespace {
bool g_running = false;

ItemInfo infoOf(const std::string& path, const struct stat& st) {
    ItemInfo info;
    info.path = shown(path);
    info.isFolder = S_ISDIR(st.st_mode);
    // Sizes of folders, links and devices are not content lengths, so they count as 0.
    info.size = S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
    info.modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                                   st.st_mtim.tv_nsec / 1000000);
    return info;
}
} // namespace

QString shown(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // Keeps the root from doubling its slash: "/" and "a" give "/a".
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

OperationGuard::OperationGuard() {
    if (!g_running)
        acquired_ = g_running = true;
}

// Only the guard that took the flag frees it; a nested guard that was turned away leaves the outer
// one in force.
OperationGuard::~OperationGuard() {
    if (acquired_)
        g_running = false;
}

// The UI and hooks are held by reference and must outlive the session.
Session::Session(const Context& ctx, ShellOp op)
    : ui_(ctx.ui ? *ctx.ui : shellUi()), owner_(ctx.owner),
      hooks_(ctx.hooks ? *ctx.hooks : engineHooks()), op_(op) {}

Session::~Session() = default;

// The first stop wins: after ShellFailed a later ShellCancelled changes nothing, while
// ShellSkipped can still be overwritten.
void Session::note(int result) {
    if (result_ == ShellOk || result_ == ShellSkipped)
        result_ = result;
}

bool Session::fail(const std::string& path, int errnoValue) {
    return failWith(path, text::reason(errnoValue));
}

bool Session::failWith(const std::string& path, const QString& reason) {
    note(ShellFailed);
    ui_.showError(owner_, op_, shown(path), reason);
    return false;
}

bool Session::refuse(const QString& path, const QString& reason) {
    note(ShellRefused);
    ui_.showError(owner_, op_, path, reason);
    return false;
}

int Session::fault(Step step, const std::string& path) const {
    return hooks_.fault ? hooks_.fault(step, shown(path)) : 0;
}

ShellProgress& Session::progress() {
    if (!progress_)
        progress_ = ui_.startProgress(owner_, op_);
    return *progress_;
}

void Session::setTotal(qint64 items, qint64 bytes) {
    progress().setTotal(items, bytes);
}

void Session::setItem(const std::string& path, const std::string& destination) {
    progress().setItem(shown(path), destination.empty() ? QString() : shown(destination));
}

bool Session::report(qint64 items, qint64 bytes) {
    if (progress().update(items, bytes))
        return true;
    note(ShellCancelled);
    return false;
}

bool Session::advance(qint64 items, qint64 bytes) {
    itemsDone_ += items;
    bytesDone_ += bytes;
    return report(itemsDone_, bytesDone_);
}

// Adds nothing to the totals, so pass the item's bytes so far, not the latest block. With 4000
// bytes done, within(500) and within(900) report 4500 and 4900; advance(1, 1000) then settles at
// 5000.
bool Session::within(qint64 bytesOfItem) {
    return report(itemsDone_, bytesDone_ + bytesOfItem);
}

Conflict Session::askReplace(const std::string& existingPath, const struct stat& existing,
                             const std::string& incomingPath, const struct stat& incoming) {
    // The answer lasts for the whole session and covers folders as well as files.
    if (yesToAll_)
        return Conflict::Replace;
    switch (
        ui_.askReplace(owner_, infoOf(existingPath, existing), infoOf(incomingPath, incoming))) {
    case ReplaceAnswer::YesToAll:
        yesToAll_ = true;
        return Conflict::Replace;
    case ReplaceAnswer::Yes:
        return Conflict::Replace;
    case ReplaceAnswer::No:
        // A No is recorded but lets the operation go on with the next item; Cancel below stops it.
        note(ShellSkipped);
        return Conflict::Skip;
    case ReplaceAnswer::Cancel:
        break;
    }
    note(ShellCancelled);
    return Conflict::Stop;
}

} // namespace lmv::shell
