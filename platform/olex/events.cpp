/*
 * Keeps connected sinks under cookies counted up from 1 and passes each event to them in the order
 * they connected.
 */
#include "platform/olex/events.h"

#include <algorithm>

namespace lmv::olex {

HResult ConnectionPoint::connectionInterface(Guid* iid) {
    if (!iid)
        return hr::Pointer;
    *iid = source_->iid;
    return hr::Ok;
}

HResult ConnectionPoint::advise(IUnknown* sink, quint32* cookie) {
    if (!sink || !cookie)
        return hr::Pointer;
    // The query result is what gets stored, so the connection holds the sink through its IDispatch
    // pointer until unadvise erases the entry.
    Ptr<IDispatch> d = query<IDispatch>(sink);
    if (!d)
        return hr::ConnectCannotConnect;
    *cookie = nextCookie_++;
    sinks_.push_back({*cookie, std::move(d)});
    return hr::Ok;
}

HResult ConnectionPoint::unadvise(quint32 cookie) {
    const auto it = std::find_if(sinks_.begin(), sinks_.end(),
                                 [&](const Sink& s) { return s.cookie == cookie; });
    if (it == sinks_.end())
        return hr::ConnectNoConnection;
    sinks_.erase(it);
    return hr::Ok;
}

HResult ConnectionPoint::fire(DispId id, Args& args, ExcepInfo* excep) {
    const std::vector<Sink> sinks = sinks_; // each sink stays alive for its call
    HResult first = hr::Ok;
    for (const Sink& s : sinks) {
        ExcepInfo e;
        const HResult h = s.sink->invoke(id, InvokeMethod, args, nullptr, &e);
        // Only the first failure is kept, and later sinks are still called: if the second and
        // third of three fail, the second's code and details are reported.
        if (failed(h) && succeeded(first)) {
            first = h;
            if (excep)
                *excep = e;
        }
    }
    return first;
}

} // namespace lmv::olex
