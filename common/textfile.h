#pragma once
// The program's text files: UTF-8 without a byte-order mark, lines written with CR LF and
// read with CR LF, LF or CR; a last line without its end is a line. Every file is written
// whole to a temporary file and renamed over the old one (replaceFile), so a failed write
// keeps the old content.

#include "common/rterror.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lmv {

struct TextReadResult {
    QStringList lines;
    std::optional<RtError> error; // set when the file could not be read (53 when missing)
};

struct ByteReadResult {
    QByteArrayList lines;
    std::optional<RtError> error; // as TextReadResult::error
};

constexpr qint64 MaxTextFileBytes = 64LL * 1024 * 1024;

// Reads a whole text file. A file larger than maxBytes is refused with error 7.
TextReadResult readTextLines(const QString& path, qint64 maxBytes = MaxTextFileBytes);
// The whole content of a file as its bytes, with the errors of readTextLines.
std::optional<RtError> readFileBytes(const QString& path, QByteArray* data,
                                     qint64 maxBytes = MaxTextFileBytes);
// One line of a text file as read.
struct TextLine {
    int number = 0;       // 1-based
    QString text;         // its text; bytes that are not UTF-8 become U+FFFD here
    QByteArrayView bytes; // the line as it stands in the file, without its end
    bool isUtf8() const { return bytes.isValidUtf8(); }
};

// Reads a whole text file and hands its lines to eachLine one at a time, in order, so that
// a file of many lines takes no more room than its bytes; eachLine returns false to stop.
// The errors of readTextLines.
std::optional<RtError> readEachTextLine(const QString& path,
                                        const std::function<bool(const TextLine&)>& eachLine,
                                        qint64 maxBytes = MaxTextFileBytes);
// The same, each line as its bytes (for lines that may not be valid UTF-8).
ByteReadResult readByteLines(const QString& path, qint64 maxBytes = MaxTextFileBytes);

// True when the read failed although something stands at the path (a file that cannot be
// read or is too large, a folder): a data file in that state is kept as it is, never
// replaced by the defaults the program went on with.
bool existsButUnreadable(const std::optional<RtError>& readError);

// True when the text holds a line end (CR or LF): as a line of a data file it would be read
// back as two lines, so such a text is never written as one.
bool HoldsLineBreak(const QString& text);

// Splits text into lines by the reading rule.
QStringList splitTextLines(const QString& text);
QByteArrayList splitByteLines(const QByteArray& bytes);

// The message of a file that could not be written: the error's text, the file, and that it
// was not saved (with its earlier content kept, when it had one).
QString NotSavedText(const RtError& error, const QString& path);

// Writes the lines, each ended with CR LF, replacing the file in one step.
// Returns the error when the file could not be written; the old file is then untouched.
std::optional<RtError> writeTextLines(const QString& path, const QStringList& lines);
// The same with each line given as its bytes.
std::optional<RtError> writeByteLines(const QString& path, const QByteArrayList& lines);

} // namespace lmv
