#pragma once
// The window that a box or dialog was opened over gets the keyboard back when it closes.
//
// When a window closes, the window manager chooses the window that gets the focus next. Some
// give it to no window at all, or to another window of the program (the stack window), when
// two windows close one right after the other: a box and the dialog under it, as a dialog's
// OK that shows an error closes both. The program then takes no key until the user clicks
// a window. So every modal window (message box, dialog, progress window) notes, when it is
// shown, the window it opens over and the control of that window that has the focus; when
// it is hidden, that window is made the active one again, with the focus on that control.

namespace lmv::ui {

// Watches the application's modal windows from now on. Once: later calls do nothing.
void installModalReturn();

} // namespace lmv::ui
