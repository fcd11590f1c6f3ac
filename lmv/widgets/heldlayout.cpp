#include "lmv/widgets/heldlayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>

namespace lmv {

HeldLayout::HeldLayout(QWidget* widget) : widget_(widget) {
    if (widget_)
        widget_->installEventFilter(this);
}

HeldLayout::~HeldLayout() {
    hold(false);
    if (widget_)
        widget_->removeEventFilter(this);
}

void HeldLayout::hold(bool held) {
    // Letting go, a request still in the event queue (posted by a change just before) is
    // taken into the hold first: the one layout below answers it, where it would otherwise
    // lay the widget out, and have it painted, once more.
    if (held_ && !held && widget_)
        QCoreApplication::sendPostedEvents(widget_, QEvent::LayoutRequest);
    held_ = held;
    // A disabled layout is not laid out, and one whose request waits asks no more: the
    // changes while held cost one request. The request itself is kept from the widget,
    // which could otherwise build a new layout.
    if (QLayout* layout = widget_ ? widget_->layout() : nullptr)
        layout->setEnabled(!held_);
    if (held_ || !waiting_)
        return;
    waiting_ = false;
    if (widget_) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(widget_, &request);
    }
}

bool HeldLayout::eventFilter(QObject* watched, QEvent* event) {
    if (held_ && watched == widget_ && event->type() == QEvent::LayoutRequest) {
        waiting_ = true;
        return true;
    }
    return false;
}

} // namespace lmv
