#pragma once
// Deletion of one item: to the trash, or for good.

#include "platform/shell/session.h"

namespace lmv::shell {

void runDelete(Session& s, const QString& path, bool toTrash, bool confirm);

} // namespace lmv::shell
