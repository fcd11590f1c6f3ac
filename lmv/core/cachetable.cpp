#include "lmv/core/cachetable.h"

#include "common/datafile.h"
#include "common/pathutil.h"
#include "common/rterror.h"
#include "common/textfile.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/catalogstamps.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unordered_set>

namespace lmv {

namespace {

constexpr int kPrefixMax = 32767; // CachePrefix is a 16-bit number

QString tablePath() {
    return DataFilePath(QStringLiteral("LMV.CTB"));
}

int lastIndex() {
    return std::min<int>(IniData().CacheMaxIndex, CacheTableRows - 1);
}

std::string prefixBytes(int number) {
    std::string digits = std::to_string(number < 0 ? -static_cast<long>(number) : number);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return number < 0 ? '-' + digits : digits;
}

// The prefix numbers that catalog images in the catalog folder already use. The folder is
// read once per catalog folder; numbers handed out later are added as they go, and
// CacheTableInit (which follows every clearing or change of the catalog folder) forgets it.
class UsedPrefixes {
public:
    bool contains(int number) {
        refresh();
        return numbers_.count(number) != 0;
    }
    void add(int number) {
        refresh();
        numbers_.insert(number);
    }
    void forget() { read_ = false; }

private:
    void refresh() {
        if (read_ && folder_ == IniData().CachePath)
            return;
        folder_ = IniData().CachePath;
        read_ = true;
        numbers_.clear();
        struct DirCloser {
            void operator()(DIR* d) const { ::closedir(d); }
        };
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(QFile::encodeName(folder_)));
        if (!dir)
            return;
        while (const dirent* e = ::readdir(dir.get()))
            note(e->d_name);
    }

    // A catalog image's name starts with its prefix, four to six characters ("0012",
    // "12345", "-0004"); every reading of the name as such a prefix counts as used.
    void note(const char* name) {
        const size_t n = ::strlen(name);
        if (n < 4 || ::strcmp(name + n - 4, ".cch") != 0)
            return;
        for (size_t len = 4; len <= 6 && len <= n; ++len) {
            const std::string head(name, len);
            const bool negative = head[0] == '-';
            const size_t digitsAt = negative ? 1 : 0;
            if (head.find_first_not_of("0123456789", digitsAt) != std::string::npos ||
                head.size() == digitsAt)
                continue;
            const long value = std::stol(head.substr(digitsAt)) * (negative ? -1 : 1);
            if (value >= -32768 && value <= kPrefixMax &&
                prefixBytes(static_cast<int>(value)) == head)
                numbers_.insert(static_cast<int>(value));
        }
    }

    QString folder_;
    bool read_ = false;
    std::unordered_set<int> numbers_;
};

UsedPrefixes& usedPrefixes() {
    static UsedPrefixes used;
    return used;
}

// The number a prefix text stands for, when it is a 16-bit number.
std::optional<int> prefixNumber(const QString& prefix) {
    try {
        const double v = vb::roundHalfEven(vb::val(prefix));
        if (v >= -32768.0 && v <= kPrefixMax)
            return static_cast<int>(v);
    } catch (const RtError&) {
    }
    return std::nullopt;
}

} // namespace

void CacheTableInit() {
    IniData().CacheMaxIndex = 0;
    IniData().CachePrefix = 0;
    CacheTable()[0] = {QString(), QString(), 1};
    usedPrefixes().forget();
    CatalogStampsClear();
}

int CacheTableFind(const QString& folder) {
    const int last = lastIndex();
    for (int i = 0; i <= last; ++i)
        if (CacheTable()[static_cast<size_t>(i)].SourceDir == folder)
            return i;
    return -1;
}

int CacheTableAdd(const QString& folder) {
    // A folder whose path holds a line end could not stand in a line of LMV.CTB.
    if (HoldsLineBreak(folder))
        return -1;
    // A CacheMaxIndex below -1 (only a hand-edited LMV.INI gives one) appends at row 0.
    const int index = std::max<int>(IniData().CacheMaxIndex, -1) + 1;
    if (index >= CacheTableRows)
        return -1;
    UsedPrefixes& used = usedPrefixes();
    int number = IniData().CachePrefix + 1;
    while (number <= kPrefixMax && used.contains(number))
        ++number;
    if (number > kPrefixMax)
        return -1;
    used.add(number);
    IniData().CacheMaxIndex = static_cast<qint16>(index);
    IniData().CachePrefix = static_cast<qint16>(number);
    CacheTable()[static_cast<size_t>(index)] = {folder, CachePrefixText(number), 0};
    return index;
}

QString CachePrefixOf(const QString& folder, bool add, bool* added) {
    if (added)
        *added = false;
    int index = CacheTableFind(folder);
    if (index < 0 && add) {
        index = CacheTableAdd(folder);
        if (added)
            *added = index >= 0;
    }
    return index < 0 ? QString() : CacheTable()[static_cast<size_t>(index)].Prefix;
}

QString CachePrefixText(int number) {
    return QString::fromLatin1(prefixBytes(number));
}

QString CacheImageName(const QString& prefix, const QString& entryText) {
    return IniData().CachePath + prefix + entryText + QStringLiteral(".cch");
}

