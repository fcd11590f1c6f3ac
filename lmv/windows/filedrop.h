#pragma once
// Dropping files from the desktop on a window: only a list of files is taken, as a copy.

#include <QStringList>
#include <optional>

class QEvent;

namespace lmv {

// Handles the drag-and-drop events of a drop target. A drag that enters or moves is
// accepted with the copy effect when `taking` is true, the data is a list of local files
// and the source allows copying; a drop likewise, and then its files come back in the order
// the data lists them (an empty list for a drop that is refused). Nothing for events that
// are not drag-and-drop events.
std::optional<QStringList> FileDropEvent(QEvent* event, bool taking);

} // namespace lmv
