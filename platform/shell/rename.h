#pragma once
// Renaming of one item, never over an existing name.

#include "platform/shell/session.h"

namespace lmv::shell {

void runRename(Session& s, const QString& from, const QString& to);

} // namespace lmv::shell
