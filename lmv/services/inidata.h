#pragma once
// The settings record IniData with its defaults, and the settings file LMV.INI.

#include "common/datafile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>

namespace lmv {

// The defaults of the two view modes, also taken for a value outside their range.
constexpr qint16 DefaultSingleClickMode = 0; // full-size view
constexpr qint16 DefaultListViewMode = 3;    // report with columns

// The settings with their defaults. The defaults that depend on where the program runs (the
// main window's place from the screen's size, the shown folder, the text font, the catalog
// and output folders) are given by iniDataInit; every other default stands here.
struct IniDataRecord {
    qint32 MainTop = 0;
    qint32 MainLeft = 0;
    qint32 MainHeight = 0;
    qint32 MainWidth = 0;
    qint32 SplitterMain = 3000;
    qint32 SplitterSingle = 2100;
    QString CurrentDirectory;
    qint32 DirImageType = 1;
    bool DirQuickMode = false;
    qint16 CurrentMode = 8;
    bool DustBoxMode = true;
    qint16 SingleClickMode = DefaultSingleClickMode;
    qint16 ListViewMode = DefaultListViewMode;
    bool TitleDispMode = true;
    bool TBDispMode = true;
    bool SBDispMode = true;
    qint16 MainGraphMode = 0;
    qint32 StackTop = 0;
    qint32 StackLeft = 0;
    qint32 StackHeight = 4000;
    qint32 StackWidth = 6000;
    qint32 FullTop = 0;
    qint32 FullLeft = 0;
    qint32 FormatTop = 0;
    qint32 FormatLeft = 0;
    qint32 FormatHeight = 6000;
    qint32 FormatWidth = 8500;
    qint16 CinemaTimer = 1;
    QString FileKanriAp;
    QString ExtViewerAp;
    qint16 ExtViewerMode = 0;
    qint16 SizeChangeMode = 0;
    qint16 SizeChangeLimit = 100;
    qint16 AutoTileMode = 0;
    qint32 HtmlHeight = 6800;
    qint32 HtmlWidth = 9600;
    QString OutDirectory;
    qint32 GraphicQuality = 30;
    qint32 GraphicSize = 100;
    QString OutFormat = QStringLiteral("JPEG");
    qint16 RotateMode = 0;
    qint16 SaturationLevel = 0;
    qint16 ContrastLevel = 0;
    float TextFontSize = 9.0f;
    QString TextFontName;
    qint32 ThumbnailHeight = 1500;
    qint32 ThumbnailWidth = 2000;
    qint16 ThumbnailMaxCount = 80;
    qint16 ThumbnailFixCountYoko = 4;
    qint16 ThumbnailFixCountTate = 4;
    qint16 ThumbnailMode = 1;
    bool AutoPanelMove = false;
    QString CachePath;
    bool CacheMode = true;
    qint16 CachePrefix = 0;
    qint16 CacheMaxIndex = 0;
    bool CacheAutoMode = true;
    qint16 CacheFastMode = 3;
    bool FlistCheckMode = true;
    bool Gif2HtmlMode = false;

    std::array<QString, 10> ExecuteList; // external command programs, slots 0 to 9
    std::array<QString, 10> DestDirList; // destination history, newest first
    qint16 DestDirCount = 0;             // slots of DestDirList in use
};

// What the settings file held at its last reading.
struct IniFileMemo {
    // LMV.INI was there but could not be read: it is kept as it is at exit.
    bool keepFile = false;
    // The record as the defaults and the file left it: a text that came to hold a line end
    // since is written with its value from here, so the line stays one line.
    IniDataRecord asRead;
    // The lines that were not UTF-8: a setting read from one keeps its bytes while the
    // program leaves its value as read.
    KeptBytes bytes;
};

// The font of the plain-text preview that the defaults take (the single-view panel's font).
struct TextFontDefault {
    QString name;
    float size = 9.0f;
};

// A Japanese font that is installed, at 9 points: the single-view panel's default font.
TextFontDefault DefaultTextFont();

// Every setting to its default: the record's own, then those that depend on where the
// program runs.
void iniDataInit(IniDataRecord& IniData, IniFileMemo& file, const TextFontDefault& textFont);
// Reads LMV.INI of the program folder over the record. Silent when the file is missing;
// returns the warnings to show: one that names the lines that cannot be converted (each is
// passed over, reading goes on with the next line), one for a file that cannot be read.
QStringList iniFileLoad(IniDataRecord& IniData, IniFileMemo& file);
// Writes LMV.INI of the program folder from the record, replacing the file in one step.
// A file that was there but could not be read at the last load is kept as it is instead.
// Silent on errors; returns true when written.
bool iniFileSave(const IniDataRecord& IniData, const IniFileMemo& file);
// The lines iniFileSave writes.
QStringList iniFileLines(const IniDataRecord& IniData, const IniFileMemo& file);

// Makes folder (the shown one) the process's current folder again. Returns false (and
// leaves the current folder as it is) when the folder cannot be entered.
bool CurrentDirRestore(const QString& folder);

// The path of a data file in the program folder.
QString DataFilePath(const QString& fileName);

// Removes the temporary files that an exit cut off while it wrote the data files left in the
// program folder (only those of LMV.INI, LMV.EXT, LMV.QLT and LMV.CTB): each one last changed
// more than a minute before now and that no running program writes. Returns the number
// removed.
int RemoveStaleDataFileTemporaries(std::chrono::system_clock::time_point now);

} // namespace lmv
