/*
 * Defines the two process-wide hand-over values, initially empty and 0.
 */
#include "lmv/windows/handover.h"

namespace lmv {

QString ExecFileName;
qint16 GraphicTargetMode = 0;

} // namespace lmv
