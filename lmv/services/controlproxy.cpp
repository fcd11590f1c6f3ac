/*
 * Passes member calls to the hosted control and its events to the relay stored under their
 * identifier; an event without a relay leaves its arguments unchanged.
 */
#include "lmv/services/controlproxy.h"

namespace lmv {

using namespace olex;

ControlProxy::ControlProxy(ControlContainer* container, QObject* parent)
    : QObject(parent), container_(container) {
    if (container_)
        container_->setEventHandler([this](DispId id, Args& args) {
            const auto it = relays_.find(id);
            if (it != relays_.end())
                it->second(args);
        });
}

ControlContainer& ControlProxy::host() const {
    // The guarded pointer turns null when the container is destroyed, so a late call raises an
    // error instead of using a dead object.
    if (!container_ || !container_->object())
        throw RtError(err::ObjectNotSet);
    return *container_;
}

QVariant ControlProxy::get(DispId id) const {
    return host().get(id);
}

void ControlProxy::put(DispId id, int kinds, const QVariant& value) {
    if (kinds & Set)
        host().putRef(id, value);
    else
        host().put(id, value);
}

QVariant ControlProxy::call(DispId id, Args& args) {
    return host().call(id, args);
}

} // namespace lmv
