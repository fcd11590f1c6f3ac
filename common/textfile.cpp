/*
 * Reads and writes whole text files as lists of lines, either decoded or as raw bytes. The readers
 * load the file through readAll, and those that return lines split it with visitLines, so one rule
 * for line ends holds for texts and bytes alike. The writers go the other way: texts become UTF-8,
 * joinLines adds the line ends, and replaceFile puts the result in place.
 */
#include "common/textfile.h"

#include "common/filereplace.h"
#include "common/regularfile.h"

#include <QFileInfo>

namespace lmv {

namespace {

// Calls take(start, length) for each line of text: lines end at CR LF, LF or CR; a last line
// without its end is a line. Stops when take returns false.
template <typename Text, typename Take> void visitLines(const Text& text, Take take) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // The line is handed over without its end; an empty line arrives with length 0.
        if (!take(start, i - start))
            return;
        // The LF of a CR LF pair is skipped here, or it would count as an empty line of its own.
        if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    // A text that ends in a line end has no further line: "a\n" gives one line, "a\nb" two, and an
    // empty text none.
    if (start < n)
        take(start, n - start);
}

template <typename Lines, typename Text> Lines splitLines(const Text& text) {
    Lines lines;
    visitLines(text, [&](qsizetype start, qsizetype length) {
        lines.append(text.mid(start, length));
        return true;
    });
    return lines;
}

// The whole content of a file, or the error of reading it: only a regular file is read.
std::optional<RtError> readAll(const QString& path, qint64 maxBytes, QByteArray* data) {
    return readRegularFile(path, maxBytes, data);
}

// The last line gets its CR LF too, and an empty list gives an empty file.
QByteArray joinLines(const QByteArrayList& lines) {
    QByteArray data;
    for (const QByteArray& line : lines) {
        data += line;
        data += "\r\n";
    }
    return data;
}

} // namespace

std::optional<RtError> readFileBytes(const QString& path, QByteArray* data, qint64 maxBytes) {
    return readAll(path, maxBytes, data);
}

bool HoldsLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

QStringList splitTextLines(const QString& text) {
    return splitLines<QStringList>(text);
}

QByteArrayList splitByteLines(const QByteArray& bytes) {
    return splitLines<QByteArrayList>(bytes);
}

TextReadResult readTextLines(const QString& path, qint64 maxBytes) {
    TextReadResult result;
    QByteArray data;
    result.error = readAll(path, maxBytes, &data);
    // On an error the list stays empty, so a caller must look at error to tell an unreadable file
    // from an empty one.
    if (!result.error)
        result.lines = splitTextLines(QString::fromUtf8(data));
    return result;
}

std::optional<RtError> readEachTextLine(const QString& path,
                                        const std::function<bool(const TextLine&)>& eachLine,
                                        qint64 maxBytes) {
    QByteArray data;
    if (auto e = readAll(path, maxBytes, &data))
        return e;
    TextLine line;
    visitLines(data, [&](qsizetype start, qsizetype length) {
        ++line.number;
        // The view points into data, which goes when this function returns; a callback that wants
        // to keep the bytes must copy them.
        line.bytes = QByteArrayView(data.constData() + start, length);
        line.text = QString::fromUtf8(line.bytes);
        return eachLine(line);
    });
    // Stopping early is the callback's choice and not an error, so the result is the same as after
    // a full pass.
    return std::nullopt;
}

ByteReadResult readByteLines(const QString& path, qint64 maxBytes) {
    ByteReadResult result;
    QByteArray data;
    result.error = readAll(path, maxBytes, &data);
    if (!result.error)
        result.lines = splitByteLines(data);
    return result;
}

// Errors 53 and 76 both mean that nothing stands at the path; any other error leaves open that a
// file is there.
bool existsButUnreadable(const std::optional<RtError>& readError) {
    return readError && readError->number != err::FileNotFound &&
           readError->number != err::PathNotFound;
}

QString NotSavedText(const RtError& error, const QString& path) {
    // The second sentence depends on whether a file stands at the path when the message is built.
    // The parts are separated by a single CR.
    return error.description + u'\r' + path + u'\r' +
           (QFileInfo(path).isFile()
                ? QStringLiteral("このファイルは保存されず、前の内容のまま残っています。")
                : QStringLiteral("このファイルは保存されませんでした。"));
}

std::optional<RtError> writeTextLines(const QString& path, const QStringList& lines) {
    QByteArrayList bytes;
    bytes.reserve(lines.size());
    for (const QString& line : lines)
        bytes.append(line.toUtf8());
    return writeByteLines(path, bytes);
}

std::optional<RtError> writeByteLines(const QString& path, const QByteArrayList& lines) {
    return replaceFile(path, joinLines(lines));
}

} // namespace lmv
