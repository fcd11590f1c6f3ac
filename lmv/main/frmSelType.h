#pragma once
// The file-type chooser: a file whose extension is not in the file-type table is given a
// type for one preview.

#include "lmv/main/picturechooser.h"

#include <array>

namespace lmv {

class frmSelType : public PictureChooser {
public:
    frmSelType();

    // Shows the chooser modally at the mouse pointer; the chosen code once it has closed,
    // or 99 when none was chosen.
    static qint16 Choose();

    // Buttons by file-type code (none for 7 and 10), and Cancel.
    std::array<QToolButton*, 11> cmdSeltype{};
    QToolButton* cmdCancel = nullptr;
};

} // namespace lmv
