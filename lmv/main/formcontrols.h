#pragma once
// The hosted controls of the main window and of its dialogs, whose design-time values are in
// the main window's own form resources (frmMain, frmDestDirSelect). Every part that
// includes this header has those resources registered before the program's entry runs, so
// none of them depends on which part happens to load a control first.

#include "lmv/widgets/formcontrols.h"

namespace lmv {

// Registers the main window's form resources; harmless when they are registered.
bool RegisterMainForms();

namespace {
[[maybe_unused]] const bool kMainFormsRegistered = RegisterMainForms();
} // namespace

} // namespace lmv
