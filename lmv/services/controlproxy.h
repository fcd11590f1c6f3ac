#pragma once
// The base of the typed proxies of hosted controls: members called by dispatch identifier
// through the control's container, events relayed to the proxy's Qt signals. A proxy's
// accessors are made from the control's member list (LMV_PROXY_METHOD and
// LMV_PROXY_PROPERTY below), so they always agree with the control's member table.
//
// Each member call throws the RtError of a failure. Event arguments are references: what a
// slot leaves in them goes back to the control (Cancel, Effect, KeyCode). A slot that throws
// RtError makes the event fail.

#include "platform/olex/container.h"
#include "platform/olex/membertable.h"
#include "platform/olex/variant.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace lmv {

class ControlProxy : public QObject {
public:
    // Takes over the container's event handler.
    explicit ControlProxy(olex::ControlContainer* container, QObject* parent = nullptr);

    olex::ControlContainer* container() const { return container_; }

    // By identifier, for members the typed accessors do not cover.
    QVariant get(olex::DispId id) const;
    // A put, or a put by reference for a property that is set (an object such as a font).
    void put(olex::DispId id, int kinds, const QVariant& value);
    QVariant call(olex::DispId id, olex::Args& args);

    template <class T> T valueOf(olex::DispId id) const { return olex::valueAs<T>(get(id)); }
    template <class T> void setValueOf(olex::DispId id, int kinds, const T& value) {
        put(id, kinds, olex::variantOf(value));
    }
    template <class... A> QVariant callWith(olex::DispId id, const A&... a) {
        olex::Args args{olex::variantOf(a)...};
        return call(id, args);
    }

protected:
    // Relays an event to a signal of the derived proxy whose parameters are references of
    // the Variant types (qint16&, QString&, QObject*&, ...): the arguments are converted in,
    // the signal emitted, and the values the slots left written back.
    template <class P, class... T> void relay(olex::DispId id, void (P::*signal)(T&...)) {
        relays_[id] = [this, signal](olex::Args& a) {
            std::tuple<T...> values = argsAs<T...>(a, std::index_sequence_for<T...>{});
            std::apply([&](T&... v) { (static_cast<P*>(this)->*signal)(v...); }, values);
            a = std::apply([](const T&... v) { return olex::Args{olex::variantOf(v)...}; }, values);
        };
    }

private:
    template <class... T, size_t... I>
    static std::tuple<T...> argsAs(const olex::Args& a, std::index_sequence<I...>) {
        return std::tuple<T...>(olex::valueAs<T>(a.value(I))...);
    }
    olex::ControlContainer& host() const;

    QPointer<olex::ControlContainer> container_;
    std::unordered_map<olex::DispId, std::function<void(olex::Args&)>> relays_;
};

} // namespace lmv

// Accessor makers for a control's member list inside a proxy class: a method becomes a
// call with its arguments converted by their C++ types; a property Name becomes Name() and
// setName(value) of its C++ type.
#define LMV_PROXY_METHOD(name, dispid, ...)                                                        \
    template <class... A> QVariant name(const A&... a) {                                           \
        return callWith(static_cast<::lmv::olex::DispId>(dispid), a...);                           \
    }
#define LMV_PROXY_PROPERTY(name, dispid, kinds, cpp, ...)                                          \
    cpp name() const {                                                                             \
        return valueOf<cpp>(static_cast<::lmv::olex::DispId>(dispid));                             \
    }                                                                                              \
    void set##name(const cpp& value) {                                                             \
        setValueOf(static_cast<::lmv::olex::DispId>(dispid), kinds, value);                        \
    }
