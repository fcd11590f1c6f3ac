#pragma once
// The command dialogs as the commands open them: modal windows over their owner.

#include "lmv/main/filecommands.h"

namespace lmv {

class ModalCommandDialogs : public CommandDialogs {
public:
    std::optional<QString> DestDirSelect(QWidget* owner) override;
    void MkDir(QWidget* owner, const QString& parent) override;
    std::optional<QString> Rename(QWidget* owner, const QString& source) override;
};

} // namespace lmv
