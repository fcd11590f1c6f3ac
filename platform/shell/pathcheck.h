#pragma once
// The checks made on the paths an operation is given, before anything is touched.

#include <QString>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace lmv::shell {

// An absolute path cut into its folder and its last name (trailing "/" dropped).
struct PathParts {
    std::string full;
    std::string folder;
    std::string name;
};

// Nothing for an empty or relative path, one holding NUL, the root itself, or one whose
// last name is "." or "..".
std::optional<PathParts> splitPath(const QString& path);
// The path in the file system's encoding, or nothing for an empty or relative path or
// one holding NUL.
std::optional<std::string> absolutePath(const QString& path);
// True when the path names the root folder (after trailing "/" are dropped).
bool isRootPath(const QString& path);

// Why the item `name` of the folder dirFd must not be removed: it is the root, the home
// folder or a folder holding it, or a mount point. Nothing when it may be removed.
std::optional<QString> removalRefusal(int dirFd, const std::string& name, const struct stat& st);

} // namespace lmv::shell
