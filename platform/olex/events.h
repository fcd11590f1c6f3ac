#pragma once
// Events: connection points found by the identifier of their source interface (new or
// older), to which hosts advise their sinks.

#include "platform/olex/dispatch.h"

#include <vector>

namespace lmv::olex {

class IConnectionPoint : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B286, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    virtual HResult connectionInterface(Guid* iid) = 0;
    // Connects a sink (it must answer IDispatch); *cookie identifies the connection.
    virtual HResult advise(IUnknown* sink, quint32* cookie) = 0;
    virtual HResult unadvise(quint32 cookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B284, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    virtual HResult findConnectionPoint(const Guid& iid, IConnectionPoint** out) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

// The connection point of one source interface.
class ConnectionPoint final : public Object<IConnectionPoint> {
public:
    explicit ConnectionPoint(const InterfaceInfo& source) : source_(&source) {}

    HResult connectionInterface(Guid* iid) override;
    HResult advise(IUnknown* sink, quint32* cookie) override;
    HResult unadvise(quint32 cookie) override;

    const InterfaceInfo& source() const { return *source_; }
    bool hasSinks() const { return !sinks_.empty(); }

    // Raises an event: every sink connected when it starts is called in turn, also when a
    // handler connects or disconnects sinks meanwhile. The arguments are shared by
    // reference, so each handler sees what the one before it changed. The result is the
    // first failure of a handler (the event failed), else hr::Ok.
    HResult fire(DispId id, Args& args, ExcepInfo* excep = nullptr);

private:
    struct Sink {
        quint32 cookie;
        Ptr<IDispatch> sink;
    };
    const InterfaceInfo* source_;
    std::vector<Sink> sinks_;
    quint32 nextCookie_ = 1;
};

} // namespace lmv::olex
