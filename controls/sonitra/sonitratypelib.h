#pragma once
// The type library "Sonitra" and the version block of the library.

#include "platform/olex/typeinfo.h"

namespace lmv::sonitra {

const olex::TypeLib& typeLib();
const olex::VersionBlock& versionBlock();

} // namespace lmv::sonitra
