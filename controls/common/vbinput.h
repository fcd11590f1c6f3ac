#pragma once
// Key and mouse values of the program's language for the controls' events: key codes,
// the Shift word (1 Shift, 2 Ctrl, 4 Alt) and the Button word (1 left, 2 right, 4 middle).

#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;

namespace lmv::ctl {

qint16 vbKeyCode(const QKeyEvent* e);
qint16 vbShift(Qt::KeyboardModifiers modifiers);
qint16 vbButton(Qt::MouseButtons buttons);

} // namespace lmv::ctl
