#pragma once
// Dispatch by identifier: the one way a host reaches a control's members, driven by the
// member table of the control's interface.

#include "common/rterror.h"
#include "platform/olex/typeinfo.h"
#include "platform/olex/unknown.h"

#include <QVariantList>
#include <functional>
#include <unordered_map>

namespace lmv::olex {

// The arguments of a call or an event, first argument first. They are passed by
// reference: a callee's change of a by-reference argument is seen by the caller.
using Args = QVariantList;

enum InvokeKind : int { InvokeMethod = 1, InvokeGet = 2, InvokePut = 4, InvokePutRef = 8 };

// What a failed call reports: the run-time error number and its text.
struct ExcepInfo {
    int number = 0;
    QString description;
};

// Standard dispatch identifiers.
namespace dispid {
constexpr DispId Unknown = -1;
constexpr DispId Font = -512; // 0xfffffe00
constexpr DispId AmbientBackColor = -701;
constexpr DispId AmbientDisplayName = -702;
constexpr DispId AmbientFont = -703;
constexpr DispId AmbientForeColor = -704;
constexpr DispId AmbientUserMode = -709;
} // namespace dispid

class IDispatch : public IUnknown {
public:
    static constexpr Guid kIid{0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00,
                               0x00,       0x00,   0x00,   0x00, 0x46};
    // The member table of this dispatch interface.
    virtual const InterfaceInfo* typeInfo() = 0;
    // The identifier of a member name (any letter case); dispid::Unknown when none.
    virtual DispId idOfName(const QString& name) = 0;
    // Calls a member. A failure of the member itself is hr::DispException with excep
    // filled in; nothing is ever thrown.
    virtual HResult invoke(DispId id, int kind, Args& args, QVariant* result, ExcepInfo* excep) = 0;

protected:
    ~IDispatch() = default;
};

// The member implementations of one dispatch interface, bound to its member table. Values
// put into a property and by-value arguments are converted to their declared types first;
// a RtError thrown by a handler becomes the call's ExcepInfo.
class DispatchTable {
public:
    using MethodFn = std::function<QVariant(Args&)>;
    using GetFn = std::function<QVariant()>;
    using PutFn = std::function<void(const QVariant&)>;

    explicit DispatchTable(const InterfaceInfo& info) : info_(&info) {}

    void method(DispId id, MethodFn fn) { entries_[id].method = std::move(fn); }
    void property(DispId id, GetFn get, PutFn put) {
        entries_[id].get = std::move(get);
        entries_[id].put = std::move(put);
    }

    const InterfaceInfo& info() const { return *info_; }
    DispId idOfName(const QString& name) const;
    HResult invoke(DispId id, int kind, Args& args, QVariant* result,
                   ExcepInfo* excep) const noexcept;

private:
    struct Entry {
        MethodFn method;
        GetFn get;
        PutFn put;
    };
    const InterfaceInfo* info_;
    std::unordered_map<DispId, Entry> entries_;
};

// Fills an ExcepInfo from a run-time error and gives the failure code.
HResult excepFrom(const RtError& e, ExcepInfo* excep);

// The run-time error that a failed call stands for.
RtError errorOf(HResult result, const ExcepInfo& excep);

// Calls for hosts and property pages; a failure throws its RtError.
QVariant getProperty(IDispatch* object, DispId id);
void putProperty(IDispatch* object, DispId id, const QVariant& value);
void putRefProperty(IDispatch* object, DispId id, const QVariant& value);
QVariant callMethod(IDispatch* object, DispId id, Args& args);
QVariant callMethod(IDispatch* object, DispId id);
// By member name (late binding); error 438 when the object has no such member.
QVariant getProperty(IDispatch* object, const QString& name);
void putProperty(IDispatch* object, const QString& name, const QVariant& value);

} // namespace lmv::olex
