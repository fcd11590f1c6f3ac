#pragma once
// The catalog index: which folders have catalog images, under which file-name prefix.

#include <QString>
#include <vector>

namespace lmv {

struct CacheEntry {
    QString SourceDir;    // the folder, ending in "/"
    QString Prefix;       // the entry's number with at least four digits
    qint16 DeleteFlg = 0; // 0 live, 1 dropped
};

constexpr int CacheTableRows = 9991;
// Rows 0 to IniData.CacheMaxIndex are the index.
extern std::vector<CacheEntry> CacheTable;

// Empties the index: CacheMaxIndex and CachePrefix 0, row 0 dropped.
void CacheTableInit();

} // namespace lmv
