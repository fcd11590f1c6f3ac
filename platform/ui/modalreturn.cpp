#include "platform/ui/modalreturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace lmv::ui {

namespace {

class ModalReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        if (type == QEvent::Show)
            noteOpener(window);
        else if (!event->spontaneous()) // not when the window manager minimises it
            giveBack(window);
        return false;
    }

private:
    struct Opened {
        QPointer<QWidget> modal;
        QPointer<QWidget> opener;
        QPointer<QWidget> focus; // the opener's control that had the focus
    };

    void noteOpener(QWidget* modal) {
        forget(modal);
        if (!modal->isModal())
            return;
        QWidget* opener =
            modal->parentWidget() ? modal->parentWidget()->window() : QApplication::activeWindow();
        if (!opener || opener == modal)
            return;
        opened_.push_back({modal, opener, opener->focusWidget()});
    }

    void giveBack(QWidget* modal) {
        const auto it = std::find_if(opened_.begin(), opened_.end(),
                                     [modal](const Opened& o) { return o.modal == modal; });
        if (it == opened_.end())
            return;
        const Opened opened = *it;
        opened_.erase(it);
        // A modal window still in front (the box came over the opener while a dialog was
        // open) has the keyboard next.
        if (QWidget* front = QApplication::activeModalWidget();
            front && front != modal && front != opened.opener) {
            front->activateWindow();
            return;
        }
        QWidget* opener = opened.opener;
        if (!opener || !opener->isVisible() || opener->isMinimized())
            return;
        if (QWidget* focus = opened.focus;
            focus && focus->window() == opener && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
        opener->activateWindow();
    }

    // Drops what was noted of this window, and of windows that are gone.
    void forget(QWidget* modal) {
        std::erase_if(opened_, [modal](const Opened& o) { return !o.modal || o.modal == modal; });
    }

    std::vector<Opened> opened_;
};

} // namespace

void installModalReturn() {
    static QPointer<ModalReturn> installed;
    if (installed || !qApp)
        return;
    installed = new ModalReturn(qApp);
    qApp->installEventFilter(installed);
}

} // namespace lmv::ui
