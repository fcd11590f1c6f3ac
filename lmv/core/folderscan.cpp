#include "lmv/core/folderscan.h"

#include "lmv/core/namepack.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <vector>

namespace lmv {

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// A folder of this many candidates has their file data read by several threads at once:
// the time goes into those reads, one system call each, and the threads read disjoint parts.
constexpr size_t kParallelFrom = 2048;
constexpr unsigned kMaxThreads = 4;

// What the listing keeps of a candidate's file data.
struct FileData {
    quint64 size = 0;
    qint64 mtime = 0;
    bool regular = false;
};

FileData statAt(int dirFd, const char* name) {
    struct stat st {};
    if (::fstatat(dirFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {static_cast<quint64>(st.st_size), static_cast<qint64>(st.st_mtim.tv_sec), true};
}

} // namespace

bool ScanFolder(const QString& folder, const std::function<void(ScannedFile&&)>& visit) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return false;
    const int fd = ::dirfd(dir.get());
    // The names that may be files, in folder order, in one buffer (each ends with its NUL).
    std::string names;
    std::vector<quint32> starts;
    while (const dirent* e = ::readdir(dir.get())) {
        const unsigned char type = e->d_type;
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue; // folders, FIFOs, sockets and devices
        starts.push_back(static_cast<quint32>(names.size()));
        names.append(e->d_name);
        names.push_back('\0');
    }
    const size_t n = starts.size();
    std::vector<FileData> data(n);
    const auto readRange = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            data[i] = statAt(fd, names.data() + starts[i]);
    };
    const unsigned threads =
        n < kParallelFrom ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    if (threads == 1) {
        readRange(0, n);
    } else {
        std::vector<std::thread> helpers;
        const size_t part = (n + threads - 1) / threads;
        for (unsigned t = 1; t < threads; ++t) {
            const size_t from = std::min(n, t * part), to = std::min(n, (t + 1) * part);
            try {
                helpers.emplace_back(readRange, from, to);
            } catch (const std::system_error&) {
                readRange(from, to); // no thread to be had: this one reads the part
            }
        }
        readRange(0, std::min(n, part));
        for (std::thread& h : helpers)
            h.join();
    }
    // The names of the files, decoded at once into one block that they share.
    std::string kept;
    std::vector<size_t> keptRows;
    for (size_t i = 0; i < n; ++i) {
        if (!data[i].regular)
            continue; // a dangling link, a link to a folder, or an entry gone meanwhile
        const QByteArrayView name(names.data() + starts[i]);
        if (!name.isValidUtf8())
            continue;
        kept.append(name.data(), static_cast<size_t>(name.size()));
        kept.push_back('\0');
        keptRows.push_back(i);
    }
    std::vector<QString> decoded = UnpackTexts(QString::fromUtf8(kept));
    for (size_t k = 0; k < keptRows.size() && k < decoded.size(); ++k) {
        const FileData& d = data[keptRows[k]];
        visit(ScannedFile{std::move(decoded[k]), d.size, d.mtime});
    }
    return true;
}

} // namespace lmv
