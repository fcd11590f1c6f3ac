/*
 * Wraps file tests, time comparison and the loading and saving of list files. Failures come back
 * as plain results, and the time and list routines also show a warning box. A list loaded with
 * undecodable and saved with it as kept holds on to its lines that are not UTF-8, but they move to
 * the end.
 */
#include "common/fileutil.h"

#include "common/rterror.h"
#include "common/strutil.h"
#include "common/textfile.h"
#include "common/warning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace lmv {

namespace {

bool changeDir(const QString& folder) {
    return !folder.isEmpty() && ::chdir(QFile::encodeName(folder).constData()) == 0;
}

std::optional<time_t> modifiedSeconds(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return st.st_mtim.tv_sec;
}

} // namespace

bool FileExist(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Tests by really entering the folder, which changes the current folder of the whole process for a
// moment. The way back is tried after a failed test too; an empty returnTo leaves the process
// where the test put it.
bool DirExist(const QString& folder, const QString& returnTo) {
    const bool ok = folder.startsWith(u'/') && changeDir(folder);
    changeDir(returnTo);
    return ok;
}

bool FileNewCheck(const QString& fileA, const QString& fileB) {
    const auto a = modifiedSeconds(fileA);
    const auto b = modifiedSeconds(fileB);
    // Both times are read first, so two missing files still give one box.
    if (!a || !b) {
        WarningBox(errorText(err::FileNotFound));
        return false;
    }
    return *a >= *b;
}

QString WindowsDirGet() {
    const QString home = QDir::homePath();
    return home == QLatin1String("/") ? home : QDir::cleanPath(home);
}

int ListFileLoad(const QString& path, QStringList& list, QByteArrayList* undecodable) {
    const ByteReadResult r = readByteLines(path);
    if (r.error) {
        WarningBox(r.error->description);
        return 1;
    }
    // Cleared only once the read has succeeded, which is what leaves the caller's list intact on
    // failure.
    list.clear();
    if (undecodable)
        undecodable->clear();
    for (const QByteArray& line : r.lines) {
        std::optional<QString> text = decodeUtf8(line);
        if (text)
            list.append(std::move(*text));
        else if (undecodable)
            undecodable->append(line);
        else
            list.append(QString::fromUtf8(line));
    }
    return 0;
}

int ListFileSave(const QString& path, const QStringList& list, const QByteArrayList& kept) {
    QByteArrayList lines;
    lines.reserve(list.size() + kept.size());
    for (const QString& item : list)
        lines.append(item.toUtf8());
    lines += kept;
    if (auto e = writeByteLines(path, lines)) {
        WarningBox(NotSavedText(*e, path));
        return 1;
    }
    return 0;
}

// Negative values are shifted up by 2 to the power 32: -1 gives 4294967295.
qint64 LongUnsignedGet(qint32 value) {
    return value >= 0 ? value : static_cast<qint64>(value) + 4294967296LL;
}

qint64 LongRangeGet() {
    return 4294967296LL;
}

} // namespace lmv
