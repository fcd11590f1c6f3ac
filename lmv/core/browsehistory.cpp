/*
 * Keeps two newest-first stacks of folders in fixed arrays, both worked by the same two helpers.
 * Slot 1 is the newest entry, and the count alone decides which slots are valid.
 */
#include "lmv/core/browsehistory.h"

#include <algorithm>

namespace lmv {

namespace {

// Shifts from the top down so that no slot is overwritten before it is copied. With ten entries
// slot 10 moves to slot 11, beyond the count, and so the oldest drops out.
void addNewest(std::array<QString, 12>& table, qint16& count, const QString& path) {
    for (int i = count; i >= 0; --i)
        table[static_cast<size_t>(i + 1)] = table[static_cast<size_t>(i)];
    table[1] = path;
    count = static_cast<qint16>(std::min<int>(count + 1, BrowseHistory::MaxEntries));
}

void removeNewest(std::array<QString, 12>& table, qint16& count, qint16 n) {
    // A negative n removes nothing. With count 5 and n 2, slots 3 to 5 move to 1 to 3.
    n = std::clamp<qint16>(n, 0, count);
    for (int i = n + 1; i <= count; ++i)
        table[static_cast<size_t>(i - n)] = table[static_cast<size_t>(i)];
    count = static_cast<qint16>(count - n);
}

} // namespace

void BrowseHistory::clear() {
    for (size_t i = 0; i <= MaxEntries; ++i)
        BackTable[i].clear();
    BackCount = 0;
    clearNext();
}

void BrowseHistory::backAdd(const QString& PathName) {
    addNewest(BackTable, BackCount, PathName);
}

void BrowseHistory::nextAdd(const QString& PathName) {
    addNewest(NextTable, NextCount, PathName);
}

void BrowseHistory::backRemove(qint16 DelNum) {
    removeNewest(BackTable, BackCount, DelNum);
}

void BrowseHistory::nextRemove(qint16 DelNum) {
    removeNewest(NextTable, NextCount, DelNum);
}

void BrowseHistory::clearNext() {
    for (size_t i = 0; i <= MaxEntries; ++i)
        NextTable[i].clear();
    NextCount = 0;
}

void BrowseHistory::push(const QString& folder) {
    backAdd(folder);
    clearNext();
}

} // namespace lmv
