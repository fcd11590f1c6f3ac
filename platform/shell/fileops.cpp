#include "platform/shell/fileops.h"

#include "platform/shell/remove.h"
#include "platform/shell/rename.h"
#include "platform/shell/session.h"
#include "platform/shell/transfer.h"

namespace lmv::shell {

namespace {

// Runs one operation unless another is still running (it yields to the event loop, and a
// click elsewhere could ask for a second one meanwhile).
template <typename Body> int runOperation(const Context& ctx, ShellOp op, Body body) {
    OperationGuard guard;
    if (!guard.acquired())
        return ShellBusy;
    Session session(ctx, op);
    body(session);
    return session.result();
}

} // namespace

int copyItem(const Context& ctx, const QString& source, const QString& destFolder) {
    return runOperation(ctx, ShellOp::Copy,
                        [&](Session& s) { runTransfer(s, source, destFolder, false); });
}

int moveItem(const Context& ctx, const QString& source, const QString& destFolder) {
    return runOperation(ctx, ShellOp::Move,
                        [&](Session& s) { runTransfer(s, source, destFolder, true); });
}

int deleteItem(const Context& ctx, const QString& path, bool toTrash, bool confirm) {
    return runOperation(ctx, ShellOp::Delete,
                        [&](Session& s) { runDelete(s, path, toTrash, confirm); });
}

int renameItem(const Context& ctx, const QString& from, const QString& to) {
    return runOperation(ctx, ShellOp::Rename, [&](Session& s) { runRename(s, from, to); });
}

} // namespace lmv::shell
