#pragma once
// A control library's side of the component layer: its class factories and its exports.
//
// A library describes itself with a Module and exports it with LMV_OLEX_EXPORT_MODULE, which
// defines the extern "C" entry points that hosts find with dlsym:
//   DllGetClassObject, DllCanUnloadNow, DllRegisterServer, DllUnregisterServer,
//   DllGetTypeLib (the type-library tables) and DllGetVersionBlock (the version block).
// No exception ever leaves an entry point.

#include "platform/olex/typeinfo.h"
#include "platform/olex/unknown.h"

#include <functional>
#include <vector>

namespace lmv::olex {

class IClassFactory : public IUnknown {
public:
    static constexpr Guid kIid{0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00,
                               0x00,       0x00,   0x00,   0x00, 0x46};
    virtual HResult createInstance(const Guid& iid, void** out) = 0;
    virtual HResult lockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

struct Module {
    struct Class {
        Guid clsid;
        // Makes a new object holding one reference for the caller.
        std::function<IUnknown*()> create;
    };
    const TypeLib* typeLib = nullptr;
    const VersionBlock* version = nullptr;
    std::vector<Class> classes;
};

// The implementations of the entry points.
HResult moduleGetClassObject(const Module& module, const Guid* clsid, const Guid* iid,
                             void** out) noexcept;
HResult moduleCanUnloadNow() noexcept;
// addressInModule: any address inside the library, to find its file.
HResult moduleRegister(const Module& module, const void* addressInModule) noexcept;
HResult moduleUnregister(const Module& module) noexcept;

// The signatures of the entry points, for hosts.
using DllGetClassObjectFn = HResult (*)(const Guid*, const Guid*, void**);
using DllCanUnloadNowFn = HResult (*)();
using DllRegisterServerFn = HResult (*)();
using DllGetTypeLibFn = const TypeLib* (*)();
using DllGetVersionBlockFn = const VersionBlock* (*)();

} // namespace lmv::olex

#define LMV_OLEX_API extern "C" __attribute__((visibility("default")))

// Defines the entry points of a library whose Module is returned by moduleFn().
#define LMV_OLEX_EXPORT_MODULE(moduleFn)                                                           \
    LMV_OLEX_API lmv::olex::HResult DllGetClassObject(const lmv::olex::Guid* clsid,                \
                                                      const lmv::olex::Guid* iid, void** out) {    \
        return lmv::olex::moduleGetClassObject(moduleFn(), clsid, iid, out);                       \
    }                                                                                              \
    LMV_OLEX_API lmv::olex::HResult DllCanUnloadNow() {                                            \
        return lmv::olex::moduleCanUnloadNow();                                                    \
    }                                                                                              \
    LMV_OLEX_API lmv::olex::HResult DllRegisterServer() {                                          \
        return lmv::olex::moduleRegister(moduleFn(),                                               \
                                         reinterpret_cast<const void*>(&DllRegisterServer));       \
    }                                                                                              \
    LMV_OLEX_API lmv::olex::HResult DllUnregisterServer() {                                        \
        return lmv::olex::moduleUnregister(moduleFn());                                            \
    }                                                                                              \
    LMV_OLEX_API const lmv::olex::TypeLib* DllGetTypeLib() {                                       \
        return moduleFn().typeLib;                                                                 \
    }                                                                                              \
    LMV_OLEX_API const lmv::olex::VersionBlock* DllGetVersionBlock() {                             \
        return moduleFn().version;                                                                 \
    }
