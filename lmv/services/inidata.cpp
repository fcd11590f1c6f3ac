#include "lmv/services/inidata.h"

#include "common/apppath.h"
#include "common/datafile.h"
#include "common/filereplace.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/textfile.h"
#include "common/vbnum.h"
#include "lmv/services/regeditlib.h"
#include "platform/ui/twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <variant>

namespace lmv {

namespace {

using R = IniDataRecord;

// How a key's value is read from its line.
enum class Kind {
    Long,       // leading number, 32 bits
    Integer,    // leading number, 16 bits
    Filter,     // leading number, 16 bits, one of the file list's filters
    Whole,      // the whole value as a 32-bit number (DirImageType)
    Boolean,    // True/False or a number
    Single,     // leading number, not rounded
    Text,       // as written
    Folder,     // an absolute folder path: "/" appended; an empty or relative value ignored
    CurrentDir, // a folder that must exist
};

using Member = std::variant<qint32 R::*, qint16 R::*, bool R::*, float R::*, QString R::*>;

struct KeyDef {
    const char* name;
    Kind kind;
    Member member;
};

// Keys in writer order: 1 to 43 before the command and history lines, 44 to 60 after.
const KeyDef kKeys[] = {
    {"MainTop", Kind::Long, &R::MainTop},
    {"MainLeft", Kind::Long, &R::MainLeft},
    {"MainHeight", Kind::Long, &R::MainHeight},
    {"MainWidth", Kind::Long, &R::MainWidth},
    {"SplitterMain", Kind::Long, &R::SplitterMain},
    {"SplitterSingle", Kind::Long, &R::SplitterSingle},
    {"CurrentDirectory", Kind::CurrentDir, &R::CurrentDirectory},
    {"DirImageType", Kind::Whole, &R::DirImageType},
    {"DirQuickMode", Kind::Boolean, &R::DirQuickMode},
    {"CurrentMode", Kind::Filter, &R::CurrentMode},
    {"DustBoxMode", Kind::Boolean, &R::DustBoxMode},
    {"SingleClickMode", Kind::Integer, &R::SingleClickMode},
    {"ListViewMode", Kind::Integer, &R::ListViewMode},
    {"TitleDispMode", Kind::Boolean, &R::TitleDispMode},
    {"TBDispMode", Kind::Boolean, &R::TBDispMode},
    {"SBDispMode", Kind::Boolean, &R::SBDispMode},
    {"MainGraphMode", Kind::Integer, &R::MainGraphMode},
    {"StackTop", Kind::Long, &R::StackTop},
    {"StackLeft", Kind::Long, &R::StackLeft},
    {"StackHeight", Kind::Long, &R::StackHeight},
    {"StackWidth", Kind::Long, &R::StackWidth},
    {"FullTop", Kind::Long, &R::FullTop},
    {"FullLeft", Kind::Long, &R::FullLeft},
    {"FormatTop", Kind::Long, &R::FormatTop},
    {"FormatLeft", Kind::Long, &R::FormatLeft},
    {"FormatHeight", Kind::Long, &R::FormatHeight},
    {"FormatWidth", Kind::Long, &R::FormatWidth},
    {"CinemaTimer", Kind::Integer, &R::CinemaTimer},
    {"FileKanriAp", Kind::Text, &R::FileKanriAp},
    {"ExtViewerAp", Kind::Text, &R::ExtViewerAp},
    {"ExtViewerMode", Kind::Integer, &R::ExtViewerMode},
    {"SizeChangeMode", Kind::Integer, &R::SizeChangeMode},
    {"SizeChangeLimit", Kind::Integer, &R::SizeChangeLimit},
    {"AutoTileMode", Kind::Integer, &R::AutoTileMode},
    {"HtmlHeight", Kind::Long, &R::HtmlHeight},
    {"HtmlWidth", Kind::Long, &R::HtmlWidth},
    {"OutDirectory", Kind::Folder, &R::OutDirectory},
    {"GraphicQuality", Kind::Long, &R::GraphicQuality},
    {"GraphicSize", Kind::Long, &R::GraphicSize},
    {"OutFormat", Kind::Text, &R::OutFormat},
    {"RotateMode", Kind::Integer, &R::RotateMode},
    {"SaturationLevel", Kind::Integer, &R::SaturationLevel},
    {"ContrastLevel", Kind::Integer, &R::ContrastLevel},
    // the "Execute n=" and "DestDir n=" lines stand here
    {"TextFontSize", Kind::Single, &R::TextFontSize},
    {"TextFontName", Kind::Text, &R::TextFontName},
    {"ThumbnailHeight", Kind::Long, &R::ThumbnailHeight},
    {"ThumbnailWidth", Kind::Long, &R::ThumbnailWidth},
    {"ThumbnailMaxCount", Kind::Integer, &R::ThumbnailMaxCount},
    {"ThumbnailFixCountYoko", Kind::Integer, &R::ThumbnailFixCountYoko},
    {"ThumbnailFixCountTate", Kind::Integer, &R::ThumbnailFixCountTate},
    {"ThumbnailMode", Kind::Integer, &R::ThumbnailMode},
    {"AutoPanelMove", Kind::Boolean, &R::AutoPanelMove},
    {"CachePath", Kind::Folder, &R::CachePath},
    {"CacheMode", Kind::Boolean, &R::CacheMode},
    {"CachePrefix", Kind::Integer, &R::CachePrefix},
    {"CacheMaxIndex", Kind::Integer, &R::CacheMaxIndex},
    {"CacheAutoMode", Kind::Boolean, &R::CacheAutoMode},
    {"CacheFastMode", Kind::Integer, &R::CacheFastMode},
    {"FlistCheckMode", Kind::Boolean, &R::FlistCheckMode},
    {"Gif2HtmlMode", Kind::Boolean, &R::Gif2HtmlMode},
};
constexpr size_t kKeysBeforeLists = 43;
// The entries of the file list's filter (CurrentMode is the index of one of them).
constexpr int kFilterCount = 10;
static_assert(std::size(kKeys) == 60);

QString currentFolder() {
    return QDir::currentPath();
}

// Applies one key's value to the record; throws RtError when it cannot be converted.
void applyValue(IniDataRecord& IniData, const KeyDef& key, const QString& value) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(IniData.*member)>;
            if constexpr (std::is_same_v<T, qint32>) {
                IniData.*member =
                    key.kind == Kind::Whole ? vb::textToLong(value) : vb::toLong(vb::val(value));
            } else if constexpr (std::is_same_v<T, qint16>) {
                const qint16 n = vb::toInteger(vb::val(value));
                // A filter the list does not have would leave the list without one: the
                // value is refused like one that cannot be converted, and the default stays.
                if (key.kind == Kind::Filter && (n < 0 || n >= kFilterCount))
                    throw RtError(err::InvalidProperty);
                IniData.*member = n;
            } else if constexpr (std::is_same_v<T, bool>) {
                IniData.*member = vb::textToBoolean(value);
            } else if constexpr (std::is_same_v<T, float>) {
                IniData.*member = vb::toSingle(vb::val(value));
            } else {
                if (key.kind == Kind::CurrentDir) {
                    if (DirExist(value, currentFolder()))
                        IniData.*member = PathSepAdd(value);
                } else if (key.kind == Kind::Folder) {
                    // An empty or relative folder keeps the default: a relative one would
                    // resolve against whatever the current folder happens to be.
                    if (value.startsWith(u'/'))
                        IniData.*member = PathSepAdd(value);
                } else {
                    IniData.*member = value;
                }
            }
        },
        key.member);
}