namespace {

// The line of an entry as LMV.CTB holds it.
QString entryLine(const CacheEntry& e) {
    return e.SourceDir + u',' + e.Prefix + u',' + vb::printNumber(e.DeleteFlg);
}

// The entry a line of LMV.CTB names; throws RtError when the line names none.
CacheEntry entryOfLine(const QString& line) {
    // The last two fields are the prefix and the flag; a folder may hold commas.
    const qsizetype flagComma = line.lastIndexOf(u',');
    const qsizetype prefixComma = flagComma > 0 ? line.lastIndexOf(u',', flagComma - 1) : -1;
    if (prefixComma < 0)
        throw RtError(err::InvalidCall,
                      QStringLiteral("フォルダー、番号、削除フラグの 3 項目がそろっていません。"));
    CacheEntry entry;
    entry.SourceDir = line.left(prefixComma);
    entry.Prefix = line.mid(prefixComma + 1, flagComma - prefixComma - 1);
    const QString flag = line.mid(flagComma + 1);
    try {
        entry.DeleteFlg = vb::toInteger(vb::val(flag));
    } catch (const RtError& e) {
        throw RtError(e.number, LineErrorCause(e, QStringLiteral("削除フラグ"), flag));
    }
    return entry;
}

} // namespace

std::optional<QString> CacheTableLoad() {
    DataFileMemo& memo = Session().CacheTableFile;
    memo = {};
    BadLines bad;
    int count = 0;
    int highest = IniData().CachePrefix;
    const auto error = readEachTextLine(tablePath(), [&](const TextLine& line) {
        if (count == CacheTableRows)
            return false; // the rest of the file does not fit the table
        if (line.bytes.isEmpty())
            return true; // an empty line names nothing
        CacheEntry entry;
        try {
            entry = entryOfLine(line.text);
        } catch (const RtError& e) {
            // Passed over and named; the lines after it are read all the same.
            bad.note(line.number, e.description);
            return true;
        }
        if (IsCatalogStampsEntry(entry)) {
            if (!CatalogStampsRead(entry))
                bad.note(line.number,
                         QStringLiteral("カタログ画像の元の画像の記録を読み取れません。"));
            return true;
        }
        if (!line.isUtf8())
            memo.bytes.add(entryLine(entry), line.bytes);
        if (const auto number = prefixNumber(entry.Prefix))
            highest = std::max(highest, *number);
        CacheTable()[static_cast<size_t>(count++)] = std::move(entry);
        return true;
    });
    if (error) {
        // A file that is there but cannot be read is kept as it is.
        memo.keepFile = existsButUnreadable(error);
        return memo.keepFile ? std::optional(DataFileUnreadableText(tablePath(), *error))
                             : std::nullopt;
    }
    IniData().CacheMaxIndex = static_cast<qint16>(count - 1);
    // Numbers handed out from here on stay clear of every prefix the index holds.
    IniData().CachePrefix = static_cast<qint16>(highest);
    return bad.message(tablePath());
}

QStringList CacheTableLines() {
    QStringList lines;
    std::set<QString> prefixes; // those of the entries written
    const int last = lastIndex();
    for (int i = 0; i <= last; ++i) {
        const CacheEntry& e = CacheTable()[static_cast<size_t>(i)];
        if (!e.SourceDir.isEmpty() && e.DeleteFlg == 0 && !HoldsLineBreak(e.SourceDir) &&
            !HoldsLineBreak(e.Prefix)) {
            lines.append(entryLine(e));
            prefixes.insert(e.Prefix);
        }
    }
    // After the entries, so that a version that knows no stamps reads every entry first.
    if (const std::optional<CacheEntry> stamps = CatalogStampsEntry(prefixes))
        lines.append(entryLine(*stamps));
    return lines;
}

bool CacheTableSave() {
    const DataFileMemo& memo = Session().CacheTableFile;
    if (memo.keepFile)
        return false;
    return !writeDataLines(tablePath(), CacheTableLines(), memo.bytes).has_value();
}

namespace {

// Why the catalog folder path cannot be made, naming the level at fault; nothing when it
// stands (made now or before).
std::optional<QString> cacheDirProblem(const QString& path) {
    if (!path.startsWith(u'/'))
        return QStringLiteral("/ で始まるフルパスではありません。");
    // Each level in turn; one that exists already is no error.
    qsizetype parentEnd = 0;
    for (qsizetype slash = path.indexOf(u'/', 1); slash > 0;
         parentEnd = slash, slash = path.indexOf(u'/', slash + 1)) {
        const QString level = path.left(slash);
        if (::mkdir(QFile::encodeName(level).constData(), 0777) == 0 || errno == EEXIST)
            continue;
        const int code = errno;
        const QString parent = parentEnd == 0 ? QStringLiteral("/") : path.left(parentEnd);
        switch (code) {
        case EACCES:
        case EPERM:
            return parent + QStringLiteral(" にフォルダーを作る権限がありません。");
        case EROFS:
            return parent + QStringLiteral(" は読み取り専用のディスクにあります。");
        case ENOTDIR:
            return parent + QStringLiteral(" はフォルダーではありません。");
        default:
            return FileErrorCause(errnoError(code), true);
        }
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return PathSepCut(path) + QStringLiteral(" はフォルダーではありません。");
    return std::nullopt;
}

} // namespace

std::optional<QString> MakeCacheDir() {
    const QString path = IniData().CachePath;
    const std::optional<QString> problem = cacheDirProblem(path);
    if (!problem)
        return std::nullopt;
    IniData().CacheMode = false;
    return QStringLiteral("カタログフォルダーを作成できません。\r") + path + u'\r' + *problem +
           QStringLiteral("\rカタログを使わずに表示します。");
}

} // namespace lmv
