#include "controls/foldra/dirscan.h"

#include <QByteArrayView>
#include <QFile>
#include <algorithm>
#include <array>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace lmv::foldra {

namespace {

LinkCountCheck& linkCountCheck() {
    static LinkCountCheck check;
    return check;
}

bool isDotOrDotDot(const char* n) {
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

// Calls fn(name) with the bytes of every subfolder's name until fn returns false.
template <class Fn> void forEachSubfolder(const QString& folder, Fn&& fn) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (isDotOrDotDot(n))
            continue;
        bool isFolder = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // A link counts as a folder when it leads to one; a loop of links does not.
            struct stat st {};
            isFolder = ::fstatat(fd, n, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        // A name that is not valid UTF-8 could not be named again: it is not shown.
        if (isFolder && QByteArrayView(n).isValidUtf8() && !fn(std::string_view(n)))
            break;
    }
    ::closedir(dir);
}

QString nameText(std::string_view bytes) {
    // File names are UTF-8 on this platform; a directory entry's name ends at its first NUL
    // already, so there is nothing after one to cut.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A name's place in the buffer of names, with the first bytes of its folded name after the
// part all names share, packed as a number that orders as those bytes do (a name that ends
// sorts before any byte: no name holds a 0).
struct Span {
    quint64 head;
    quint32 at;
    quint32 size;
};

quint64 headOf(std::string_view folded, size_t shared) {
    quint64 head = 0;
    for (size_t i = 0; i < sizeof head; ++i) {
        const size_t at = shared + i;
        head = (head << 8) | (at < folded.size() ? static_cast<unsigned char>(folded[at]) : 0u);
    }
    return head;
}

// Puts the spans in the order of their heads, a byte of the heads at a time from the last
// (a pass over a byte that every head shares is left out): a few passes over the spans
// instead of a comparison sort of thousands of names.
void sortByHead(std::vector<Span>& spans) {
    if (spans.size() < 2)
        return;
    std::vector<Span> sorted(spans.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 257> at{};
        for (const Span& sp : spans)
            ++at[((sp.head >> shift) & 0xFF) + 1];
        if (at[((spans.front().head >> shift) & 0xFF) + 1] == spans.size())
            continue;
        for (size_t b = 1; b < at.size(); ++b)
            at[b] += at[b - 1];
        for (const Span& sp : spans)
            sorted[at[(sp.head >> shift) & 0xFF]++] = sp;
        spans.swap(sorted);
    }
}

} // namespace

std::vector<QString> subfolderNames(const QString& folder) {
    // The names go into one buffer, beside a copy with the Latin capitals made small, and
    // are sorted as bytes by that copy; each name is made text once, in its place.
    std::string names;
    std::vector<Span> spans;
    forEachSubfolder(folder, [&](std::string_view name) {
        spans.push_back({0, static_cast<quint32>(names.size()), static_cast<quint32>(name.size())});
        names.append(name);
        return true;
    });
    std::string folded = names;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    const auto text = [](const std::string& s, const Span& sp) {
        return std::string_view(s.data() + sp.at, sp.size);
    };
    // Most names are told apart by a few bytes after the part they all share: a comparison
    // compares two numbers, and only names whose heads are equal compare further.
    size_t shared = spans.empty() ? 0 : spans.front().size;
    for (const Span& sp : spans) {
        const std::string_view first = text(folded, spans.front()), name = text(folded, sp);
        const size_t limit = std::min(shared, name.size());
        size_t k = 0;
        while (k < limit && first[k] == name[k])
            ++k;
        shared = k;
    }
    for (Span& sp : spans)
        sp.head = headOf(text(folded, sp), shared);
    // By the folded bytes; names that differ only in the case of their letters in their
    // exact order. The heads are put in order first; only names with the same head are
    // compared further.
    sortByHead(spans);
    const auto after = [&](const Span& a, const Span& b) {
        const int c = text(folded, a).compare(text(folded, b));
        return c != 0 ? c < 0 : text(names, a) < text(names, b);
    };
    for (auto run = spans.begin(); run != spans.end();) {
        const auto end =
            std::find_if(run, spans.end(), [&](const Span& sp) { return sp.head != run->head; });
        if (end - run > 1)
            std::sort(run, end, after);
        run = end;
    }
    std::vector<QString> result;
    result.reserve(spans.size());
    for (const Span& span : spans)
        result.push_back(nameText(text(names, span)));
    return result;
}

void setLinkCountCheck(LinkCountCheck check) {
    linkCountCheck() = std::move(check);
}

bool countsSubfoldersInLinks(long fileSystemType) {
    // ext2, ext3 and ext4 share their number; btrfs and most others always say 1.
    switch (static_cast<unsigned long>(fileSystemType)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

std::optional<QString> firstSubfolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // A link count of 2 is the folder's own entry and its "." alone: no subfolder, and a
    // folder of many files is not read to its end for nothing.
    struct stat st {};
    struct statfs fs {};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 2 && ::fstatfs(fd, &fs) == 0 &&
        (linkCountCheck() ? linkCountCheck()
                          : countsSubfoldersInLinks)(static_cast<long>(fs.f_type))) {
        ::close(fd);
        return std::nullopt;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<QString> first;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (isDotOrDotDot(n))
            continue;
        bool isFolder = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            // a file system that leaves the type field empty: the entry itself, not a link's
            // target
            struct stat entry {};
            isFolder = ::fstatat(fd, n, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(entry.st_mode);
        }
        if (isFolder && QByteArrayView(n).isValidUtf8()) {
            first = nameText(n);
            break;
        }
    }
    ::closedir(dir);
    return first;
}

} // namespace lmv::foldra
