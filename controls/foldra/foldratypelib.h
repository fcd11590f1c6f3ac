#pragma once
// The type library "Foldra" and the version block of the library.

#include "platform/olex/typeinfo.h"

namespace lmv::foldra {

const olex::TypeLib& typeLib();
const olex::VersionBlock& versionBlock();

} // namespace lmv::foldra
