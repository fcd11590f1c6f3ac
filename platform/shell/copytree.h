#pragma once
// The copy of an item with everything below it. Folders are made (or merged into after
// the question); files, links and special files are made under a temporary name in their
// destination folder and renamed to their real name once complete, keeping their times and
// permission bits. Links are copied as links. The copy notes everything it copied, so that
// a move can verify the copies and remove exactly those sources, and a copy that stops
// part-way can remove exactly what it made.

#include "platform/shell/session.h"

#include <string>
#include <vector>

namespace lmv::shell {

// One item copied, with the items below it when it is a folder. Kept by name within its
// folder, so that every check and removal goes through open folders (a tree may be deeper
// than the longest path the system takes).
struct CopiedItem {
    std::string name;
    // The source as the copy saw it.
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    off_t size = 0;
    struct timespec atime {};
    struct timespec mtime {};
    // The copy: which item it is, and whether this operation made it (not a folder it
    // merged into, nor a file it replaced).
    dev_t copyDev = 0;
    ino_t copyIno = 0;
    bool made = false;
    std::vector<CopiedItem> children;
};

class TreeCopier {
public:
    // durable (a move): each file's data are written out to the disk before the file takes
    // its name.
    TreeCopier(Session& s, bool durable) : s_(s), durable_(durable) {}

    // Copies the item `name` of srcDir into dstDir. False when the operation must stop.
    bool copy(int srcDir, int dstDir, const std::string& srcPath, const std::string& dstPath,
              const std::string& name);
    // The items copied so far (the top item, when it was copied).
    const std::vector<CopiedItem>& record() const { return record_; }
    // Removes what this copy made in dstDir, deepest first and only where the name still
    // holds the item it made. A folder it made that holds something else stays, with its
    // own permission bits and times again.
    void undo(int dstDir) const;

private:
    enum class Plan { Write, Replace, Skip, Stop };
    enum class Committed { Done, Skipped, Stop };
    using Items = std::vector<CopiedItem>;

    bool copyEntry(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                   const std::string& srcPath, const std::string& dstPath, Items& into);
    bool copyFolder(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                    const std::string& srcPath, const std::string& dstPath, Items& into);
    bool copyFile(int srcDir, const std::string& name, int dstDir, const std::string& srcPath,
                  const std::string& dstPath, Items& into);
    bool copyOther(int srcDir, const std::string& name, const struct stat& st, int dstDir,
                   const std::string& srcPath, const std::string& dstPath, Items& into);
    // The item's start: the replace question when its name is taken, and the hooks.
    Plan prepare(int dstDir, const std::string& name, const struct stat& incoming,
                 const std::string& srcPath, const std::string& dstPath);
    Plan planFor(int dstDir, const std::string& name, const struct stat& incoming,
                 const std::string& srcPath, const std::string& dstPath);
    // Renames the temporary entry to its real name (temp is cleared once it is renamed);
    // replace tells, and afterwards says, whether an item of that name is replaced.
    Committed commit(int dstDir, std::string& temp, const std::string& name, bool& replace,
                     const struct stat& incoming, const std::string& srcPath,
                     const std::string& dstPath);

    Session& s_;
    bool durable_;
    Items record_;
};

} // namespace lmv::shell
