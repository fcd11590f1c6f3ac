#pragma once
// File-system primitives on folder descriptors. A name is always taken in its folder as it
// stands: the last component of a name is never followed when it is a symbolic link.
// Functions give 0 or an errno value.

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lmv::shell::fs {

// An owned file descriptor.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes the descriptor and gives the error of the close (late write errors show here).
    int close();
    void reset();

private:
    int fd_ = -1;
};

// The item's own status (a link is not followed).
int statAt(int dirFd, const std::string& name, struct stat& st);
// Opens a folder by path, following links (the path as the caller gave it).
int openDirPath(const std::string& path, Fd& fd);
// Opens the folder name inside dirFd; fails with ELOOP or ENOTDIR for anything else.
int openDirAt(int dirFd, const std::string& name, Fd& fd);
// The names in a folder, without "." and "..", and when types is given their kinds as the
// listing tells them (DT_REG, DT_DIR, ..., DT_UNKNOWN where the file system does not say).
int readNames(int dirFd, std::vector<std::string>& names,
              std::vector<unsigned char>* types = nullptr);
// Opens the folder name inside dirFd (as openDirAt) and reads its names.
int listFolder(int dirFd, const std::string& name, Fd& dir, std::vector<std::string>& names);

// Renames without replacing: EEXIST when the new name is taken.
int renameNoReplace(int fromDir, const std::string& from, int toDir, const std::string& to);
// Renames over an existing name in one step.
int renameReplace(int fromDir, const std::string& from, int toDir, const std::string& to);

// Random letters and digits, for names that must not be guessed or taken.
std::string randomTag(int length);

// Makes a new entry under a fresh hidden temporary name: make creates the entry under the
// name it is given and returns 0 or an errno value (EEXIST tries again).
int makeTempEntry(std::string& tempName, const std::function<int(const std::string& name)>& make);

// Copies the data of in to out from their current offsets to the end of in. onChunk is
// told the bytes copied so far and returns false to stop (ECANCELED).
int copyData(int in, int out, off_t sizeHint, const std::function<bool(off_t done)>& onChunk);

// True when the item is the root of a mounted file system (also a bind mount).
bool isMountRoot(int dirFd, const std::string& name);
// True when the folder dirFd is the folder (dev, ino) or lies below it.
bool isAtOrBelow(int dirFd, dev_t dev, ino_t ino);

bool isDir(const struct stat& st);
bool sameItem(const struct stat& a, const struct stat& b);

} // namespace lmv::shell::fs
