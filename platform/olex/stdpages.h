#pragma once
// The platform's standard property pages: colours (every OLE_COLOR property of the control)
// and fonts (every font property).

#include "platform/olex/propertypage.h"

namespace lmv::olex {

Ptr<IPropertyPage> makeStandardColorPage();
Ptr<IPropertyPage> makeStandardFontPage();

} // namespace lmv::olex
