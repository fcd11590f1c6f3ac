#pragma once
// The action menu: the per-file actions as picture buttons at the mouse pointer.

#include "lmv/main/picturechooser.h"

#include <array>

namespace lmv {

class frmRightMenu : public PictureChooser {
public:
    frmRightMenu();

    // Shows the menu modally at the mouse pointer; the chosen action once it has closed, or
    // 99 when none was chosen.
    static qint16 Choose();

    // Buttons by action code, and Cancel.
    std::array<QToolButton*, 11> cmdResult{};
    QToolButton* cmdCancel = nullptr;
};

} // namespace lmv
