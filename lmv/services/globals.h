#pragma once
// The hand-over values of the command dialogs.

#include <QString>

namespace lmv {} // namespace lmv
