#include "platform/imaging/completeness.h"

#include "platform/imaging/pngchunks.h"
#include "platform/imaging/rasterlength.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace lmv::imaging {

namespace {

// The file's bytes, mapped for as long as it lives.
class Mapped {
public:
    explicit Mapped(QFile& file) : file_(file), size_(file.size()) {
        data_ = size_ > 0 ? file.map(0, size_) : nullptr;
    }
    ~Mapped() {
        if (data_)
            file_.unmap(data_);
    }
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;

    const uchar* data() const { return data_; }
    qint64 size() const { return size_; }
    uchar at(qint64 i) const { return data_[i]; }
    quint32 le16(qint64 i) const { return quint32(at(i)) | quint32(at(i + 1)) << 8; }
    quint32 le32(qint64 i) const { return le16(i) | le16(i + 2) << 16; }
    quint32 be16(qint64 i) const { return quint32(at(i)) << 8 | at(i + 1); }
    quint64 be32(qint64 i) const { return quint64(be16(i)) << 16 | be16(i + 2); }

private:
    QFile& file_;
    qint64 size_;
    uchar* data_;
};

// A JPEG file holds its end marker after the start of its scan data. Inside the scan data
// 0xFF is always followed by 0x00 or a restart marker, so 0xFF 0xD9 there is the end marker.
bool jpegWhole(const Mapped& m) {
    const qint64 size = m.size();
    if (size < 4)
        return false;
    if (m.at(size - 2) == 0xFF && m.at(size - 1) == 0xD9)
        return true;
    qint64 pos = 2;
    while (pos + 4 <= size) {
        if (m.at(pos) != 0xFF)
            return true; // a structure this check does not know: the decoder decides
        const uchar marker = m.at(pos + 1);
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        const qint64 length = qint64(m.at(pos + 2)) << 8 | m.at(pos + 3);
        if (marker == 0xDA) {
            const uchar end[2] = {0xFF, 0xD9};
            const qint64 from = pos + 2 + length;
            return from < size && ::memmem(m.data() + from, size_t(size - from), end, 2) != nullptr;
        }
        pos += 2 + length;
    }
    return false;
}

// Skips a chain of GIF data sub-blocks from pos; the position after its terminator, or -1
// when the chain runs past the end.
qint64 skipSubBlocks(const Mapped& m, qint64 pos) {
    while (pos < m.size()) {
        const uchar n = m.at(pos);
        if (n == 0)
            return pos + 1;
        pos += 1 + n;
    }
    return -1;
}

// A GIF file is whole enough to show when its first picture's data ends inside the file.
bool gifWhole(const Mapped& m) {
    if (m.size() < 13)
        return false;
    qint64 pos = 13;
    if (m.at(10) & 0x80)
        pos += 3 * (qint64(2) << (m.at(10) & 7)); // global colour table
    while (pos >= 0 && pos < m.size()) {
        switch (m.at(pos)) {
        case 0x21: // extension: label, then sub-blocks
            pos = pos + 2 <= m.size() ? skipSubBlocks(m, pos + 2) : -1;
            break;
        case 0x2C: { // image: descriptor, local colour table, code size, sub-blocks
            if (pos + 10 > m.size())
                return false;
            qint64 next = pos + 10;
            if (m.at(pos + 9) & 0x80)
                next += 3 * (qint64(2) << (m.at(pos + 9) & 7));
            return next + 1 < m.size() && skipSubBlocks(m, next + 1) >= 0;
        }
        default: // the trailer, or anything else, before the first picture
            return false;
        }
    }
    return false;
}

// A Photoshop file ends with its merged picture: raw rows, or run-length rows whose byte
// counts stand in a table before them.
bool psdWhole(const Mapped& m) {
    if (m.size() < 26)
        return false;
    const bool big = m.be16(4) == 2; // the large-document variant
    const quint64 channels = m.be16(12), height = m.be32(14), width = m.be32(18);
    const quint64 depth = m.be16(22);
    qint64 pos = 26;
    for (int section = 0; section < 3; ++section) { // colour data, resources, layers
        const bool wide = big && section == 2;
        if (pos + (wide ? 8 : 4) > m.size())
            return false;
        const quint64 length = wide ? m.be32(pos) << 32 | m.be32(pos + 4) : m.be32(pos);
        pos += (wide ? 8 : 4) + qint64(std::min<quint64>(length, quint64(m.size())));
    }
    if (pos + 2 > m.size())
        return false;
    const quint32 compression = m.be16(pos);
    pos += 2;
    const quint64 rows = channels * height; // at most 2^48
    if (compression == 0) {
        quint64 bytes = 0;
        if (__builtin_mul_overflow(rows, (width * depth + 7) / 8, &bytes))
            return false; // more than any file holds
        return quint64(m.size() - pos) >= bytes;
    }
    if (compression != 1)
        return true; // zip-compressed: the decoder decides
    const qint64 entry = big ? 4 : 2;
    if (rows > quint64(m.size()) || pos + qint64(rows) * entry > m.size())
        return false;
    quint64 data = 0;
    for (quint64 r = 0; r < rows; ++r)
        data += big ? m.be32(pos + qint64(r) * entry) : m.be16(pos + qint64(r) * entry);
    return quint64(m.size() - pos) >= rows * quint64(entry) + data;
}

} // namespace

bool fileLooksWhole(QFile& file, const QByteArray& format) {
    if (format == "png")
        return pngChunksOf(file).fit;
    static const QByteArray walked[] = {"jpeg", "gif", "psd", "psb"};
    const bool measured = hasLeastFileLength(format);
    if (!measured && std::find(std::begin(walked), std::end(walked), format) == std::end(walked))
        return true;
    const Mapped m(file);
    if (!m.data())
        return m.size() > 0; // cannot be looked at: the decoder decides
    if (measured) {
        const std::optional<quint64> least = leastFileLength(format, m.data(), m.size());
        return !least || quint64(m.size()) >= *least;
    }
    if (format == "jpeg")
        return jpegWhole(m);
    if (format == "gif")
        return gifWhole(m);
    return psdWhole(m);
}

} // namespace lmv::imaging
