#pragma once
// The command dialogs as the commands open them: modal windows over their owner.

#include "lmv/main/filecommands.h"

namespace lmv {

class ModalCommandDialogs : public CommandDialogs {
public:
    void DestDirSelect(QWidget* owner) override;
    void MkDir(QWidget* owner) override;
    void Rename(QWidget* owner) override;
};

} // namespace lmv
