#pragma once
// The base of every control class: reference counting and interface queries, dispatch
// from the member table of its default interface, the connection point of its events,
// the site, persistence in a property bag and the list of its property pages.

#include "platform/olex/events.h"
#include "platform/olex/membertable.h"
#include "platform/olex/propertybag.h"
#include "platform/olex/propertypage.h"
#include "platform/olex/site.h"

#include <QFont>
#include <QPointer>

namespace lmv::olex {

// A class's type library and its own entry in it.
class IProvideClassInfo : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B283, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    virtual const TypeLib* typeLib() = 0;
    virtual const CoClassInfo* classInfo() = 0;

protected:
    ~IProvideClassInfo() = default;
};

class ControlBase : public Object<IDispatch, IConnectionPointContainer, IControl,
                                  IPersistPropertyBag, ISpecifyPropertyPages, IProvideClassInfo> {
public:
    // rows: the member table of the default interface; its persisted properties are kept
    // in the property bag by the default persistence below.
    ControlBase(const TypeLib& lib, const Guid& clsid, MemberRows rows = {});

    // IDispatch
    const InterfaceInfo* typeInfo() override { return &members_.info(); }
    DispId idOfName(const QString& name) override { return members_.idOfName(name); }
    HResult invoke(DispId id, int kind, Args& args, QVariant* result, ExcepInfo* excep) override;
    // IConnectionPointContainer
    HResult findConnectionPoint(const Guid& iid, IConnectionPoint** out) override;
    // IControl
    HResult setSite(IControlSite* site) override;
    QWidget* surface() override { return surface_; }
    void ambientChanged(DispId) override {}
    void close() override;
    // IPersistPropertyBag
    HResult initNew(ExcepInfo* excep) override;
    HResult load(IPropertyBag* bag, ExcepInfo* excep) override;
    HResult save(IPropertyBag* bag, ExcepInfo* excep) override;
    // ISpecifyPropertyPages
    HResult pages(std::vector<Guid>* out) override;
    // IProvideClassInfo
    const TypeLib* typeLib() override { return &lib_; }
    const CoClassInfo* classInfo() override { return &class_; }

    // Ambient properties: user mode is True without a site (run time), the font is the
    // application's without one.
    bool userMode() const;
    QFont ambientFont() const;
    // Tells the container that the persisted property of that name changed.
    void reportChanged(const QString& name);
    // Raises an event to every connected sink; the result is the handlers' failure, if any.
    HResult raiseEvent(DispId id, Args& args);
    HResult raiseEvent(DispId id);
    // True after close() or once the surface has gone: members then fail with error 91 and
    // no event is raised.
    bool closed() const { return closed_ || (hadSurface_ && !surface_); }

    // Binds a property of the member table. store keeps a value as it is (the defaults and
    // the property bag's values go through it, without a report); let, when given, takes
    // the host's assignment in its place (checks first, then stores and applies). After an
    // assignment the change is reported under the row's persisted name.
    void bindProperty(DispId id, DispatchTable::GetFn get, DispatchTable::PutFn store,
                      DispatchTable::PutFn let = {});
    // Binds a method that takes no arguments and returns nothing.
    void bindMethod(DispId id, std::function<void()> fn);
    void bindMethod(DispId id, DispatchTable::MethodFn fn) { members_.method(id, std::move(fn)); }

protected:
    ~ControlBase() override;

    DispatchTable& members() { return members_; }
    // The surface is made by the derived class (in its constructor).
    void setSurface(QWidget* surface) {
        surface_ = surface;
        hadSurface_ = surface != nullptr;
    }

    // The derived class's persistence; each throws RtError on failure. By default every
    // bound property with a persisted name, in the table's order: its default stored, its
    // value read from the bag and stored, its value written beside its default.
    virtual void initProperties();
    virtual void readProperties(const PropertyReader& in);
    virtual void writeProperties(PropertyWriter& out);

    void* findExtraInterface(const Guid& iid) override;

private:
    const TypeLib& lib_;
    const CoClassInfo& class_;
    DispatchTable members_;
    MemberRows rows_;
    std::unordered_map<DispId, DispatchTable::PutFn> stores_;
    Ptr<ConnectionPoint> events_;
    Ptr<IControlSite> site_;
    QPointer<QWidget> surface_;
    bool hadSurface_ = false;
    bool closed_ = false;
};

} // namespace lmv::olex
