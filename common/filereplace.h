#pragma once
// Replacing a file's content in one step: the new content goes to a temporary file beside
// it, every byte is written and flushed to the disk, and only then is the temporary file
// renamed over the old one. A write that fails part-way (a full disk, a file-size limit, a
// read-only folder) leaves the old file as it was and no temporary file behind.

#include "common/rterror.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace lmv {

// Replaces (or creates) the file at path with data. A link is followed: the file it leads
// to is replaced. An existing file keeps its permissions; a new one gets the usual ones.
// Returns the error when the file could not be replaced: 61 the disk is full, 70 the folder
// cannot be written, 75 a folder, a FIFO, a socket or a device stands at the path (or at the
// end of its link) and is left as it is, 76 the folder does not exist.
std::optional<RtError> replaceFile(const QString& path, const QByteArray& data);

// Removes the temporary files that replaceFile left beside path (in path's own folder, a
// link not followed) when its process ended while it wrote: the names it gives them
// (".<name>.<8 hexadecimal digits>.tmp") and nothing else. The writer holds a lock on its
// temporary file from the moment it makes it until it is renamed or removed, so one that a
// running process writes now is never taken; and only one last changed more than minAge
// before now, so one made an instant before its lock is not either. A file whose lock
// cannot be tested (a file system without locks) is left. Returns the number removed.
int RemoveStaleTemporaries(const QString& path, std::chrono::system_clock::time_point now,
                           std::chrono::seconds minAge);

} // namespace lmv
