#include "lmv/main/commanddialogs.h"

#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMkDir.h"
#include "lmv/main/frmRename.h"

namespace lmv {

void ModalCommandDialogs::DestDirSelect(QWidget* owner) {
    frmDestDirSelect::Show(owner);
}

void ModalCommandDialogs::MkDir(QWidget* owner) {
    frmMkDir::Show(owner);
}

void ModalCommandDialogs::Rename(QWidget* owner) {
    frmRename::Show(owner);
}

} // namespace lmv
