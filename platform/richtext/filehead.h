#pragma once
// The beginning of a file, as much of it as a text view shows: a view never holds more of a
// long file than a bounded head, and never lays out more than that.

#include <QByteArray>
#include <QString>
#include <optional>

namespace lmv::richtext {

struct FileHead {
    QByteArray bytes;
    bool cut = false; // the file goes on beyond the bytes
};

// At most limit bytes from the start of the file; nullopt when it cannot be opened or read.
std::optional<FileHead> readFileHead(const QString& path, qint64 limit);

// Ends the text before the part of its first line that is longer than longestLine
// characters, where laying the line out would cost far more than its worth; true when
// something was cut. Line ends are LF, CR or both.
bool cutLongLine(QString& text, qsizetype longestLine);

} // namespace lmv::richtext
