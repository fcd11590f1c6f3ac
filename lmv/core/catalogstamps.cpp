/*
 * Remembers the size and modification time of the picture behind each catalog image, in a map of
 * the browsing session keyed by prefix and entry text. The map travels in LMV.CTB as one extra
 * line shaped like an index entry: CacheTableLoad recognises it and passes it to
 * CatalogStampsRead, and CacheTableLines asks CatalogStampsEntry for it. CacheTableInit empties
 * the map along with the index.
 */
#include "lmv/core/catalogstamps.h"

#include "common/textfile.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"

#include <QFile>
#include <QStringList>
#include <sys/stat.h>

namespace lmv {

namespace {

const QLatin1String kHead("*/"); // what the folder field of the stamps' line starts with
const QLatin1String kMark("*");  // the prefix field of that line
// The most stamps written: the line stays far below the largest file the index reader takes.
constexpr qsizetype kMostStamps = 500'000;
constexpr qint32 kNanosecondsPerSecond = 1'000'000'000;

// The first "/" ends the prefix, which CatalogStampsEntry relies on to take the key apart again.
QString keyOf(const QString& prefix, const QString& entryText) {
    return prefix + u'/' + entryText;
}

// "seconds.nanoseconds" (nine digits) as written.
QString timeText(const PictureStamp& s) {
    // The zero-fill is needed because stampOf takes only a nine-character fraction: 5 nanoseconds
    // become "000000005".
    return QString::number(s.seconds) + u'.' +
           QStringLiteral("%1").arg(s.nanoseconds, 9, 10, QLatin1Char('0'));
}

// Gives nothing unless both texts parse in full, the size is at least -1 and the nanoseconds stay
// below one second.
std::optional<PictureStamp> stampOf(const QString& sizeText, const QString& time) {
    bool ok = false;
    PictureStamp s;
    s.size = sizeText.toLongLong(&ok);
    if (!ok || s.size < -1)
        return std::nullopt;
    const qsizetype dot = time.indexOf(u'.');
    if (dot < 0 || time.size() - dot - 1 != 9)
        return std::nullopt;
    s.seconds = time.left(dot).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    s.nanoseconds = time.mid(dot + 1).toInt(&ok);
    if (!ok || s.nanoseconds < 0 || s.nanoseconds >= kNanosecondsPerSecond)
        return std::nullopt;
    return s;
}

} // namespace

PictureStamp PictureStampOf(const struct stat& status) {
    return {status.st_size, status.st_mtim.tv_sec, static_cast<qint32>(status.st_mtim.tv_nsec)};
}

PictureStamp PictureStampOf(const QString& path) {
    struct stat st {};
    // stat follows symbolic links, so the stamp is that of the target; when it fails, a default
    // stamp comes back instead of an error.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return PictureStampOf(st);
}

std::optional<PictureStamp> CatalogStamp(const QString& prefix, const QString& entryText) {
    const auto& stamps = Session().CatalogStamps;
    const auto it = stamps.constFind(keyOf(prefix, entryText));
    if (it == stamps.cend())
        return std::nullopt;
    return *it;
}

void CatalogStampSet(const QString& prefix, const QString& entryText, const PictureStamp& stamp) {
    Session().CatalogStamps.insert(keyOf(prefix, entryText), stamp);
}

void CatalogStampForget(const QString& prefix, const QString& entryText) {
    Session().CatalogStamps.remove(keyOf(prefix, entryText));
}

void CatalogStampsClear() {
    Session().CatalogStamps.clear();
}

bool IsCatalogStampsEntry(const CacheEntry& entry) {
    // Prefixes made by CachePrefixText hold only digits and a minus sign, so "*" cannot be one of
    // them.
    return entry.Prefix == kMark && entry.SourceDir.startsWith(kHead);
}

bool CatalogStampsRead(const CacheEntry& entry) {
    // prefix, name, size, time: four fields a stamp ("/" stands in no file name).
    const QStringList fields = entry.SourceDir.mid(kHead.size()).split(u'/');
    if (fields.size() % 4 != 0)
        return false;
    // Collected apart first, so that one bad field leaves the session's stamps untouched.
    QMap<QString, PictureStamp> read;
    for (qsizetype i = 0; i < fields.size(); i += 4) {
        const std::optional<PictureStamp> stamp = stampOf(fields[i + 2], fields[i + 3]);
        if (fields[i].isEmpty() || fields[i + 1].isEmpty() || !stamp)
            return false;
        read.insert(keyOf(fields[i], fields[i + 1]), *stamp);
    }
    // Merges into the map; a stamp already held under the same key is replaced.
    Session().CatalogStamps.insert(read);
    return true;
}

// Stamps whose prefix is not among the entries written are left out, so those of dropped folders
// do not reach the file. Skipped stamps do not count towards the limit.
std::optional<CacheEntry> CatalogStampsEntry(const std::set<QString>& prefixes) {
    QString line = kMark;
    qsizetype written = 0;
    const auto& stamps = Session().CatalogStamps;
    for (auto it = stamps.cbegin(); it != stamps.cend() && written < kMostStamps; ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString prefix = it.key().left(slash);
        const QString name = it.key().mid(slash + 1);
        // Only a name that stands in the line as itself.
        if (!prefixes.count(prefix) || name.isEmpty() || name.contains(u'/') ||
            HoldsLineBreak(name))
            continue;
        line +=
            u'/' + prefix + u'/' + name + u'/' + QString::number(it->size) + u'/' + timeText(*it);
        ++written;
    }
    if (written == 0)
        return std::nullopt;
    CacheEntry entry;
    entry.SourceDir = line;
    entry.Prefix = kMark;
    entry.DeleteFlg = 0;
    return entry;
}

} // namespace lmv
