#pragma once
// What the stack window needs of the main window and of the destination chooser. The main
// window gives it when it loads the stack window; tests give a recording stand-in.

#include "lmv/core/thumbnailports.h"

#include <QString>
#include <optional>

class QWidget;

namespace lmv {

// The progress bar (ProgressDisplay) is the main window's pbGeneral: over the stack list
// its maximum is the number of entries less one and its value the 0-based position.
class StackHost : public ProgressDisplay {
public:
    // Stops the main window's preview and player, so that no listed file is held open.
    virtual void PlayStop() = 0;
    // Rebuilds the main window's folder tree at CurrentDirectory; its folder-change
    // handling lists the current folder again.
    virtual void FolderTreeApInit() = 0;
    // Shows the destination chooser modally over owner. The chosen folder (ending with
    // "/") when the chooser ended with OK and a folder, else nothing.
    virtual std::optional<QString> DestDirSelect(QWidget* owner) = 0;
};

} // namespace lmv
