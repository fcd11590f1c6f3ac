#pragma once
// The program's data files (LMV.INI, LMV.EXT, LMV.QLT, LMV.CTB), read line by line
// (readEachTextLine): the lines that are not UTF-8 kept so that they go back byte for byte,
// the lines that cannot be read collected, and the messages that name the file and say what
// is wrong with it.

#include "common/rterror.h"
#include "common/textfile.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace lmv {

// The lines of a data file that were not UTF-8, each under the text that its writer makes of
// what was read from it: a line the writer writes with that very text goes out as the bytes
// it came as, so that a name in another encoding keeps naming its file. A line the program
// changed has another text and is written as UTF-8.
class KeptBytes {
public:
    // Keeps bytes for the next line written with text; several of the same text go out in
    // the order kept (the last one again for any more).
    void add(const QString& text, QByteArrayView bytes);
    // The same, replacing what was kept for text (a setting read twice takes its last line).
    void replace(const QString& text, QByteArrayView bytes);
    void clear() { kept_.clear(); }
    bool isEmpty() const { return kept_.isEmpty(); }
    // The lines as written: each kept one as its bytes, the others as UTF-8.
    QByteArrayList encode(const QStringList& lines) const;

private:
    QHash<QString, QByteArrayList> kept_;
};

// What the reading of a data file leaves for its writer.
struct DataFileMemo {
    bool keepFile = false; // the file is there but could not be read: it is never written over
    KeptBytes bytes;       // its lines that were not UTF-8
};

// Writes the lines, each ended with CR LF, the kept ones as their bytes, replacing the file in
// one step (writeTextLines).
std::optional<RtError> writeDataLines(const QString& path, const QStringList& lines,
                                      const KeptBytes& kept);

// The lines of a data file that could not be read and were passed over: the first is named
// with its cause, the others counted.
class BadLines {
public:
    void note(int number, const QString& cause);
    bool isEmpty() const { return count_ == 0; }
    // The message that names the file and the first bad line; nothing when every line was read.
    std::optional<QString> message(const QString& path) const;

private:
    int first_ = 0;
    QString cause_;
    int count_ = 0;
};

// What is wrong with a value that could not be taken, as the reader of a data file tells
// it: field is the key or field the value stands in (empty for a line as a whole).
QString LineErrorCause(const RtError& error, const QString& field = {}, const QString& value = {});

// What is wrong with a file or folder that could not be read (writing false) or written:
// the cause of the error in words that say it of a file ("読み取りの権限がありません。" ...).
QString FileErrorCause(const RtError& error, bool writing);

// The message of a data file that is there but could not be read: its name, its path, why,
// and that it is kept as it is (never written over at exit).
QString DataFileUnreadableText(const QString& path, const RtError& error);

// The message of a data file that was missing and could not be made: its name, its path and
// why.
QString DataFileNotCreatedText(const QString& path, const RtError& error);

// The message of lines of a data file that were passed over: the file's name and path, the
// first such line's number and cause, and how many more there were.
QString DataFileBadLinesText(const QString& path, int firstLine, const QString& cause, int others);

} // namespace lmv
