#pragma once
// The type library "Mediora" and the version block of the library.

#include "platform/olex/typeinfo.h"

namespace lmv::mediora {

const olex::TypeLib& typeLib();
const olex::VersionBlock& versionBlock();

} // namespace lmv::mediora
