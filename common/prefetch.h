#pragma once
// A pass over many entries whose texts are each a block of memory of its own waits on memory
// at every entry once the texts no longer fit the caches; asking for the texts a few entries
// ahead of their turn lets those waits overlap.

#include <QString>
#include <cstddef>

namespace lmv {

// How many entries ahead of its turn a pass asks for a text.
inline constexpr std::size_t kTextPrefetchAhead = 16;

inline void prefetchText(const QString& text) {
    __builtin_prefetch(text.constData());
}

} // namespace lmv
