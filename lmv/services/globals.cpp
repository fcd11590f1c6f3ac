#include "lmv/services/globals.h"

namespace lmv {

bool FullPathListMode = false;
qint16 ThumbnailLoadMaxIndex = 0;

} // namespace lmv
