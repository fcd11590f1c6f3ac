/*
 * Picks one picture out of an icon or cursor directory and returns it at the requested size with a
 * hot spot scaled to match. An animated file is first reduced to its opening frame, itself such a
 * directory, so both kinds then take the same path: list the entries, choose one, decode it,
 * resize. Entries and chunk data are views into the file's bytes, which readCursorFile holds until
 * the result is built.
 */
#include "platform/imaging/cursorfile.h"

#include "platform/imaging/imageerror.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdlib>
#include <optional>

namespace lmv::imaging {

namespace {

constexpr qsizetype kDirHeader = 6, kDirEntry = 16;
constexpr quint16 kIconType = 1, kCursorType = 2;

// The caller makes sure that at + 1 lies inside b. The uchar casts keep bytes from 0x80 up from
// turning negative.
quint16 le16(QByteArrayView b, qsizetype at) {
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}
quint32 le32(QByteArrayView b, qsizetype at) {
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

void putLe16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
void putLe32(QByteArray& b, quint32 v) {
    putLe16(b, quint16(v & 0xFFFF));
    putLe16(b, quint16(v >> 16));
}

struct Entry {
    QSize size;
    QPoint hotspot; // for a cursor
    QByteArrayView data;
};

bool isPng(QByteArrayView data) {
    return data.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
}

// The colour depth that an entry's own picture declares.
int depthOf(QByteArrayView data) {
    // A PNG counts as 32 bits deep whatever it holds, so it beats a shallower bitmap at the same
    // distance.
    if (isPng(data))
        return 32;
    return data.size() >= 16 ? le16(data, 14) : 0;
}

// The entries of an icon or cursor directory; empty when the bytes are not one.
std::vector<Entry> entriesOf(QByteArrayView file, quint16* type) {
    // Returning here leaves type at the caller's 0, by which fromDirectory tells a file of another
    // format from a damaged directory.
    if (file.size() < kDirHeader || le16(file, 0) != 0)
        return {};
    *type = le16(file, 2);
    const quint16 count = le16(file, 4);
    if ((*type != kIconType && *type != kCursorType) || count == 0 ||
        file.size() < kDirHeader + qsizetype(count) * kDirEntry)
        return {};
    std::vector<Entry> entries;
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype at = kDirHeader + qsizetype(i) * kDirEntry;
        const int w = uchar(file[at]) ? uchar(file[at]) : 256;
        const int h = uchar(file[at + 1]) ? uchar(file[at + 1]) : 256;
        const quint32 length = le32(file, at + 8), offset = le32(file, at + 12);
        // Testing offset first keeps the subtraction from wrapping. The least length, 40, is that
        // of a bitmap info header and keeps depthOf's read at 14 inside the data.
        if (offset >= quint64(file.size()) || length > quint64(file.size()) - offset || length < 40)
            continue; // an entry whose picture lies outside the file
        entries.push_back({QSize(w, h), QPoint(le16(file, at + 4), le16(file, at + 6)),
                           file.sliced(offset, length)});
    }
    return entries;
}

// The entry nearest to the wanted size; of equal ones the deepest.
const Entry* bestEntry(const std::vector<Entry>& entries, const QSize& want) {
    const Entry* best = nullptr;
    int bestDistance = 0, bestDepth = 0;
    for (const Entry& e : entries) {
        // The distance adds both differences: for a wanted 32 by 32, entries of 16 by 16 and 48 by
        // 48 both lie 32 away, so the deeper wins; at equal depth the earlier one stays.
        const int distance =
            std::abs(e.size.width() - want.width()) + std::abs(e.size.height() - want.height());
        const int depth = depthOf(e.data);
        if (!best || distance < bestDistance || (distance == bestDistance && depth > bestDepth)) {
            best = &e;
            bestDistance = distance;
            bestDepth = depth;
        }
    }
    return best;
}

// One entry's picture: a PNG as it is, a device-independent bitmap with its mask through
// Qt's icon reader, given a directory of its own.
QImage decodeEntry(const Entry& e) {
    QImage image;
    if (isPng(e.data)) {
        image.loadFromData(e.data.toByteArray(), "PNG");
    } else {
        QByteArray ico;
        putLe16(ico, 0);
        // Written as an icon even for a cursor, so the two fields that held the hot spot carry
        // planes and depth instead.
        putLe16(ico, kIconType);
        putLe16(ico, 1);
        // A side of 256 becomes 0 here, the same form that entriesOf reads back as 256.
        ico.append(char(e.size.width() & 0xFF)).append(char(e.size.height() & 0xFF));
        ico.append('\0').append('\0');
        putLe16(ico, 1);
        putLe16(ico, quint16(depthOf(e.data)));
        putLe32(ico, quint32(e.data.size()));
        putLe32(ico, quint32(kDirHeader + kDirEntry));
        ico.append(e.data.data(), e.data.size());
        QBuffer buffer(&ico);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ICO");
        reader.read(&image);
    }
    if (image.isNull())
        throw corruptImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

CursorImage fromDirectory(QByteArrayView file, const QSize& size) {
    quint16 type = 0;
    const std::vector<Entry> entries = entriesOf(file, &type);
    const Entry* e = bestEntry(entries, size);
    if (!e)
        throw entries.empty() && type != kIconType && type != kCursorType ? unknownFormat()
                                                                          : corruptImage();
    QImage image = decodeEntry(*e);
    const QSize own = image.size();
    QPoint hot = type == kCursorType ? e->hotspot : QPoint(own.width() / 2, own.height() / 2);
    if (own != size) {
        // Uses the decoded picture's size, which may differ from the directory's. A hot spot at 10
        // across a width of 48 lands at 10 * 32 / 48 = 6 for a wanted 32.
        hot = QPoint(hot.x() * size.width() / own.width(), hot.y() * size.height() / own.height());
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // A file can place its hot spot outside the picture, so it is pulled back to the nearest
    // pixel.
    hot.setX(std::clamp(hot.x(), 0, size.width() - 1));
    hot.setY(std::clamp(hot.y(), 0, size.height() - 1));
    return {std::move(image), hot};
}

struct Chunk {
    QByteArray id;
    QByteArrayView data;
};

// The chunks of a RIFF list body; stops at the first chunk that runs past the end.
std::vector<Chunk> chunksOf(QByteArrayView body) {
    std::vector<Chunk> chunks;
    qsizetype at = 0;
    while (at + 8 <= body.size()) {
        const quint32 length = le32(body, at + 4);
        if (length > quint64(body.size() - at - 8))
            break;
        chunks.push_back({body.sliced(at, 4).toByteArray(), body.sliced(at + 8, length)});
        // Chunk data is padded to an even length: a length of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(length) + (length & 1);
    }
    return chunks;
}

// The icon of the first step of an animated cursor: the frame that its sequence shows
// first, or its first frame when it has no sequence.
QByteArrayView firstAnimationFrame(QByteArrayView file) {
    // The stored length counts the four bytes of the form type, which the 12 already skip; a
    // length beyond the file is cut to what is there.
    const QByteArrayView body =
        file.sliced(12, std::min<qsizetype>(le32(file, 4) - 4, file.size() - 12));
    std::vector<QByteArrayView> frames;
    std::optional<quint32> firstStep;
    bool iconFrames = false;
    for (const Chunk& c : chunksOf(body)) {
        if (c.id == "anih" && c.data.size() >= 36)
            iconFrames = le32(c.data, 32) & 1;
        else if (c.id == "seq " && c.data.size() >= 4)
            firstStep = le32(c.data, 0);
        else if (c.id == "LIST" && c.data.size() >= 4 && c.data.first(4) == "fram")
            for (const Chunk& f : chunksOf(c.data.sliced(4)))
                if (f.id == "icon")
                    frames.push_back(f.data);
    }
    const quint32 index = firstStep.value_or(0);
    // Without a long enough anih chunk iconFrames stays false, so such a file fails here as well
    // as one whose first step names a missing frame.
    if (!iconFrames || index >= frames.size())
        throw corruptImage();
    return frames[index];
}

} // namespace

CursorImage readCursorFile(const QString& path, const QSize& size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw openError(path);
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("RIFF") && bytes.size() >= 12 && bytes.mid(8, 4) == "ACON")
        return fromDirectory(firstAnimationFrame(bytes), size);
    return fromDirectory(bytes, size);
}

// Decodes the whole picture, because scaling the hot spot needs its real size, and so throws on
// the same failures.
QPoint cursorHotspot(const QString& path, const QSize& size) {
    return readCursorFile(path, size).hotspot;
}

} // namespace lmv::imaging
