#include "lmv/windows/handover.h"

namespace lmv {

QString ExecFileName;

} // namespace lmv
