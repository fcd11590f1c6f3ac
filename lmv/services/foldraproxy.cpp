/*
 * Ties the folder tree's events to the signals of the same names when the proxy is built; from
 * then on the base class does the converting and emitting.
 */
#include "lmv/services/foldraproxy.h"

namespace lmv {

FoldraProxy::FoldraProxy(olex::ControlContainer* container, QObject* parent)
    : ControlProxy(container, parent) {
    namespace ev = foldra::ev;
    // The signal's parameters decide how the arguments are converted, by position, so their order
    // and types must match the event's.
    relay(ev::AfterLabelEdit, &FoldraProxy::AfterLabelEdit);
    relay(ev::BeforeLabelEdit, &FoldraProxy::BeforeLabelEdit);
    relay(ev::OLEDragDrop, &FoldraProxy::OLEDragDrop);
    relay(ev::OLEDragOver, &FoldraProxy::OLEDragOver);
    relay(ev::Click, &FoldraProxy::Click);
    relay(ev::DblClick, &FoldraProxy::DblClick);
    relay(ev::KeyDown, &FoldraProxy::KeyDown);
    relay(ev::KeyPress, &FoldraProxy::KeyPress);
    relay(ev::KeyUp, &FoldraProxy::KeyUp);
    relay(ev::MouseDown, &FoldraProxy::MouseDown);
    relay(ev::MouseMove, &FoldraProxy::MouseMove);
    relay(ev::MouseUp, &FoldraProxy::MouseUp);
    relay(ev::ChangeDirectory, &FoldraProxy::ChangeDirectory);
}

} // namespace lmv
