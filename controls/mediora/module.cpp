// The library's entry points: the control class MedioraBase and its property page 全般.
#include "platform/olex/module.h"
#include "controls/mediora/MedioraBase.h"
#include "controls/mediora/medioraids.h"
#include "controls/mediora/pagegeneral.h"
#include "controls/mediora/typelib.h"

namespace {

const lmv::olex::Module& medioraModule() {
    using namespace lmv;
    // Built on the first call, so the type library and version block are not asked for before
    // that. detach hands the new page's reference on to the caller; without it the temporary Ptr
    // would release the page as the function ends.
    static const olex::Module module{
        &mediora::typeLib(),
        &mediora::versionBlock(),
        {
            {mediora::CLSID_MedioraBase,
             [] { return static_cast<olex::IDispatch*>(new mediora::MedioraBase); }},
            {mediora::CLSID_General,
             [] { return static_cast<olex::IPropertyPage*>(mediora::makeGeneralPage().detach()); }},
        }};
    return module;
}

} // namespace

LMV_OLEX_EXPORT_MODULE(medioraModule)
