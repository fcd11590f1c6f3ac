#pragma once
// Process-wide values of the program that more than one window reads or writes.

#include <QString>

namespace lmv {

// The file list shows search results: an entry's text is then a full path.
extern bool FullPathListMode;
// The highest index of the thumbnail cell set created so far.
extern qint16 ThumbnailLoadMaxIndex;
// The index of the last cell position of a thumbnail page (rows x columns - 1).
extern qint16 ThumbnailPageMaxIndex;

} // namespace lmv
