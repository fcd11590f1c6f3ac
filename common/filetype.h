#pragma once
// The file-type table: extensions mapped to file-type codes, the built-in table and the
// table file.

#include <QString>
#include <array>

namespace lmv {

// File-type codes, the common vocabulary of the program and its controls.
using FileTypeCode = qint16;
namespace ft {
constexpr FileTypeCode Image = 0;
constexpr FileTypeCode Icon = 1;
constexpr FileTypeCode RichText = 2;
constexpr FileTypeCode Text = 3;
constexpr FileTypeCode Midi = 4;
constexpr FileTypeCode Wave = 5;
constexpr FileTypeCode Video = 6;
constexpr FileTypeCode Gif = 7;
constexpr FileTypeCode Html = 8;
constexpr FileTypeCode Cursor = 9;
constexpr FileTypeCode AniCursor = 10;
constexpr FileTypeCode None = 99;
} // namespace ft

inline bool isImageType(int code) {
    return code == ft::Image || code == ft::Gif;
}
inline bool isPlayableType(int code) {
    return code == ft::Midi || code == ft::Wave || code == ft::Video;
}

// The display name of a code ("静止画像" ...); empty for codes without one.
QString FileTypeName(int code);

struct FileTypeEntry {
    QString Extention;
    FileTypeCode FileType = 0;
};

constexpr int FileTypeRows = 151;
extern std::array<FileTypeEntry, FileTypeRows> FileTypeTable;
extern qint16 FileTypeMaxIndex; // last row in use, -1 for an empty table

// The code of a file name or path by its upper-cased extension; 99 when not registered.
FileTypeCode FileTypeGet(const QString& name);
// Writes the 74 built-in rows into rows 0 to 73 and sets the last index to 73.
void FileTypeDefault();
// Reads the table from the file; the built-in table when the file is missing. A line that
// cannot be read is passed over and reading goes on; one warning box that names the file and
// the line, and one for a file that cannot be read at all (the table is then empty).
void FileTypeLoad(const QString& path);
// Writes the table to the file; silent on errors (the old file then stays as it was).
// The file that was there but could not be read at the last load is kept as it is; a row
// read from a line that is not UTF-8 goes back as that line's bytes. Returns true when
// written.
bool FileTypeSave(const QString& path);

} // namespace lmv
