#pragma once
// The entry that the full-size view shows, and how its buttons and its slide show move it.

#include <QtGlobal>

namespace lmv {

// The 1-based position in the main window's file list of the entry that the full-size view
// shows: set by the main window before it shows the view, moved by the view.
extern qint16 FullDispIndex;

// The positions that FullDispIndex can address in a list of count entries: 1 to the count,
// at most 32,767.
int FullDispAddressable(int count);

// The entry before index: one back, the last entry from the first (0 for an empty list), and
// the last entry from a position past the end of a list that has shrunk.
qint16 FullDispIndexBefore(qint16 index, int count);

// The entry after index, for the Next button and the slide show alike: one on, and the first
// entry after the last (also from a position past the end).
qint16 FullDispIndexNext(qint16 index, int count);

} // namespace lmv
