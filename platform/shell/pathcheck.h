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

// Nothing for an empty or relative path, one holding NUL, one with no exact byte form, the
// root itself, or one whose last name is "." or "..".
std::optional<PathParts> splitPath(const QString& path);
// The path in the file system's encoding, or nothing for an empty or relative path, one
// holding NUL or one with no exact byte form.
std::optional<std::string> absolutePath(const QString& path);
// Why splitPath or absolutePath refused the path: it has no exact byte form, it names the
// root, or otherwise.
QString refusalOf(const QString& path, const QString& otherwise);

// Why the item `name` of the folder dirFd must not be removed: it is the root, the home
// folder or a folder holding it, or a mount point. Nothing when it may be removed.
std::optional<QString> removalRefusal(int dirFd, const std::string& name, const struct stat& st);

} // namespace lmv::shell
