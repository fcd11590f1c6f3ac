#pragma once
// The action menu: the per-file actions as picture buttons at the mouse pointer.
// RightMenuResult holds the chosen action, or 99.

#include "lmv/main/picturechooser.h"

#include <array>

namespace lmv {

class frmRightMenu : public PictureChooser {
public:
    frmRightMenu();

    // Shows the menu modally at the mouse pointer and returns when it has closed.
    static void Show();

    // Buttons by action code, and Cancel.
    std::array<QToolButton*, 11> cmdResult{};
    QToolButton* cmdCancel = nullptr;
};

} // namespace lmv
