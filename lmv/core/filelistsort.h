#pragma once
// The order of the file list's entries under one sort column and direction. Each entry's
// key is made once per sort (its text or extension folded for a comparison without regard
// to letter case, or its number), so that a comparison reads two keys and computes nothing.

#include "lmv/core/filelistmodel.h"

#include <vector>

namespace lmv {

// The rows of entries in their stable order under the sort key (a FileListModel column) and
// order: texts compare with letter case ignored and, when equal so, exactly; sizes and dates
// by their number; entries that compare equal keep their present order. The rows before
// sortedPrefix are taken to be in order already: the rest are sorted and merged with them,
// the earlier rows first among equals. An entry's text is its folder in folders (none
// when not given) followed by its name.
std::vector<int> SortedRows(const std::vector<FileEntry>& entries, int key, Qt::SortOrder order,
                            size_t sortedPrefix = 0, const std::vector<QString>& folders = {});

// Puts entries in the order of rows (a permutation of their positions).
void ApplyRowOrder(std::vector<FileEntry>& entries, const std::vector<int>& rows);

} // namespace lmv
