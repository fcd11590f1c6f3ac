/*
 * Maps the conversion settings to codes, file names and sizes through two fixed tables. Format
 * lookups share formatRow, so the box texts, the codes, the extensions and the clamping of
 * OutFormat agree. Apart from SameFile, which asks the file system, the functions work on their
 * arguments alone.
 */
#include "lmv/windows/graphicconvert.h"

#include "common/pathutil.h"
#include "common/strutil.h"
#include "lmv/services/inidata.h"
#include "platform/imaging/imagewriter.h"

#include <QFile>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace lmv {

namespace {

struct FormatRow {
    const char* text;
    int code;
    const char* extension;
};
constexpr FormatRow kFormats[] = {{"JPEG", imaging::format::Jpeg, "JPG"},
                                  {"BMP", imaging::format::Bitmap, "BMP"},
                                  {"TIFF", imaging::format::Tiff, "TIF"}};
// Indexed by RotateMode, so the order must match the texts of GraphicRotations; a negative angle
// turns counterclockwise.
constexpr int kAngles[] = {0, -9000, 9000, 18000};

// The match is exact, including case: "jpeg" finds no row and gives nullptr.
const FormatRow* formatRow(const QString& outFormat) {
    for (const FormatRow& row : kFormats)
        if (outFormat == QLatin1String(row.text))
            return &row;
    return nullptr;
}

} // namespace

QStringList GraphicFormats() {
    QStringList texts;
    for (const FormatRow& row : kFormats)
        texts << QLatin1String(row.text);
    return texts;
}

QStringList GraphicRotations() {
    return {QStringLiteral("しない"), QStringLiteral("90°反時計回り"),
            QStringLiteral("90°時計回り"), QStringLiteral("180°")};
}

std::optional<int> GraphicFormatCode(const QString& outFormat) {
    if (const FormatRow* row = formatRow(outFormat))
        return row->code;
    return std::nullopt;
}

QString GraphicExtension(const QString& outFormat) {
    const FormatRow* row = formatRow(outFormat);
    return row ? QLatin1String(row->extension) : QString();
}

int GraphicRotateAngle(int rotateMode) {
    return rotateMode >= 0 && rotateMode < 4 ? kAngles[rotateMode] : 0;
}

QString GraphicOutFileName(const QString& outDirectory, const QString& source,
                           const QString& outFormat) {
    // The parts are joined as they are; no separator is inserted after outDirectory.
    return outDirectory + ExtentionChange(FileNameGet(source), GraphicExtension(outFormat));
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    // stat follows symbolic links, so a link and its target count as one file. Inode numbers are
    // unique only within a device, hence both comparisons. A path that can't be read, such as an
    // output not yet written, gives false.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// An unknown format or rotation falls back to a default, while a number out of range moves to the
// nearer limit: a GraphicSize of 5 becomes 10.
void GraphicSettingsClamp(IniDataRecord& s) {
    if (!formatRow(s.OutFormat))
        s.OutFormat = QStringLiteral("JPEG");
    if (s.RotateMode < 0 || s.RotateMode > 3)
        s.RotateMode = 0;
    s.GraphicQuality = std::clamp<qint32>(s.GraphicQuality, 2, 255);
    s.GraphicSize = std::clamp<qint32>(s.GraphicSize, 10, 500);
    s.SaturationLevel = std::clamp<qint16>(s.SaturationLevel, -1000, 1000);
    s.ContrastLevel = std::clamp<qint16>(s.ContrastLevel, -1000, 1000);
}

QSize GraphicOutSize(const QSize& own, int percent) {
    // lround rounds halves away from zero, so 101 pixels at 50 % give 51; 3 pixels at 10 % would
    // round to 0 and are raised to 1.
    return {std::max(1, int(std::lround(own.width() * double(percent) / 100.0))),
            std::max(1, int(std::lround(own.height() * double(percent) / 100.0)))};
}

} // namespace lmv
