#include "platform/imaging/pngchunks.h"

#include <QFile>
#include <cstring>

namespace lmv::imaging {

namespace {

constexpr qint64 kSignature = 8, kFrame = 12; // a chunk's length, type and check sum
constexpr quint32 kLongest = 0x7FFFFFFF;      // the format's own limit of a chunk

quint32 be32(const uchar* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

PngChunks walk(const uchar* data, qint64 size) {
    PngChunks out;
    int bitDepth = 0, colourType = -1;
    bool key = false, pictureData = false;
    qint64 pos = kSignature;
    while (pos < size) {
        if (pos + kFrame > size)
            return out;
        const quint32 length = be32(data + pos);
        if (length > kLongest || quint64(size - pos - kFrame) < length)
            return out;
        const uchar* type = data + pos + 4;
        const uchar* body = data + pos + 8;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            bitDepth = body[8];
            colourType = body[9];
        } else if (std::memcmp(type, "tRNS", 4) == 0 && !pictureData) {
            key = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            pictureData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += kFrame + qint64(length);
    }
    out.fit = true; // at the end chunk, or ends between chunks: the decoder decides
    out.keyedDeepColour = key && bitDepth == 16 && colourType == 2;
    return out;
}

} // namespace

PngChunks pngChunksOf(QFile& file) {
    const qint64 size = file.size();
    if (size <= kSignature)
        return {}; // not even a chunk
    uchar* data = file.map(0, size);
    if (!data)
        return {true, false}; // cannot be looked at: the decoder decides
    const PngChunks chunks = walk(data, size);
    file.unmap(data);
    return chunks;
}

} // namespace lmv::imaging
