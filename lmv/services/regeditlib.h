#pragma once
// String values of the per-user registry.

#include "platform/registry/registry.h"

#include <QString>

namespace lmv {

constexpr reg::Root HKEY_CURRENT_USER = reg::Root::CurrentUser;

// The value's text up to its first NUL; empty when the key or value is missing or the
// value does not fit the 1024-byte buffer.
QString RegStringRead(reg::Root root, const QString& subkey, const QString& name);
// Creates the key when needed and sets the value; true when both succeed.
bool RegStringWrite(reg::Root root, const QString& subkey, const QString& name,
                    const QString& value);
// Deletes the value; silent on failure.
void RegValueDelete(reg::Root root, const QString& subkey, const QString& name);

// The user's "Personal" shell folder: the registry value when set, else the XDG Documents
// folder.
QString PersonalFolderGet();

} // namespace lmv
