/*
 * Loads control libraries with dlopen and calls the functions they export. Creation runs from
 * program identifier to class identifier, registered path, loaded library, class factory and
 * object, and throws RtError at the step that fails. Registration and start-up repair report by
 * result code or by a list of names instead. All of them go through ServerLibrary::load, which
 * keeps the accepted libraries in a table for the whole process.
 */
#include "platform/olex/server.h"

#include "common/rterror.h"
#include "platform/olex/registration.h"
#include "platform/registry/registry.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>

namespace lmv::olex {

namespace {

// Gives null when the library does not export the name; load decides which of the entry points may
// be absent.
template <class Fn> Fn entry(void* handle, const char* name) {
    return reinterpret_cast<Fn>(::dlsym(handle, name));
}

// A class that is not in the store: 429, with the store's own message when it is the store
// that cannot be used.
[[noreturn]] void throwNotRegistered() {
    if (const auto why = reg::storeUnusable())
        throw RtError(err::CannotCreate, *why);
    throw RtError(err::CannotCreate);
}

} // namespace

std::optional<ServerLibrary> ServerLibrary::load(const QString& path, QString* error) {
    // Keyed by absolute path, so a relative and an absolute spelling of one file share an entry.
    // Failures are not kept, and the next call for that path tries again.
    static std::map<QString, ServerLibrary> loaded;
    const QString full = QFileInfo(path).absoluteFilePath();
    if (const auto it = loaded.find(full); it != loaded.end())
        return it->second;
    if (!QFileInfo(full).isFile()) {
        if (error)
            *error = QStringLiteral("ファイルが見つかりません: %1").arg(full);
        return std::nullopt;
    }
    // RTLD_NOW makes an unresolved function fail here, where dlerror can explain it, not at some
    // later call. RTLD_LOCAL keeps one library's exports from serving another's references, which
    // matters as control libraries export the same names.
    void* handle = ::dlopen(QFile::encodeName(full).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error)
            *error = QString::fromLocal8Bit(::dlerror());
        return std::nullopt;
    }
    ServerLibrary lib;
    lib.path = full;
    lib.getClassObject = entry<DllGetClassObjectFn>(handle, "DllGetClassObject");
    lib.canUnloadNow = entry<DllCanUnloadNowFn>(handle, "DllCanUnloadNow");
    lib.registerServer = entry<DllRegisterServerFn>(handle, "DllRegisterServer");
    lib.unregisterServer = entry<DllRegisterServerFn>(handle, "DllUnregisterServer");
    lib.getTypeLib = entry<DllGetTypeLibFn>(handle, "DllGetTypeLib");
    lib.getVersionBlock = entry<DllGetVersionBlockFn>(handle, "DllGetVersionBlock");
    // canUnloadNow and getVersionBlock are not required, so they may be null in an accepted
    // library and need a test before a call.
    if (!lib.getClassObject || !lib.registerServer || !lib.unregisterServer || !lib.getTypeLib) {
        if (error)
            *error = QStringLiteral("コントロール ライブラリではありません: %1").arg(full);
        return std::nullopt; // stays loaded: unloading code that may run static state is unsafe
    }
    loaded.emplace(full, lib);
    return lib;
}

Ptr<IUnknown> createObject(const Guid& clsid) {
    const auto path = registeredServer(clsid);
    if (!path)
        throwNotRegistered();
    const auto lib = ServerLibrary::load(*path, nullptr);
    if (!lib)
        throw RtError(err::ComponentMissing);
    void* factory = nullptr;
    // A success code with a null pointer is treated as a refusal too. The factory arrives with a
    // reference already counted, which adopt takes over; the object below is handled the same way.
    if (failed(lib->getClassObject(&clsid, &IClassFactory::kIid, &factory)) || !factory)
        throw RtError(err::CannotCreate);
    const auto f = Ptr<IClassFactory>::adopt(static_cast<IClassFactory*>(factory));
    void* object = nullptr;
    if (failed(f->createInstance(IUnknown::kIid, &object)) || !object)
        throw RtError(err::CannotCreate);
    return Ptr<IUnknown>::adopt(static_cast<IUnknown*>(object));
}

Ptr<IUnknown> createObject(const QString& progId) {
    const auto clsid = clsidFromProgId(progId);
    if (!clsid)
        throwNotRegistered();
    return createObject(*clsid);
}

HResult registerServer(const QString& libraryPath, bool unregister, QString* message) {
    QString error;
    const auto lib = ServerLibrary::load(libraryPath, &error);
    if (!lib) {
        if (message)
            *message = error;
        return hr::Fail;
    }
    const HResult h = unregister ? lib->unregisterServer() : lib->registerServer();
    // The store's own reason comes before the bare code, which is shown as eight hexadecimal
    // digits, such as 0x80004005. On success the message is left untouched.
    if (failed(h) && message) {
        const auto why = reg::storeUnusable();
        *message = why ? *why
                       : QStringLiteral("%1 は 0x%2 で失敗しました。")
                             .arg(unregister ? QStringLiteral("DllUnregisterServer")
                                             : QStringLiteral("DllRegisterServer"))
                             .arg(static_cast<quint32>(h), 8, 16, QLatin1Char('0'));
    }
    return h;
}

QStringList repairRegistrations(const QString& folder, const QStringList& names) {
    QStringList repaired;
    for (const QString& name : names) {
        // Name "Foldra" in folder "/opt/x" gives "/opt/x/libFoldra.so". A name whose file is
        // absent, does not load or gives no type library is passed over without a report.
        const QString path = folder + QStringLiteral("/lib") + name + QStringLiteral(".so");
        if (!QFileInfo(path).isFile())
            continue;
        const auto lib = ServerLibrary::load(path, nullptr);
        const TypeLib* typeLib = lib ? lib->getTypeLib() : nullptr;
        if (!typeLib)
            continue;
        bool needed = !registrationComplete(*typeLib);
        // registrationComplete does not look at what the stored paths say, so they are tested
        // here. A class registered to another copy that exists is left as it is; only a missing
        // file calls for repair.
        for (const CoClassInfo& c : typeLib->classes) {
            const auto server = registeredServer(c.clsid);
            if (!server || !QFileInfo(*server).isFile())
                needed = true;
        }
        if (needed && succeeded(lib->registerServer()))
            repaired << name;
    }
    return repaired;
}

} // namespace lmv::olex
