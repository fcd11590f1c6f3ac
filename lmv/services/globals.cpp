#include "lmv/services/globals.h"

namespace lmv {

bool FullPathListMode = false;
qint16 ThumbnailLoadMaxIndex = 0;
qint16 ThumbnailPageMaxIndex = 0;
bool FileSelected = false;
bool ImageSelected = false;

QString DestDirResult;
bool DestDirSelected = false;
QString MkDirParent;
QString RenameSource;
QString RenameResult;
bool RenameDone = false;
qint16 SelTypeResult = 99;
qint16 RightMenuResult = 99;

} // namespace lmv
