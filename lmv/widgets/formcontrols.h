#pragma once
// The hosted controls of the program's windows: each window keeps the design-time values
// of its controls in a text resource of its own (":/forms/<window>.res"), which the window's
// own layer registers before its first control is loaded.

#include <QString>

namespace lmv {

namespace olex {
class ControlContainer;
}

// Creates the control named name (and index, -1 for a single control) of the window's
// resource in the container and loads its design-time values. Throws RtError when the
// control cannot be created (429 when its class is not registered) or the resource lacks it.
void LoadFormControl(olex::ControlContainer& container, const QString& window, const QString& name,
                     int index = -1);

} // namespace lmv
