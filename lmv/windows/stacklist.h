#pragma once
// The rules of the stack window's list that need no window: the count panel's text, which
// entries a list file cannot hold, and the list left after a bulk action.

#include <QString>
#include <QStringList>
#include <optional>

namespace lmv {

// The count panel: the number with a blank in the sign's place, then " Files" (" 3 Files").
QString StackCountText(int count);

// The first entry that a list file cannot hold as one line: a path holding a carriage
// return or a line feed would be read back as two paths. Nothing when every entry fits.
std::optional<QString> ListFileRefusal(const QStringList& entries);

// The entries without those a bulk action handled (one entry for each handled path), in
// their order; entries added while the action ran stay.
QStringList WithoutHandled(const QStringList& entries, const QStringList& handled);

} // namespace lmv
