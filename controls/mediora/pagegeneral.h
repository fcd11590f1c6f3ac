#pragma once
// The property page 全般 of the preview panel: file name, text font size and name, full
// size, scroll bars of the text box, catalog image name and catalog mode.

#include "platform/olex/propertypage.h"

namespace lmv::mediora {

olex::Ptr<olex::IPropertyPage> makeGeneralPage();

} // namespace lmv::mediora
