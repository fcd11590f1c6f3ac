#pragma once
// The file-type chooser: a file whose extension is not in the file-type table is given a
// type for one preview. SelTypeResult holds the chosen code, or 99.

#include "lmv/main/picturechooser.h"

#include <array>

namespace lmv {

class frmSelType : public PictureChooser {
public:
    frmSelType();

    // Shows the chooser modally at the mouse pointer and returns when it has closed.
    static void Show();

    // Buttons by file-type code (none for 7 and 10), and Cancel.
    std::array<QToolButton*, 11> cmdSeltype{};
    QToolButton* cmdCancel = nullptr;
};

} // namespace lmv
