/*
 * Allocates the index rows up front; a reset marks row 0 dropped because that row stays in range.
 */
#include "lmv/services/cachetable.h"

#include "lmv/services/inidata.h"

namespace lmv {

std::vector<CacheEntry> CacheTable(CacheTableRows);

void CacheTableInit() {
    IniData.CacheMaxIndex = 0;
    IniData.CachePrefix = 0;
    CacheTable[0] = {QString(), QString(), 1};
}

} // namespace lmv
