/*
 * Converts layout twips to pixels and fits window rectangles into a screen's available area. The
 * on-screen functions pick a screen and pass its area to ClientKeptInRoom, which does the
 * arithmetic; FrameOf supplies the margins by which the window manager enlarges a client area.
 */
#include "lmv/windows/formplace.h"

#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lmv {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top),
                        ui::twipsToPixelsX(width), ui::twipsToPixelsY(height));
}

QRect KeptOnScreen(QRect window) {
    const QScreen* screen = QGuiApplication::screenAt(window.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window;
    return ClientKeptInRoom(window.topLeft(), window.size(), {}, screen->availableGeometry());
}

QRect ClientKeptInRoom(QPoint frameTopLeft, QSize clientSize, const QMargins& frame,
                       const QRect& room) {
    QRect outer(frameTopLeft, clientSize.grownBy(frame));
    // The size is cut before the position is clamped: an outer rectangle larger than the room
    // would give std::clamp an upper bound below its lower one, which is undefined.
    outer.setSize(outer.size().boundedTo(room.size()));
    // QRect's right() is left + width - 1, hence the + 1: in a room from 0 with width 1000, a
    // frame 400 wide may start at 999 - 400 + 1 = 600 at most.
    outer.moveLeft(std::clamp(outer.left(), room.left(), room.right() - outer.width() + 1));
    outer.moveTop(std::clamp(outer.top(), room.top(), room.bottom() - outer.height() + 1));
    return {outer.topLeft(), outer.size().shrunkBy(frame)};
}

QMargins FrameOf(const QWidget* owner) {
    const QWidget* window = owner ? owner->window() : nullptr;
    if (!window || !window->isVisible())
        return {};
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    // With the client at left 108 and the frame at left 100, the left margin is 8.
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

QRect ClientKeptOnScreen(QRect client, const QWidget* owner) {
    const QScreen* screen = QGuiApplication::screenAt(client.topLeft());
    if (!screen && owner)
        screen = owner->window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return client;
    return ClientKeptInRoom(client.topLeft(), client.size(), FrameOf(owner),
                            screen->availableGeometry());
}

QSize ClientRoom(const QWidget* owner) {
    const QWidget* window = owner ? owner->window() : nullptr;
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    // Without a screen the room is the largest size a widget can have, so bounding by it cuts
    // nothing.
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QMargins frame = FrameOf(owner);
    return screen->availableGeometry().size().shrunkBy(frame);
}

} // namespace lmv
