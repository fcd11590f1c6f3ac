/*
 * Brings a hidden window's geometry up to date: the layout is activated first, then the widget
 * tree is walked from the top, delivering the resize events Qt holds back.
 */
#include "lmv/widgets/pendinglayout.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>

namespace lmv {

namespace {

void sendPendingResize(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        // Cleared before sending, so that showing the widget does not deliver this resize a second
        // time.
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &event);
    }
    // The children as they are after the parent's handling has placed them.
    for (QObject* child : widget->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            sendPendingResize(static_cast<QWidget*>(child));
}

} // namespace

void LayOutBeforeShow(QWidget* window) {
    if (window->isVisible())
        return;
    if (QLayout* layout = window->layout())
        layout->activate();
    sendPendingResize(window);
}

} // namespace lmv
