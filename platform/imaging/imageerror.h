#pragma once
// The failures of the imaging layer: run-time errors with texts that say what is wrong with
// the picture or its file. Every operation of the layer throws one of these (never crashes).

#include "common/rterror.h"

namespace lmv::imaging {

// The language's "invalid picture": the number of every failure that concerns the picture
// itself rather than its file.
constexpr int kInvalidPicture = 481;

// The file holds no picture in a format that the layer can read.
RtError unknownFormat();
// The file is a picture but cannot be decoded (damaged or cut short).
RtError corruptImage();
// The operation needs a picture and none is held.
RtError noImage();
// The picture is too large to be held.
RtError imageTooLarge();
// The file cannot be opened for reading: missing, a folder, or not readable.
RtError openError(const QString& path);
// The file cannot be written: its folder is missing or not writable, or the write failed.
RtError writeError(const QString& path);

} // namespace lmv::imaging
