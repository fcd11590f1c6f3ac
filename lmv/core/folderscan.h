#pragma once
// The files of one folder, read with readdir and fstatat: the listing's only contact with
// the file system.

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>

namespace lmv {

struct ScannedFile {
    QString name;     // the file name, no folder
    quint64 size = 0; // bytes
    qint64 mtime = 0; // last write, seconds since the epoch
};

// Calls visit for every regular file of the folder (and every link to one), in the order the
// folder gives them, their names sharing one block of memory. Folders, FIFOs, sockets, devices and
// dangling links are passed over, and so are names that are not valid UTF-8 (the program could not
// name them again). Before the first visit, expect (when given) learns how many visits follow.
// Returns false, visiting nothing, when the folder cannot be read.
bool ScanFolder(const QString& folder, const std::function<void(ScannedFile&&)>& visit,
                const std::function<void(size_t count)>& expect = {});

} // namespace lmv