// The nearest folder above (or at) folder whose path holds no line end.
QString folderWithoutLineBreak(const QString& folder) {
    qsizetype cut = folder.size();
    for (const QChar end : {u'\n', u'\r'})
        if (const qsizetype at = folder.indexOf(end); at >= 0)
            cut = std::min(cut, at);
    return DirNameGet(folder.left(cut));
}

// A text key's value as written: one that holds a line end cannot stand in a line. The
// shown folder becomes the nearest folder above it that can; any other text keeps the
// value it had when the settings were read.
QString storableText(const IniDataRecord& IniData, const IniDataRecord& asRead, const KeyDef& key,
                     QString R::*member) {
    const QString& value = IniData.*member;
    if (!HoldsLineBreak(value))
        return value;
    if (key.kind == Kind::CurrentDir)
        return folderWithoutLineBreak(value);
    return HoldsLineBreak(asRead.*member) ? QString() : asRead.*member;
}

QString valueText(const IniDataRecord& IniData, const IniDataRecord& asRead, const KeyDef& key) {
    return std::visit(
        [&](auto member) -> QString {
            using T = std::remove_cvref_t<decltype(IniData.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                return vb::boolText(IniData.*member);
            else if constexpr (std::is_same_v<T, float>)
                return vb::printSingle(IniData.*member);
            else if constexpr (std::is_same_v<T, QString>)
                return storableText(IniData, asRead, key, member);
            else
                return vb::printNumber(IniData.*member);
        },
        key.member);
}

// "Execute n=" / "DestDir n=": the slot number n when the line starts with such a prefix.
int numberedSlot(const QString& line, QLatin1String word) {
    if (line.size() < 10 || !line.startsWith(word) || line.at(7) != u' ' || line.at(9) != u'=')
        return -1;
    const QChar d = line.at(8);
    return d >= u'0' && d <= u'9' ? d.unicode() - u'0' : -1;
}

// A slot holding a line end is left out, like an empty one.
void appendNumbered(const IniDataRecord& IniData, QStringList& lines) {
    for (int n = 0; n < 10; ++n)
        if (!IniData.ExecuteList[n].isEmpty() && !HoldsLineBreak(IniData.ExecuteList[n]))
            lines.append(QStringLiteral("Execute %1=").arg(n) + IniData.ExecuteList[n]);
    for (int n = 0; n < IniData.DestDirCount && n < 10; ++n)
        if (!IniData.DestDirList[n].isEmpty() && !HoldsLineBreak(IniData.DestDirList[n]))
            lines.append(QStringLiteral("DestDir %1=").arg(n) + IniData.DestDirList[n]);
}

} // namespace

