#include "lmv/services/globals.h"

namespace lmv {} // namespace lmv
