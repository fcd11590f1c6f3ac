#pragma once
// Key and mouse values of the program's language for the controls' events: key codes,
// the Shift word (1 Shift, 2 Ctrl, 4 Alt) and the Button word (1 left, 2 right, 4 middle).

#include "platform/olex/dispatch.h"

#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;
class QMouseEvent;

namespace lmv::ctl {

qint16 vbKeyCode(const QKeyEvent* e);
qint16 vbShift(Qt::KeyboardModifiers modifiers);
qint16 vbButton(Qt::MouseButtons buttons);

// The arguments of a mouse event (Button, Shift, X, Y; X and Y in twips in the coordinates
// of the widget that saw the mouse). For a press or release Button is the button that
// changed, for a move the buttons held.
olex::Args vbMouseArgs(const QMouseEvent* e, bool buttonChanged);
// The arguments of KeyDown and KeyUp (KeyCode, Shift).
olex::Args vbKeyArgs(const QKeyEvent* e);

} // namespace lmv::ctl
