#pragma once
// The warning box of the helpers: the error text with the exclamation icon, an OK button
// and the application's title. The helpers are built without a window toolkit, so the
// program installs the box that shows it.

#include <QString>
#include <functional>

namespace lmv {

using WarningHandler = std::function<void(const QString& text)>;

// Installs the handler and returns the previous one.
WarningHandler setWarningHandler(WarningHandler handler);
void WarningBox(const QString& text);

} // namespace lmv
