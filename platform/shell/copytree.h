#pragma once
// The copy of an item with everything below it. Folders are made (or merged into after
// the question); files, links and special files are made under a temporary name in their
// destination folder and renamed to their real name once complete, keeping their times and
// permission bits. Links are copied as links.

#include "platform/shell/session.h"

#include <string>
#include <unordered_map>

namespace lmv::shell {

// What a copy notes of each item it has copied, so that a move can verify the copies and
// then remove exactly those sources.
struct CopiedItem {
    mode_t mode = 0;
    off_t size = 0;
    struct timespec mtime {};
};
// Keyed by the path relative to the source's folder (the same below the destination).
using CopyRecord = std::unordered_map<std::string, CopiedItem>;

class TreeCopier {
public:
    // record, when given (a move), receives every item copied, and each file's data are
    // written out to the disk before the file takes its name.
    TreeCopier(Session& s, CopyRecord* record) : s_(s), record_(record) {}

    // Copies the item `rel` (a name, or a path below srcDir) from srcDir to the same place
    // below dstDir. False when the operation must stop.
    bool copy(int srcDir, int dstDir, const std::string& srcPath, const std::string& dstPath,
              const std::string& rel);

private:
    enum class Plan { Write, Replace, Skip, Stop };
    enum class Committed { Done, Skipped, Stop };

    bool copyEntry(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                   const std::string& srcPath, const std::string& dstPath, const std::string& rel);
    bool copyFolder(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                    const std::string& srcPath, const std::string& dstPath, const std::string& rel);
    bool copyFile(int srcDir, const std::string& name, int dstDir, const std::string& srcPath,
                  const std::string& dstPath, const std::string& rel);
    bool copyOther(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                   const std::string& srcPath, const std::string& dstPath, const std::string& rel);
    // The item's start: the replace question when its name is taken, and the hooks.
    Plan prepare(int dstDir, const std::string& name, const struct stat& incoming,
                 const std::string& srcPath, const std::string& dstPath);
    Plan planFor(int dstDir, const std::string& name, const struct stat& incoming,
                 const std::string& srcPath, const std::string& dstPath);
    // Renames the temporary entry to its real name (temp is cleared once it is renamed).
    Committed commit(int dstDir, std::string& temp, const std::string& name, bool replace,
                     const struct stat& incoming, const std::string& srcPath,
                     const std::string& dstPath);
    void note(const std::string& rel, const struct stat& st);

    Session& s_;
    CopyRecord* record_;
};

} // namespace lmv::shell
