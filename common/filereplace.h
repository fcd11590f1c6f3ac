#pragma once
// Replacing a file's content in one step: the new content goes to a temporary file beside
// it, every byte is written and flushed to the disk, and only then is the temporary file
// renamed over the old one. A write that fails part-way (a full disk, a file-size limit, a
// read-only folder) leaves the old file as it was and no temporary file behind.

#include "common/rterror.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lmv {

// Replaces (or creates) the file at path with data. A link is followed: the file it leads
// to is replaced. An existing file keeps its permissions; a new one gets the usual ones.
// Returns the error when the file could not be replaced: 61 the disk is full, 70 the folder
// cannot be written, 75 a folder, a FIFO, a socket or a device stands at the path (or at the
// end of its link) and is left as it is, 76 the folder does not exist.
std::optional<RtError> replaceFile(const QString& path, const QByteArray& data);

} // namespace lmv
