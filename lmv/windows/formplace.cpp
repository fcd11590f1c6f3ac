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
    const QRect room = screen->availableGeometry();
    window.setSize(window.size().boundedTo(room.size()));
    window.moveLeft(std::clamp(window.left(), room.left(), room.right() - window.width() + 1));
    window.moveTop(std::clamp(window.top(), room.top(), room.bottom() - window.height() + 1));
    return window;
}

} // namespace lmv
