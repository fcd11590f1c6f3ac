#include "lmv/services/globals.h"

namespace lmv {

QString DestDirResult;
bool DestDirSelected = false;
QString MkDirParent;
QString RenameSource;
QString RenameResult;
bool RenameDone = false;
qint16 SelTypeResult = 99;
qint16 RightMenuResult = 99;

} // namespace lmv
