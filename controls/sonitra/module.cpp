// The library's entry points: the control class SonitraBase.
#include "platform/olex/module.h"
#include "controls/sonitra/SonitraBase.h"
#include "controls/sonitra/sonitraids.h"
#include "controls/sonitra/sonitratypelib.h"

namespace {

// Builds the module's description on the first call and returns the same one afterwards. Its
// single class entry pairs the CLSID with a function that makes a new SonitraBase per call.
const lmv::olex::Module& sonitraModule() {
    using namespace lmv;
    static const olex::Module module{
        &sonitra::typeLib(),
        &sonitra::versionBlock(),
        {
            {sonitra::CLSID_SonitraBase,
             [] { return static_cast<olex::IDispatch*>(new sonitra::SonitraBase); }},
        }};
    return module;
}

} // namespace

LMV_OLEX_EXPORT_MODULE(sonitraModule)
