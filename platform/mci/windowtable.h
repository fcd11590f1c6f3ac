#pragma once
// Window handles: the numbers by which command strings name widgets ("parent 4711"). A
// widget gets its number on first use and keeps it; the number is forgotten when the
// widget is destroyed and never given to another widget.

#include <QtGlobal>

class QWidget;

namespace lmv::mci {

// The widget's handle, written in decimal in a command string.
qint64 windowHandle(QWidget* widget);
// The widget of a handle; nullptr when none has it (or it was destroyed).
QWidget* windowFromHandle(qint64 handle);

} // namespace lmv::mci
