/*
 * Pairs the drag and drop, click, key and mouse events of a hosted preview panel with this proxy's
 * signals, once, at construction.
 */
#include "lmv/services/medioraproxy.h"

namespace lmv {

MedioraProxy::MedioraProxy(olex::ControlContainer* container, QObject* parent)
    : ControlProxy(container, parent) {
    namespace ev = mediora::ev;
    // Signals with arguments take them by non-const reference, so a directly connected slot can
    // change the values that later slots see.
    relay(ev::OLEDragDrop, &MedioraProxy::OLEDragDrop);
    relay(ev::OLEDragOver, &MedioraProxy::OLEDragOver);
    relay(ev::OLECompleteDrag, &MedioraProxy::OLECompleteDrag);
    relay(ev::OLEGiveFeedback, &MedioraProxy::OLEGiveFeedback);
    relay(ev::OLEStartDrag, &MedioraProxy::OLEStartDrag);
    relay(ev::Click, &MedioraProxy::Click);
    relay(ev::DblClick, &MedioraProxy::DblClick);
    relay(ev::KeyDown, &MedioraProxy::KeyDown);
    relay(ev::KeyPress, &MedioraProxy::KeyPress);
    relay(ev::KeyUp, &MedioraProxy::KeyUp);
    relay(ev::MouseDown, &MedioraProxy::MouseDown);
    relay(ev::MouseMove, &MedioraProxy::MouseMove);
    relay(ev::MouseUp, &MedioraProxy::MouseUp);
}

} // namespace lmv
