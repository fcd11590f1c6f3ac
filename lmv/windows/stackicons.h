#pragma once
// The pictures of the stack window's toolbar buttons, by key: the main window's pictures
// of exit, copy, move and delete, and drawings of the stack's own buttons.

#include <QIcon>
#include <QString>

namespace lmv {

QIcon StackToolIcon(const QString& key);

} // namespace lmv
