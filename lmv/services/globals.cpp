#include "lmv/services/globals.h"

namespace lmv {

bool FullPathListMode = false;
qint16 ThumbnailLoadMaxIndex = 0;
qint16 ThumbnailPageMaxIndex = 0;

} // namespace lmv
