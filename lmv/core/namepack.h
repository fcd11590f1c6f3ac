#pragma once
// Many short texts kept in one block of memory: a large listing holds a name per entry, and
// a string of its own per name costs the allocator's overhead and rounding for each, often
// more than the name itself. The packed names are ordinary strings that share the block;
// changing one gives it a copy of its own, as for any shared string.

#include <QString>
#include <vector>

namespace lmv {

// Makes each of texts share one block that holds them all (each followed by its NUL, as
// every string's data is). Texts that are empty stay as they are.
void PackTexts(std::vector<QString*>& texts);

// The texts of a block that holds each of them followed by a NUL, each sharing the block.
std::vector<QString> UnpackTexts(QString block);

} // namespace lmv
