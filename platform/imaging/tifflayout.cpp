/*
 * Reads the byte order and the first directory's offset from the eight-byte head, then walks that
 * directory's entries for three fields. Bytes decodes numbers in the file's order from whichever
 * piece was just read. A head that does not match or a short read leaves the defaults of
 * TiffLayout in place, and the file's position is put back at the end, so a caller can go on
 * reading where it was.
 */
#include "platform/imaging/tifflayout.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace lmv::imaging {

namespace {

constexpr quint16 kBitsPerSample = 258;
constexpr quint16 kOrientation = 274;
constexpr quint16 kPlanarConfiguration = 284;
constexpr quint16 kShort = 3;
// No real first directory holds more entries; a larger count is damage.
constexpr quint16 kMostEntries = 1024;

// Keeps only a reference, so the array must outlive it. u16 and u32 check no bounds: the caller
// makes sure of the range first, by has() or by the size of what it read.
class Bytes {
public:
    Bytes(const QByteArray& data, bool little) : data_(data), little_(little) {}
    // Subtracting n from the size, rather than adding it to at, keeps a large offset from
    // overflowing.
    bool has(qint64 at, qint64 n) const { return at >= 0 && n >= 0 && at <= data_.size() - n; }
    quint16 u16(qint64 at) const {
        const auto* p = reinterpret_cast<const uchar*>(data_.constData() + at);
        return little_ ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    }
    quint32 u32(qint64 at) const {
        const auto* p = reinterpret_cast<const uchar*>(data_.constData() + at);
        return little_ ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    }

private:
    const QByteArray& data_;
    bool little_;
};

} // namespace

TiffLayout tiffLayoutOf(QFile& file) {
    const qint64 at = file.pos();
    file.seek(0);
    const QByteArray head = file.read(8);
    TiffLayout layout;
    if (head.size() == 8 && (head.startsWith("II*\0") || head.startsWith(QByteArray("MM\0*", 4)))) {
        const bool little = head.at(0) == 'I';
        const quint32 first = Bytes(head, little).u32(4);
        file.seek(first);
        const QByteArray countBytes = file.read(2);
        if (countBytes.size() == 2) {
            const quint16 count = Bytes(countBytes, little).u16(0);
            const QByteArray entries = file.read(qint64(std::min(count, kMostEntries)) * 12);
            const Bytes dir(entries, little);
            // An entry is 12 bytes: tag at 0, type at 2, count at 4, value at 8. A directory cut
            // short ends the loop before its partial entry.
            for (qint64 e = 0; dir.has(e, 12); e += 12) {
                const quint16 tag = dir.u16(e), type = dir.u16(e + 2);
                if (type != kShort)
                    continue;
                // The first value of a short field stands at the start of its value part
                // (one short per sample: they are all alike in the pictures read here).
                const quint16 value = dir.u16(e + 8);
                // The four-byte value part holds two shorts at most; with three samples it holds
                // the offset of the values instead.
                if (tag == kBitsPerSample && dir.u32(e + 4) <= 2)
                    layout.bitsPerSample = value;
                else if (tag == kBitsPerSample) {
                    // More samples than the value part holds: the values stand elsewhere.
                    const quint32 where = dir.u32(e + 8);
                    const qint64 back = file.pos();
                    file.seek(where);
                    const QByteArray v = file.read(2);
                    file.seek(back);
                    if (v.size() == 2)
                        layout.bitsPerSample = Bytes(v, little).u16(0);
                } else if (tag == kPlanarConfiguration)
                    layout.planar = value == 2;
                else if (tag == kOrientation)
                    layout.orientation = value;
            }
        }
    }
    file.seek(at);
    return layout;
}

} // namespace lmv::imaging
