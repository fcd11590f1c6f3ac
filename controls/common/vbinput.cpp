/*
 * Translates Qt key, modifier and button values into the numbers the controls' events carry. The
 * three functions are independent and keep no state, so they can be called in any order. Input
 * without a counterpart adds nothing: an unlisted key gives 0, and other modifiers or buttons are
 * dropped from the bit sums.
 */
#include "controls/common/vbinput.h"

#include <QKeyEvent>

namespace lmv::ctl {

qint16 vbKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    // Qt numbers A to Z as 65 to 90 and 0 to 9 as 48 to 57, so these values pass through
    // unchanged, whatever the letter's case.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        // The upper bound keeps letters out of the digit arithmetic; keypad 5 gives 96 + 5 = 101,
        // while 5 in the main row stays 53.
        if (e->modifiers() & Qt::KeypadModifier && k <= Qt::Key_9)
            return static_cast<qint16>(96 + (k - Qt::Key_0)); // numeric keypad digits
        return static_cast<qint16>(k);
    }
    // Relies on Qt numbering the function keys consecutively: F5 gives 112 + 4 = 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<qint16>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so both must map to 9; Shift is told apart through vbShift.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 42;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
        return 110;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

qint16 vbShift(Qt::KeyboardModifiers m) {
    // Each modifier has its own bit, so combinations add up: Shift with Alt gives 1 + 4 = 5.
    return static_cast<qint16>(((m & Qt::ShiftModifier) ? 1 : 0) |
                               ((m & Qt::ControlModifier) ? 2 : 0) |
                               ((m & Qt::AltModifier) ? 4 : 0));
}

qint16 vbButton(Qt::MouseButtons b) {
    // Takes a set of buttons, so left and right together give 3, and an empty set gives 0.
    return static_cast<qint16>(((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) |
                               ((b & Qt::MiddleButton) ? 4 : 0));
}

} // namespace lmv::ctl
