#pragma once
// The least length of a raster picture file, from its header alone: the header, the tables
// and colours it announces, and the pixel data that its size and layout need, at the best
// that the format's run-length encoding can do. A file shorter than that is cut short or
// damaged, and is refused before a decoder sets aside the whole picture for it.

#include <QByteArray>
#include <optional>

namespace lmv::imaging {

// Whether leastFileLength knows format: Qt's "tga", "bmp", "pbm", "pgm", "ppm"; the
// fallback's "tga", "pcx", "dcx", "sgi", "sun", "xwd", "pnm", "bmp", "dib".
bool hasLeastFileLength(const QByteArray& format);

// The least length in bytes of a file of format whose bytes these are; a header that claims
// more than any file holds gives the largest number. Nothing for another format, or for a
// layout whose least length the header does not give (the decoder decides).
std::optional<quint64> leastFileLength(const QByteArray& format, const uchar* data, qint64 size);

} // namespace lmv::imaging
