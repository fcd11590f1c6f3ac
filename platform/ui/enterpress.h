#pragma once
// Enter on a window's focused button, where the toolkit lets it through (tool buttons, and
// push buttons that are not the window's default ones).

class QKeyEvent;
class QWidget;

namespace lmv::ui {

// Presses the window's focused button, as Space does, when the key is Enter or Return
// without a modifier and the button is enabled. True when it did; the key is then used.
bool PressFocusedButton(const QWidget* window, const QKeyEvent* event);

} // namespace lmv::ui
