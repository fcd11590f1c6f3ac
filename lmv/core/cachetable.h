#pragma once
// The catalog index: which folders have catalog images, under which file-name prefix; its
// file LMV.CTB in the program folder, the naming of catalog images and the catalog folder.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lmv {

struct CacheEntry {
    QString SourceDir;    // the folder, ending in "/"; empty for a free row
    QString Prefix;       // the entry's number with at least four digits
    qint16 DeleteFlg = 0; // 0 live, 1 dropped
};

constexpr int CacheTableRows = 9991;
// The index itself, rows 0 to IniData.CacheMaxIndex, belongs to the browsing state
// (BrowseSession::CacheTable).

// Empties the index: CacheMaxIndex and CachePrefix 0, row 0 dropped.
void CacheTableInit();

// The index of the first entry whose SourceDir equals folder exactly, else -1. Dropped
// entries are found too.
int CacheTableFind(const QString& folder);

// Adds an entry for folder at CacheMaxIndex + 1 under the next free prefix number and
// returns its index; -1, changing nothing, when the table is full or no prefix number is
// left, or when the folder's path holds a line end. A prefix number whose catalog images are
// already in CachePath is passed over, so a new folder never takes over the pictures of an old one.
int CacheTableAdd(const QString& folder);

// The prefix of folder's entry, adding the entry when it is missing and add is true.
// Empty when there is no entry (or none could be added); added tells whether one was made.
QString CachePrefixOf(const QString& folder, bool add, bool* added = nullptr);

// A prefix number as written: at least four digits, zero-filled (1 -> "0001").
QString CachePrefixText(int number);

// The catalog image of a list entry: CachePath + prefix + the entry's text + ".cch".
QString CacheImageName(const QString& prefix, const QString& entryText);

// Reads LMV.CTB of the program folder into the table. A missing file changes nothing. A
// line that cannot be read is passed over and the lines after it are read. A file that is
// there but cannot be read is kept as it is: CacheTableSave never writes over it. Returns the
// text of the warning box that names the file and tells why it or a line could not be read.
std::optional<QString> CacheTableLoad();
// Writes LMV.CTB from the table, replacing the file in one step: the live entries with a
// folder (that can stand in a line), in index order; a line read as bytes that are not UTF-8
// goes back as those bytes. Silent on errors; returns true when written.
bool CacheTableSave();
// The lines CacheTableSave writes.
QStringList CacheTableLines();

// Creates every missing folder level of CachePath. When the folder cannot be made, the
// setting CacheMode is switched off and the text of the warning box that names the folder
// and the level at fault is returned.
std::optional<QString> MakeCacheDir();

} // namespace lmv
