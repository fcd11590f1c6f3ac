#include "common/filetype.h"

#include "common/datafile.h"
#include "common/rterror.h"
#include "common/strutil.h"
#include "common/textfile.h"
#include "common/vbnum.h"
#include "common/warning.h"

#include <optional>
#include <vector>

namespace lmv {

std::array<FileTypeEntry, FileTypeRows> FileTypeTable;
qint16 FileTypeMaxIndex = -1;

namespace {

// The table file last read, and what its writer must know of it: kept as it is when it was
// there but could not be read; its lines that were not UTF-8.
QString g_filePath;
DataFileMemo g_file;

struct BuiltIn {
    const char* ext;
    FileTypeCode code;
};

// The built-in table, in row order.
constexpr BuiltIn kDefaultTable[] = {
    {"BMP", 0},   {"WMF", 0},  {"RLE", 0}, {"JPG", 0}, {"JPE", 0},  {"JPEG", 0}, {"TIF", 0},
    {"TIFF", 0},  {"MPT", 0},  {"PSD", 0}, {"PNG", 0}, {"PCX", 0},  {"DCX", 0},  {"EPS", 0},
    {"MAC", 0},   {"IMG", 0},  {"MSP", 0}, {"WPG", 0}, {"RAS", 0},  {"PCT", 0},  {"PCD", 0},
    {"FPX", 0},   {"CMP", 0},  {"ICA", 0}, {"FXS", 0}, {"FAX", 0},  {"CAL", 0},  {"ICO", 1},
    {"RTF", 2},   {"TXT", 3},  {"INI", 3}, {"BAT", 3}, {"LOG", 3},  {"MID", 4},  {"RMI", 4},
    {"WAV", 5},   {"AVI", 6},  {"MOV", 6}, {"MPG", 6}, {"MPEG", 6}, {"QT", 6},   {"GIF", 7},
    {"HTM", 8},   {"HTML", 8}, {"TGA", 0}, {"CUR", 9}, {"ANI", 10}, {"MP2", 6},  {"MPA", 6},
    {"MPE", 6},   {"M1V", 6},  {"ENC", 6}, {"AU", 5},  {"AIFF", 5}, {"AIF", 5},  {"MP3", 5},
    {"WMA", 5},   {"WMV", 6},  {"AFP", 0}, {"CUT", 0}, {"FLC", 0},  {"IFF", 0},  {"PBM", 0},
    {"PTOCA", 0}, {"SCT", 0},  {"SGI", 0}, {"CLP", 0}, {"EMF", 0},  {"WBMP", 0}, {"XWD", 0},
    {"XPM", 0},   {"ITG", 0},  {"SMP", 0}, {"XBM", 0},
};
static_assert(std::size(kDefaultTable) == 74);

} // namespace

QString FileTypeName(int code) {
    switch (code) {
    case ft::Image:
        return QStringLiteral("静止画像");
    case ft::Icon:
        return QStringLiteral("アイコン");
    case ft::RichText:
        return QStringLiteral("リッチテキスト");
    case ft::Text:
        return QStringLiteral("テキスト");
    case ft::Midi:
        return QStringLiteral("MIDI");
    case ft::Wave:
        return QStringLiteral("WAVE");
    case ft::Video:
        return QStringLiteral("ビデオ");
    case ft::Gif:
        return QStringLiteral("静止画像(GIF)");
    case ft::Html:
        return QStringLiteral("HTML");
    case ft::Cursor:
        return QStringLiteral("カーソル");
    case ft::AniCursor:
        return QStringLiteral("アニメーションカーソル");
    default:
        return {};
    }
}

FileTypeCode FileTypeGet(const QString& name) {
    const QString ext = ExtentionGet(name).toUpper();
    for (int i = 0; i <= FileTypeMaxIndex; ++i)
        if (FileTypeTable[static_cast<size_t>(i)].Extention == ext)
            return FileTypeTable[static_cast<size_t>(i)].FileType;
    return ft::None;
}

void FileTypeDefault() {
    for (size_t i = 0; i < std::size(kDefaultTable); ++i)
        FileTypeTable[i] = {QString::fromLatin1(kDefaultTable[i].ext), kDefaultTable[i].code};
    FileTypeMaxIndex = static_cast<qint16>(std::size(kDefaultTable) - 1);
}

namespace {

// The line of a row as the table file holds it.
QString rowLine(const FileTypeEntry& row) {
    return row.Extention + u',' + vb::printNumber(row.FileType);
}

} // namespace

void FileTypeLoad(const QString& path) {
    g_file = {};
    g_filePath = path;
    int rows = 0;
    std::vector<QString> parts(11);
    BadLines bad;
    const auto error = readEachTextLine(path, [&](const TextLine& line) {
        if (rows >= FileTypeRows)
            return false; // lines after the last row are ignored
        // A line without a comma (an empty one included) is not a row: the writer never
        // makes one, and it must not take another line's code.
        if (!line.text.contains(u','))
            return true;
        FileTypeEntry row;
        try {
            StrSplit(line.text, u',', parts);
        } catch (const RtError& e) {
            bad.note(line.number, LineErrorCause(e));
            return true;
        }
        try {
            row = {parts[0], vb::toInteger(vb::val(parts[1]))};
        } catch (const RtError& e) {
            // A bad line is passed over and the lines after it still read, so that their
            // rows are not lost at the next exit.
            bad.note(line.number, LineErrorCause(e, parts[0], parts[1]));
            return true;
        }
        if (!line.isUtf8())
            g_file.bytes.add(rowLine(row), line.bytes);
        FileTypeTable[static_cast<size_t>(rows++)] = std::move(row);
        return true;
    });
    if (error) {
        if (error->number == err::FileNotFound) {
            FileTypeDefault();
            return;
        }
        // Kept as it is: the table is empty until the next start.
        g_file.keepFile = existsButUnreadable(error);
        FileTypeMaxIndex = -1;
        WarningBox(DataFileUnreadableText(path, *error));
        return;
    }
    FileTypeMaxIndex = static_cast<qint16>(rows - 1);
    if (const auto message = bad.message(path))
        WarningBox(*message);
}

bool FileTypeSave(const QString& path) {
    const bool samePath = path == g_filePath;
    if (samePath && g_file.keepFile)
        return false;
    QStringList lines;
    for (int i = 0; i <= FileTypeMaxIndex; ++i) {
        const FileTypeEntry& row = FileTypeTable[static_cast<size_t>(i)];
        if (!row.Extention.isEmpty() && !HoldsLineBreak(row.Extention))
            lines.append(rowLine(row));
    }
    return !writeDataLines(path, lines, samePath ? g_file.bytes : KeptBytes()).has_value();
}

} // namespace lmv
