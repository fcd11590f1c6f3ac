/*
 * Hands out class factories for the classes a Module lists, answers whether the library may be
 * unloaded, and registers or unregisters its type library. A host gets a factory from
 * moduleGetClassObject(), and the factory's createInstance() then builds objects through the
 * create function of its class. The object count and the lock count are shared by the whole
 * library, and both must be zero before unloading is allowed.
 */
#include "platform/olex/module.h"

#include "platform/olex/registration.h"

#include <QFile>
#include <dlfcn.h>

namespace lmv::olex {

std::atomic<int>& moduleObjectCount() {
    static std::atomic<int> count{0};
    return count;
}

std::atomic<int>& moduleLockCount() {
    static std::atomic<int> count{0};
    return count;
}

namespace {

class ClassFactory final : public Object<IClassFactory> {
public:
    explicit ClassFactory(const Module::Class& c) : class_(c) {}

    HResult createInstance(const Guid& iid, void** out) override {
        if (!out)
            return hr::Pointer;
        *out = nullptr;
        try {
            IUnknown* object = class_.create();
            if (!object)
                return hr::Fail;
            const HResult h = object->queryInterface(iid, out);
            // create() handed over one reference and a successful queryInterface() adds the
            // caller's. Dropping ours leaves the caller as owner, or destroys the new object when
            // it does not answer iid.
            object->release();
            return h;
        } catch (...) {
            return hr::Fail;
        }
    }
    HResult lockServer(bool lock) override {
        // Locks add up, so each needs its own unlock: two locks and one unlock leave 1, and
        // moduleCanUnloadNow() still answers hr::False.
        moduleLockCount().fetch_add(lock ? 1 : -1);
        return hr::Ok;
    }

private:
    Module::Class class_;
};

} // namespace

HResult moduleGetClassObject(const Module& module, const Guid* clsid, const Guid* iid,
                             void** out) noexcept {
    if (!clsid || !iid || !out)
        return hr::Pointer;
    *out = nullptr;
    try {
        for (const Module::Class& c : module.classes) {
            if (c.clsid != *clsid)
                continue;
            auto* factory = new ClassFactory(c);
            const HResult h = factory->queryInterface(*iid, out);
            factory->release();
            return h;
        }
        return hr::ClassNotAvailable;
    } catch (...) {
        return hr::Fail;
    }
}

HResult moduleCanUnloadNow() noexcept {
    return moduleObjectCount().load() == 0 && moduleLockCount().load() == 0 ? hr::Ok : hr::False;
}

HResult moduleRegister(const Module& module, const void* addressInModule) noexcept {
    try {
        Dl_info info{};
        if (!module.typeLib || !::dladdr(addressInModule, &info) || !info.dli_fname)
            return hr::Fail;
        return registerTypeLib(*module.typeLib, QFile::decodeName(info.dli_fname));
    } catch (...) {
        return hr::Fail;
    }
}

HResult moduleUnregister(const Module& module) noexcept {
    try {
        return module.typeLib ? unregisterTypeLib(*module.typeLib) : hr::Fail;
    } catch (...) {
        return hr::Fail;
    }
}

} // namespace lmv::olex
