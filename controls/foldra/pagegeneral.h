#pragma once
// The property page 全般 of the folder tree: one check box for QuickMode.

#include "platform/olex/propertypage.h"

namespace lmv::foldra {

olex::Ptr<olex::IPropertyPage> makeGeneralPage();

} // namespace lmv::foldra
