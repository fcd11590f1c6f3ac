/*
 * Turns what the user points at into 1-based list positions, and finds the entries whose files
 * have gone after a batch. A position taken from a thumbnail cell is accepted only after its range
 * and path have been checked against the list as it stands now. The list itself is only read here;
 * the caller acts on the positions returned.
 */
#include "lmv/core/commandtargets.h"

#include "common/fileutil.h"
#include "lmv/core/filelistformat.h"

namespace lmv {

CommandTargets FileCommandTargets(int count, bool existCheck, int selected,
                                  const std::function<bool(int position)>& checked) {
    CommandTargets t;
    t.batch = existCheck;
    if (existCheck) {
        for (int n = 1; n <= count; ++n)
            if (checked(n))
                t.positions.push_back(n);
    } else if (selected >= 1 && selected <= count) {
        t.positions.push_back(selected);
    }
    return t;
}

int ActionEntryPosition(int FromMode, int Index, int scrollValue) {
    // Cells count from 0 and positions from 1: cell 3 of a page starting at 20 is position 24.
    return FromMode == 1 ? scrollValue + Index + 1 : Index;
}

std::optional<int> ActionEntry(const EntryList& list, const QString& Filename, int FromMode,
                               int Index, int scrollValue) {
    const int position = ActionEntryPosition(FromMode, Index, scrollValue);
    if (position < 1 || position > list.ListCount())
        return std::nullopt;
    if (flist::FullPathOf(list.ListItemText(position)) != Filename)
        return std::nullopt;
    return position;
}

ListUpdate ListUpdateAfterBatch(bool searchResults) {
    return searchResults ? ListUpdate::RemoveVanished : ListUpdate::Reload;
}

std::vector<int> VanishedEntries(const EntryList& list) {
    std::vector<int> gone;
    // Going backwards lets a caller remove entries in the order given: taking out position 7
    // leaves 1 to 6 where they were.
    for (int n = list.ListCount(); n >= 1; --n)
        if (!FileExist(flist::FullPathOf(list.ListItemText(n))))
            gone.push_back(n);
    return gone;
}

} // namespace lmv
