/*
 * Walks one folder, without going into subfolders, and passes each regular file whose name decodes
 * as UTF-8 to the callback. False means the folder could not be opened; an empty one gives true.
 */
#include "lmv/main/folderscan.h"

#include "common/strutil.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace lmv {

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

bool ScanFolder(const QString& folder, const std::function<void(ScannedFile&&)>& visit) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return false;
    const int fd = ::dirfd(dir.get());
    while (const dirent* e = ::readdir(dir.get())) {
        const unsigned char type = e->d_type;
        // Some file systems report DT_UNKNOWN, so those entries go on to fstatat. It follows
        // links: a link to a file passes with its target's size and time.
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue; // folders, FIFOs, sockets and devices
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        std::optional<QString> name = decodeUtf8(e->d_name);
        if (!name)
            continue;
        visit(ScannedFile{std::move(*name), static_cast<quint64>(st.st_size),
                          static_cast<qint64>(st.st_mtim.tv_sec)});
    }
    return true;
}

} // namespace lmv
