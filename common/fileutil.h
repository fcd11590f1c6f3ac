#pragma once
// File, folder, list-file and size routines.

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace lmv {

// True when the path names an existing file or folder.
bool FileExist(const QString& path);

// True when the folder can be entered. Afterwards the process's current folder is
// returnTo (when that can be entered). A path that is not absolute fails the test.
bool DirExist(const QString& folder, const QString& returnTo);

// True when A was last modified no earlier than B (whole seconds). When a time cannot be
// read, shows the warning box and gives false.
bool FileNewCheck(const QString& fileA, const QString& fileB);

// The folder that stands in for the system folder: the user's home folder, with no
// trailing "/"; empty when it cannot be found.
QString WindowsDirGet();

// Reads every line of a text file into list (cleared first). 0 done, 1 failed (after
// the warning box; the list is then left as it was). A line that is not valid UTF-8 names
// nothing the program could open: it goes to undecodable (when given) as its bytes.
int ListFileLoad(const QString& path, QStringList& list, QByteArrayList* undecodable = nullptr);
// Writes every item as one line, then the kept lines byte for byte, replacing the file in
// one step. 0 done, 1 failed (after the warning box, which names the file; the file is then
// as it was).
int ListFileSave(const QString& path, const QStringList& list, const QByteArrayList& kept = {});

// A signed 32-bit value read as unsigned.
qint64 LongUnsignedGet(qint32 value);
// 2 to the power 32, the weight of the high half of a file size.
qint64 LongRangeGet();

} // namespace lmv
