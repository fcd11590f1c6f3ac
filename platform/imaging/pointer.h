#pragma once
// The mouse pointer styles of the image view, by the program's numbers: 0 the default,
// 1 arrow, 2 cross, 3 text, 4 icon, 5 size, 6 size NE-SW, 7 size N-S, 8 size NW-SE,
// 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and
// question mark, 15 four-headed arrows, 99 the stored custom pointer.

#include <QCursor>
#include <optional>

namespace lmv::imaging {

constexpr int kDefaultPointer = 0;
constexpr int kSizeAllPointer = 15;
constexpr int kCustomPointer = 99;

// The cursor of a style; nothing for the default (the widget's own). Style 99 gives custom,
// or nothing when no custom pointer is stored. Any other number fails with error 380.
std::optional<QCursor> pointerCursor(int style, const std::optional<QCursor>& custom);

} // namespace lmv::imaging
