/*
 * Splits, joins and checks paths as text, without touching the file system. The checks build on
 * the splitting routines, so both agree on where the last name starts.
 */
#include "common/pathutil.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace lmv {

QString PathSepAdd(const QString& path) {
    if (path.endsWith(u'/'))
        return path;
    return path + u'/';
}

QString PathSepCut(const QString& path) {
    if (path.endsWith(u'/'))
        return path.left(path.size() - 1);
    return path;
}

// Without a "/" lastIndexOf gives -1, so the cut falls at 0. For "/a/b.txt" it falls at 3, giving
// "b.txt" here and "/a/" in DirNameGet.
QString FileNameGet(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString DirNameGet(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

std::optional<QString> FullFolderPath(const QString& text) {
    if (!text.startsWith(u'/') || text.contains(QChar(0)))
        return std::nullopt;
    return PathSepAdd(text);
}

// all_of is true for an empty range, so an empty name is refused as blank.
bool ValidItemName(const QString& name) {
    // Blanks: the space, the tab, the ideographic space and the other white space.
    const bool onlyBlanks =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.isSpace(); });
    return !onlyBlanks && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(QChar(0));
}

// Only one trailing "/" is dropped, so "/" and "/a//" both leave an empty name and fail.
bool ValidItemPath(const QString& path) {
    return path.startsWith(u'/') && !path.contains(QChar(0)) &&
           ValidItemName(FileNameGet(PathSepCut(path)));
}

QString NameFromBytes(const char* bytes) {
    const QByteArray raw = QByteArray::fromRawData(bytes, static_cast<qsizetype>(::strlen(bytes)));
    QString name = QString::fromUtf8(raw);
    // U+FFFD alone proves nothing, as a name may really contain it; only when re-encoding gives
    // other bytes was something replaced.
    if (name.contains(QChar::ReplacementCharacter) && name.toUtf8() != raw)
        return {};
    return name;
}

// Stricter than NameFromBytes: with no bytes to compare, a genuine U+FFFD is refused too.
bool PathRoundTrips(const QString& path) {
    return !path.contains(QChar(QChar::ReplacementCharacter)) &&
           QFile::decodeName(QFile::encodeName(path)) == path;
}

} // namespace lmv
