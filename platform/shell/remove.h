#pragma once
// Deletion of one item: to the trash, or for good.

#include "platform/shell/session.h"

namespace lmv::shell {

void runDelete(Session& s, const QString& path, bool toTrash, bool confirm);

// Moves the item to the freedesktop trash; false with the reason when it cannot.
bool moveToTrash(const QString& path, QString& reason);

} // namespace lmv::shell
