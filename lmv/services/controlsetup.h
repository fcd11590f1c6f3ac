#pragma once
// The control libraries the program hosts, and the start-up repair of their registration.

#include <QStringList>

namespace lmv {

// The names of the control libraries (lib<Name>.so beside the program).
QStringList ControlLibraryNames();

// Registers the control libraries installed beside the program whose registration is not
// whole in the registry store or whose classes are registered to a file that is gone (an
// installer's repair), so that a new user, or a store cut short, gets working controls.
// Silent; returns the libraries it registered.
QStringList ControlLibrariesRepair();

} // namespace lmv
