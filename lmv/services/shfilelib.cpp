#include "lmv/services/shfilelib.h"

#include "common/rterror.h"
#include "platform/shell/fileops.h"
#include "platform/ui/msgbox.h"

#include <new>

namespace lmv {

namespace {

// A path with one trailing "/" dropped (a folder names itself), except the root.
QString withoutTrailingSep(const QString& path) {
    return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

// Runs the operation; a run-time error of the wrapper's own steps shows the warning box
// with its text. (The operation's own failures are reported by the shell layer.)
template <typename Operation> qint32 trapped(QWidget* owner, Operation operation) {
    try {
        return operation(shell::Context{owner, nullptr, nullptr});
    } catch (const RtError& e) {
        ui::WarningBox(e.description, owner);
    } catch (const std::bad_alloc&) {
        ui::WarningBox(errorText(err::OutOfMemory), owner);
    } catch (const std::exception& e) {
        ui::WarningBox(QString::fromLocal8Bit(e.what()), owner);
    }
    return shell::ShellFailed;
}

} // namespace

qint32 ShFileCopy(QWidget* owner, const QString& source, const QString& dest) {
    if (source.isEmpty() || dest.isEmpty())
        return 0; // nothing asked, nothing to do
    return trapped(owner, [&](const shell::Context& ctx) {
        return shell::copyItem(ctx, withoutTrailingSep(source), dest);
    });
}

qint32 ShFileMove(QWidget* owner, const QString& source, const QString& dest) {
    if (source.isEmpty() || dest.isEmpty())
        return 0;
    return trapped(owner, [&](const shell::Context& ctx) {
        return shell::moveItem(ctx, withoutTrailingSep(source), dest);
    });
}

qint32 ShFileDelete(QWidget* owner, const QString& path, bool recycle) {
    if (path.isEmpty())
        return 0;
    return trapped(owner, [&](const shell::Context& ctx) {
        return shell::deleteItem(ctx, withoutTrailingSep(path), recycle, true);
    });
}

qint32 ShFileDeleteSilent(QWidget* owner, const QString& path, bool recycle) {
    if (path.isEmpty())
        return 0;
    return trapped(owner, [&](const shell::Context& ctx) {
        return shell::deleteItem(ctx, withoutTrailingSep(path), recycle, false);
    });
}

qint32 ShFileRename(QWidget* owner, const QString& oldPath, const QString& newPath) {
    // An empty path is refused by the shell layer, with its error box: a rename that did
    // not happen is never reported as done.
    return trapped(owner, [&](const shell::Context& ctx) {
        return shell::renameItem(ctx, withoutTrailingSep(oldPath), withoutTrailingSep(newPath));
    });
}

} // namespace lmv
