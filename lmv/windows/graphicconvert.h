#pragma once
// The conversion tool's rules that need no window: its value tables, the output name of a
// source, the limits of its settings and the output size.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace lmv {

struct IniDataRecord;

// The output formats in the order of the format box, and the rotation texts in the order
// of the rotation box (the index is RotateMode).
QStringList GraphicFormats();
QStringList GraphicRotations();

// The imaging layer's format code and the output extension of an OutFormat text; nothing
// for a text outside the table.
std::optional<int> GraphicFormatCode(const QString& outFormat);
QString GraphicExtension(const QString& outFormat);
// The turn of a RotateMode in hundredths of a degree, clockwise (0 outside the table).
int GraphicRotateAngle(int rotateMode);

// OutDirectory + the source's file name with its extension replaced by the output
// extension of outFormat (photo.jpeg to TIFF gives photo.TIF).
QString GraphicOutFileName(const QString& outDirectory, const QString& source,
                           const QString& outFormat);

// True when both paths name one file on disk (the same file reached by two names too).
bool SameFile(const QString& a, const QString& b);

// Brings the conversion settings into the tool's limits: the quality factor 2 to 255, the
// size 10 to 500 %, the levels -1000 to 1000; an OutFormat or RotateMode outside its table
// takes its default (JPEG, no turn).
void GraphicSettingsClamp(IniDataRecord& settings);

// The output size of a picture at percent of its size, at least one pixel each way.
QSize GraphicOutSize(const QSize& own, int percent);

} // namespace lmv
