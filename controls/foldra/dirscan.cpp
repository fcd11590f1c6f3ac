#include "controls/foldra/dirscan.h"

#include "common/strutil.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace lmv::foldra {

namespace {

// Calls fn(name) for every subfolder until fn returns false.
template <class Fn> void forEachSubfolder(const QString& folder, Fn&& fn) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        bool isFolder = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts as a folder when it leads to one; a loop of links does not.
            struct stat st {};
            isFolder = ::fstatat(fd, n, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        if (isFolder && !fn(StrNullCut(QFile::decodeName(n))))
            break;
    }
    ::closedir(dir);
}

} // namespace

std::vector<QString> subfolderNames(const QString& folder) {
    std::vector<QString> names;
    forEachSubfolder(folder, [&](QString name) {
        names.push_back(std::move(name));
        return true;
    });
    return names;
}

std::optional<QString> firstSubfolder(const QString& folder) {
    std::optional<QString> first;
    forEachSubfolder(folder, [&](QString name) {
        first = std::move(name);
        return false;
    });
    return first;
}

} // namespace lmv::foldra
