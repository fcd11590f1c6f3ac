/*
 * Pairs the hosted player's events with this proxy's signals at construction.
 */
#include "lmv/services/sonitraproxy.h"

namespace lmv {

SonitraProxy::SonitraProxy(olex::ControlContainer* container, QObject* parent)
    : ControlProxy(container, parent) {
    namespace ev = sonitra::ev;
    // Done and the clicks carry no arguments; the key and mouse signals pass theirs by reference,
    // so a directly connected slot can change them.
    relay(ev::Done, &SonitraProxy::Done);
    relay(ev::Click, &SonitraProxy::Click);
    relay(ev::DblClick, &SonitraProxy::DblClick);
    relay(ev::KeyDown, &SonitraProxy::KeyDown);
    relay(ev::KeyPress, &SonitraProxy::KeyPress);
    relay(ev::KeyUp, &SonitraProxy::KeyUp);
    relay(ev::MouseDown, &SonitraProxy::MouseDown);
    relay(ev::MouseMove, &SonitraProxy::MouseMove);
    relay(ev::MouseUp, &SonitraProxy::MouseUp);
}

} // namespace lmv
