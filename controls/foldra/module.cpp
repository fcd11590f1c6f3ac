// The library's entry points: the control class FoldraBase and its property page 全般.
#include "platform/olex/module.h"
#include "controls/foldra/FoldraBase.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/foldratypelib.h"
#include "controls/foldra/pagegeneral.h"

namespace {

const lmv::olex::Module& foldraModule() {
    using namespace lmv;
    // Both addresses point to function-local statics and so outlive every use of the module. Each
    // factory casts to one named interface before the pointer loses its class type, and detach()
    // passes the page from its temporary holder to the caller.
    static const olex::Module module{
        &foldra::typeLib(),
        &foldra::versionBlock(),
        {
            {foldra::CLSID_FoldraBase,
             [] { return static_cast<olex::IDispatch*>(new foldra::FoldraBase); }},
            {foldra::CLSID_General,
             [] { return static_cast<olex::IPropertyPage*>(foldra::makeGeneralPage().detach()); }},
        }};
    return module;
}

} // namespace

LMV_OLEX_EXPORT_MODULE(foldraModule)
