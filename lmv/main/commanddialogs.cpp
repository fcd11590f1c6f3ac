/*
 * Opens the command dialogs by passing each request to the matching form and handing back its
 * answer; callers put the owner first, the forms take it last.
 */
#include "lmv/main/commanddialogs.h"

#include "lmv/main/frmDestDirSelect.h"
#include "lmv/main/frmMkDir.h"
#include "lmv/main/frmRename.h"

namespace lmv {

std::optional<QString> ModalCommandDialogs::DestDirSelect(QWidget* owner) {
    return frmDestDirSelect::Choose(owner);
}

void ModalCommandDialogs::MkDir(QWidget* owner, const QString& parent) {
    frmMkDir::Show(parent, owner);
}

std::optional<QString> ModalCommandDialogs::Rename(QWidget* owner, const QString& source) {
    return frmRename::Rename(source, owner);
}

} // namespace lmv