QString DataFilePath(const QString& fileName) {
    return PathSepAdd(AppPath()) + fileName;
}

int RemoveStaleDataFileTemporaries(std::chrono::system_clock::time_point now) {
    // Longer than any write of a data file takes from making its temporary file to locking it.
    constexpr std::chrono::seconds kMinAge(60);
    int removed = 0;
    for (const char* name : {"LMV.INI", "LMV.EXT", "LMV.QLT", "LMV.CTB"})
        removed += RemoveStaleTemporaries(DataFilePath(QLatin1String(name)), now, kMinAge);
    return removed;
}

TextFontDefault DefaultTextFont() {
    static const char* const kCandidates[] = {"Noto Sans CJK JP", "Noto Sans Mono CJK JP",
                                              "Noto Serif CJK JP"};
    const QStringList families = QFontDatabase::families();
    for (const char* c : kCandidates)
        if (families.contains(QLatin1String(c)))
            return {QString::fromLatin1(c), 9.0f};
    return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), 9.0f};
}

void iniDataInit(IniDataRecord& IniData, IniFileMemo& file, const TextFontDefault& textFont) {
    int screenW = 800, screenH = 600;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* s = app->primaryScreen()) {
            screenW = s->size().width();
            screenH = s->size().height();
        }
    }
    const double twW = static_cast<double>(screenW) * ui::twipsPerPixelX();
    const double twH = static_cast<double>(screenH) * ui::twipsPerPixelY();
    IniData = IniDataRecord{};
    IniData.MainHeight = static_cast<qint32>(twH * 0.7);
    IniData.MainWidth = static_cast<qint32>(twW * 0.7);
    IniData.MainTop = static_cast<qint32>(twH * 0.15);
    IniData.MainLeft = static_cast<qint32>(twW * 0.15);
    IniData.CurrentDirectory = PathSepAdd(currentFolder());
    IniData.TextFontSize = textFont.size;
    IniData.TextFontName = textFont.name;
    IniData.CachePath = PathSepAdd(AppPath()) + QStringLiteral("Cache/");

    const QString personal = PathSepAdd(PersonalFolderGet());
    IniData.OutDirectory = DirExist(personal, currentFolder()) ? personal : PathSepAdd(AppPath());

    file.keepFile = false; // no file read over these settings yet
    file.bytes.clear();
    file.asRead = IniData;
}

QStringList iniFileLoad(IniDataRecord& IniData, IniFileMemo& file) {
    const QString path = DataFilePath(QStringLiteral("LMV.INI"));
    QStringList warnings;
    BadLines bad;
    file.bytes.clear();
    const auto error = readEachTextLine(path, [&](const TextLine& line) {
        // Every line that sets something has its first "=" right after its key.
        const QString& text = line.text;
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0)
            return true;
        // The line the writer makes of what this line set: a line that is not UTF-8 goes
        // back as its bytes while the setting keeps the value read from it.
        const auto keepBytes = [&](const QString& written) {
            if (!line.isUtf8())
                file.bytes.replace(written, line.bytes);
        };
        for (const KeyDef& key : kKeys) {
            const QLatin1String name(key.name);
            if (equals != name.size() || !text.startsWith(name))
                continue;
            const QString value = text.mid(name.size() + 1);
            try {
                applyValue(IniData, key, value);
            } catch (const RtError& e) {
                // Passed over and named; the lines after it are still read, so the settings
                // they hold are not lost at the next exit.
                bad.note(line.number, LineErrorCause(e, name, value));
                return true;
            }
            keepBytes(name + u'=' + valueText(IniData, IniData, key));
        }
        if (const int n = numberedSlot(text, QLatin1String("Execute")); n >= 0) {
            IniData.ExecuteList[n] = text.mid(10);
            keepBytes(text);
        }
        if (const int n = numberedSlot(text, QLatin1String("DestDir")); n >= 0) {
            IniData.DestDirList[n] = text.mid(10);
            IniData.DestDirCount = static_cast<qint16>(n + 1);
            keepBytes(text);
        }
        return true;
    });
    file.keepFile = existsButUnreadable(error);
    if (file.keepFile)
        warnings.append(DataFileUnreadableText(path, *error));
    if (const auto message = bad.message(path))
        warnings.append(*message);
    file.asRead = IniData;
    return warnings;
}

QStringList iniFileLines(const IniDataRecord& IniData, const IniFileMemo& file) {
    QStringList lines{QStringLiteral("[Lumivue]")};
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        if (i == kKeysBeforeLists)
            appendNumbered(IniData, lines);
        lines.append(QLatin1String(kKeys[i].name) + u'=' +
                     valueText(IniData, file.asRead, kKeys[i]));
    }
    return lines;
}

bool iniFileSave(const IniDataRecord& IniData, const IniFileMemo& file) {
    if (file.keepFile)
        return false;
    return !writeDataLines(DataFilePath(QStringLiteral("LMV.INI")), iniFileLines(IniData, file),
                           file.bytes)
                .has_value();
}

bool CurrentDirRestore(const QString& folder) {
    return QDir::setCurrent(folder);
}

} // namespace lmv
