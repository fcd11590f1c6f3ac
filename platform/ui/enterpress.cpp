/*
 * Turns a plain Enter into a click on the window's focused button, and returns false for
 * everything else so that the caller can go on handling the key.
 */
#include "platform/ui/enterpress.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace lmv::ui {

bool PressFocusedButton(const QWidget* window, const QKeyEvent* event) {
    const int key = event->key();
    // The Enter key of the number pad arrives with KeypadModifier set, so that bit is masked out
    // before the test for no modifier.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(window->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace lmv::ui
