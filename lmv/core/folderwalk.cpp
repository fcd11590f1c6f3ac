#include "lmv/core/folderwalk.h"

#include "common/pathutil.h"

#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace lmv {

namespace {

// The subfolders of an open folder, in the folder list's order: letter case ignored, names
// equal but for case in a fixed order. Only real folders on the walk's file system count.
// Takes over fd; nothing when the folder cannot be read.
std::optional<std::vector<QString>> readSubfolders(int fd, dev_t device) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    const auto closer = qScopeGuard([dir] { ::closedir(dir); });
    std::vector<QString> names;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        if (e->d_type != DT_DIR && e->d_type != DT_UNKNOWN)
            continue; // files, and links, which are never followed to a folder
        struct stat st {};
        if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_dev != device)
            continue; // gone meanwhile, not a folder, or another file system's root
        QString name = NameFromBytes(n);
        if (!name.isEmpty())
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

struct FolderWalk::Context {
    const FolderWalkHooks& hooks;
    bool atTop = true;
    dev_t device = 0;
    // The folders from the top down to the level in work, to pass over a folder met again
    // below itself (a bind mount of an ancestor).
    std::vector<std::pair<dev_t, ino_t>> branch;
};

bool FolderWalk::Run(const QString& top, const FolderWalkHooks& hooks) {
    if (running_)
        return false;
    running_ = true;
    const auto end = qScopeGuard([this] {
        running_ = false;
        searchRunFlg_ = false;
    });
    if (top.startsWith(u'/')) {
        Context ctx{hooks, true, 0, {}};
        level(PathSepAdd(top), ctx);
    }
    return true;
}

// One level: true when it found the walk stopped on entry, so that its parent skips its
// own step.
bool FolderWalk::level(const QString& folder, Context& ctx) {
    searchRunFlg_ = true;
    if (ctx.hooks.yield)
        ctx.hooks.yield(folder);
    if (!searchRunFlg_)
        return true;

    // The top folder is taken as the user named it; below it no link is followed.
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (ctx.atTop ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(folder).constData(), flags);
    if (fd < 0)
        return false; // cannot be read (or vanished): passed over, the walk goes on
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
    if (ctx.atTop)
        ctx.device = st.st_dev;
    ctx.atTop = false;
    if (st.st_dev != ctx.device ||
        std::find(ctx.branch.begin(), ctx.branch.end(), id) != ctx.branch.end()) {
        ::close(fd);
        return false;
    }
    const std::optional<std::vector<QString>> subfolders = readSubfolders(fd, ctx.device);
    if (!subfolders)
        return false;

    if (ctx.hooks.entered) {
        std::vector<QString> visits;
        visits.reserve(subfolders->size());
        for (auto it = subfolders->rbegin(); it != subfolders->rend(); ++it)
            visits.push_back(folder + *it + u'/');
        ctx.hooks.entered(folder, visits);
    }
    ctx.branch.push_back(id);
    const auto leave = qScopeGuard([&ctx] { ctx.branch.pop_back(); });
    for (size_t n = subfolders->size(); n > 0 && searchRunFlg_; --n) {
        if (level(folder + (*subfolders)[n - 1] + u'/', ctx))
            return false; // a Stop came in at the child's start: this folder's step is skipped
    }
    if (ctx.hooks.folderStep)
        ctx.hooks.folderStep(folder);
    return false;
}

} // namespace lmv
