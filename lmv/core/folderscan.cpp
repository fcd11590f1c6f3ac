#include "lmv/core/folderscan.h"

#include "lmv/core/namepack.h"

#include <QFile>
#include <algorithm>
#include <cstring>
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
// One thread a core, up to eight: a folder of 100,000 files is read about a third faster on
// eight than on four, and one of 10,000 no slower.
constexpr size_t kParallelFrom = 2048;
constexpr unsigned kMaxThreads = 8;
// The most room made for the names ahead of reading them, and the fewest bytes a folder
// spends on one name of its own.
constexpr off_t kMostRoom = off_t(32) << 20;
constexpr size_t kSmallestEntry = 16;

// What the listing keeps of a candidate's file data. Left unset until its thread reads it:
// each thread is the first to touch its part of the table, and a large table's memory is
// then made ready on every thread at once.
struct FileData {
    quint64 size;
    qint64 mtime;
    bool regular;
};

FileData statAt(int dirFd, const char* name) {
    struct stat st {};
    if (::fstatat(dirFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return {0, 0, false};
    return {static_cast<quint64>(st.st_size), static_cast<qint64>(st.st_mtim.tv_sec), true};
}

} // namespace

bool ScanFolder(const QString& folder, const std::function<void(ScannedFile&&)>& visit,
                const std::function<void(size_t count)>& expect) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return false;
    const int fd = ::dirfd(dir.get());
    // The names that may be files, in folder order, in one buffer (each ends with its NUL).
    // The folder's own size, which grows with its names, gives room enough for them mostly:
    // the buffers are not copied over as they grow (room beyond what is written costs no
    // memory).
    std::string names;
    std::vector<quint32> starts;
    if (struct stat st{}; ::fstat(fd, &st) == 0 && st.st_size > 0) {
        const auto room = static_cast<size_t>(std::min<off_t>(st.st_size, kMostRoom));
        names.reserve(room);
        starts.reserve(room / kSmallestEntry);
    }
    while (const dirent* e = ::readdir(dir.get())) {
        const unsigned char type = e->d_type;
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue; // folders, FIFOs, sockets and devices
        starts.push_back(static_cast<quint32>(names.size()));
        names.append(e->d_name);
        names.push_back('\0');
    }
    const size_t n = starts.size();
    const auto data = std::make_unique_for_overwrite<FileData[]>(n);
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
    // The names of the files, closed up in the buffer over the names left out (each moves
    // towards its start, never past a name still to come) and decoded at once into one block
    // that they share.
    size_t keptBytes = 0;
    std::vector<size_t> keptRows;
    keptRows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (!data[i].regular)
            continue; // a dangling link, a link to a folder, or an entry gone meanwhile
        const QByteArrayView name(names.data() + starts[i]);
        if (!name.isValidUtf8())
            continue;
        const auto withEnd = static_cast<size_t>(name.size()) + 1;
        std::memmove(names.data() + keptBytes, name.data(), withEnd);
        keptBytes += withEnd;
        keptRows.push_back(i);
    }
    names.resize(keptBytes);
    std::vector<QString> decoded = UnpackTexts(QString::fromUtf8(names));
    if (expect)
        expect(std::min(keptRows.size(), decoded.size()));
    for (size_t k = 0; k < keptRows.size() && k < decoded.size(); ++k) {
        const FileData& d = data[keptRows[k]];
        visit(ScannedFile{std::move(decoded[k]), d.size, d.mtime});
    }
    return true;
}

} // namespace lmv
