#pragma once
// Class registration in the registry store: what a library's DllRegisterServer writes and
// DllUnregisterServer removes, and the look-ups of creation by class identifier.
//
//   HKEY_CLASSES_ROOT\CLSID\{class}                 = program identifier
//       InprocServer32                            = library path (ThreadingModel)
//       ProgID, VERSION, TypeLib, Control, MiscStatus\1, ToolboxBitmap32
//   HKEY_CLASSES_ROOT\<program identifier>\CLSID  = {class}
//   HKEY_CLASSES_ROOT\Interface\{interface}       = interface name (TypeLib, Version)
//   HKEY_CLASSES_ROOT\TypeLib\{library}\<version> = help text; 0\linux = library path

#include "platform/olex/typeinfo.h"

#include <optional>

namespace lmv::olex {

// Writes every key of the library's classes, interfaces and type library.
HResult registerTypeLib(const TypeLib& lib, const QString& libraryPath);
// Whether every key and value that registering the library writes is in the store (whatever
// file they name).
bool registrationComplete(const TypeLib& lib);
// Removes them again (keys that are missing are passed over).
HResult unregisterTypeLib(const TypeLib& lib);

// The library registered for a class; nothing when the class is not registered.
std::optional<QString> registeredServer(const Guid& clsid);
// The class of a program identifier ("Foldra.FoldraBase").
std::optional<Guid> clsidFromProgId(const QString& progId);

} // namespace lmv::olex
