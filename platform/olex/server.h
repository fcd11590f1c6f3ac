#pragma once
// The host's side of control libraries: loading a library, creating an object by its class
// identifier through the registry store, registering and unregistering a library, and the
// start-up repair of the registrations of installed libraries.

#include "platform/olex/module.h"

#include <QStringList>
#include <optional>

namespace lmv::olex {

// A loaded control library and its entry points. Libraries stay loaded until the process
// ends, so no object or widget of theirs can outlive their code.
struct ServerLibrary {
    QString path;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllRegisterServerFn unregisterServer = nullptr;
    DllGetTypeLibFn getTypeLib = nullptr;
    DllGetVersionBlockFn getVersionBlock = nullptr;

    // Loads the library (once per path); nothing and a message when it cannot be loaded.
    static std::optional<ServerLibrary> load(const QString& path, QString* error);
};

// Creates an object of a registered class and gives its IUnknown. Throws RtError 429 when
// the class is not registered (with the store's message when the registry store cannot be
// used) or its factory refuses, 339 when its registered library is missing or is not a
// control library.
Ptr<IUnknown> createObject(const Guid& clsid);
// The same by program identifier ("Foldra.FoldraBase"); 429 when it is not registered.
Ptr<IUnknown> createObject(const QString& progId);

// Calls a library's DllRegisterServer (or DllUnregisterServer); the result code and, on
// failure, a message.
HResult registerServer(const QString& libraryPath, bool unregister, QString* message);

// For each named library installed in folder (lib<Name>.so), registers it when any key or
// value its registration writes is missing from the registry store (a store cut short) or
// one of its classes is registered to a file that is gone.
// Returns the names of the libraries it registered.
QStringList repairRegistrations(const QString& folder, const QStringList& names);

} // namespace lmv::olex
