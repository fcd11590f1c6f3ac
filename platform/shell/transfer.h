#pragma once
// Copy and move of one item into a folder.

#include "platform/shell/session.h"

namespace lmv::shell {

// Runs the copy (move false) or the move of source into destFolder within the session.
void runTransfer(Session& s, const QString& source, const QString& destFolder, bool move);

} // namespace lmv::shell
