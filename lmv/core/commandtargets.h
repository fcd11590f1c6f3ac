#pragma once
// Which list entries a command acts on, and what the list needs after a command has moved
// or deleted files.

#include "lmv/core/thumbnailports.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lmv {

// The entries a file command acts on, as 1-based list positions in list order.
struct CommandTargets {
    bool batch = false; // the checked entries (else the selected entry alone)
    std::vector<int> positions;
};

// Every checked entry when the list shows check boxes and at least one is checked
// (existCheck), otherwise the selected entry alone; nothing when no entry is selected
// (selected 0).
CommandTargets FileCommandTargets(int count, bool existCheck, int selected,
                                  const std::function<bool(int position)>& checked);

// The list position of the entry an action concerns: for the list or the single view
// (FromMode 0) the selected position Index, for thumbnail cell Index (FromMode 1) the
// entry that cell shows on the page starting at scrollValue.
int ActionEntryPosition(int FromMode, int Index, int scrollValue);

// The entry an action on Filename concerns, worked out once: nothing when the position is
// outside the list or its entry's path is not Filename (the grid showed something else
// than the list holds now).
std::optional<int> ActionEntry(const EntryList& list, const QString& Filename, int FromMode,
                               int Index, int scrollValue);

// After a batch move or delete: the folder is listed again, or, while the list shows
// search results (which a listing of the folder would not give back), the entries whose
// files are gone are removed and the others stay.
enum class ListUpdate { Reload, RemoveVanished };
ListUpdate ListUpdateAfterBatch(bool searchResults);

// The positions, last first, of the listed entries whose files no longer exist.
std::vector<int> VanishedEntries(const EntryList& list);

} // namespace lmv
