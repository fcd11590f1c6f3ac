/*
 * Gives controls their common behaviour, driven by the type library's class entry and a table of
 * member rows. bindProperty() registers a property twice: in members_ for calls by the host, which
 * report changes, and in stores_ for defaults and loaded values, which do not. Saving reads the
 * values back through members_. The persistence entry points turn exceptions into results, and
 * close() ends member calls and events while the object itself lives on until its last reference
 * goes.
 */
#include "platform/olex/control.h"

#include <QApplication>
#include <QWidget>

namespace lmv::olex {

namespace {

const CoClassInfo& classOf(const TypeLib& lib, const Guid& clsid) {
    const CoClassInfo* c = lib.coclass(clsid);
    Q_ASSERT(c);
    return *c;
}

const InterfaceInfo& interfaceOf(const TypeLib& lib, const QString& name) {
    const InterfaceInfo* i = lib.interface(name);
    Q_ASSERT(i);
    return *i;
}

// An RtError keeps its own details; anything else becomes AutomationError. Being noexcept, it lets
// nothing escape to the caller.
template <class F> HResult guarded(ExcepInfo* excep, F&& f) noexcept {
    try {
        f();
        return hr::Ok;
    } catch (const RtError& e) {
        return excepFrom(e, excep);
    } catch (...) {
        return excepFrom(RtError(err::AutomationError), excep);
    }
}

} // namespace

// members_ is built from class_, so class_ has to stay declared before it in the header.
ControlBase::ControlBase(const TypeLib& lib, const Guid& clsid, MemberRows rows)
    : lib_(lib), class_(classOf(lib, clsid)), members_(interfaceOf(lib, class_.defaultInterface)),
      rows_(rows) {
    if (!class_.sourceInterface.isEmpty())
        events_ = makeObject<ConnectionPoint>(interfaceOf(lib, class_.sourceInterface));
}

ControlBase::~ControlBase() {
    // The pointer is null when the surface already went with its parent widget, and deleting null
    // does nothing.
    delete surface_.data();
}

HResult ControlBase::invoke(DispId id, int kind, Args& args, QVariant* result, ExcepInfo* excep) {
    if (closed())
        return excepFrom(RtError(err::ObjectNotSet), excep);
    Ptr<ControlBase> keep(this); // a handler of the host may release the control meanwhile
    return members_.invoke(id, kind, args, result, excep);
}

HResult ControlBase::findConnectionPoint(const Guid& iid, IConnectionPoint** out) {
    if (!out)
        return hr::Pointer;
    *out = nullptr;
    if (!events_ || !events_->source().answers(iid))
        return hr::ConnectNoConnection;
    // This reference belongs to the caller, who has to release it.
    events_->addRef();
    *out = events_.get();
    return hr::Ok;
}

HResult ControlBase::setSite(IControlSite* site) {
    site_ = Ptr<IControlSite>(site);
    return hr::Ok;
}

void ControlBase::close() {
    // Set before the surface is deleted, so that calls arriving during the deletion fail and
    // events are dropped.
    closed_ = true;
    delete surface_.data();
    site_.reset();
}

HResult ControlBase::initNew(ExcepInfo* excep) {
    return guarded(excep, [&] { initProperties(); });
}

HResult ControlBase::load(IPropertyBag* bag, ExcepInfo* excep) {
    if (!bag)
        return hr::Pointer;
    return guarded(excep, [&] { readProperties(PropertyReader(bag)); });
}

HResult ControlBase::save(IPropertyBag* bag, ExcepInfo* excep) {
    if (!bag)
        return hr::Pointer;
    return guarded(excep, [&] {
        PropertyWriter out(bag);
        writeProperties(out);
    });
}

HResult ControlBase::pages(std::vector<Guid>* out) {
    if (!out)
        return hr::Pointer;
    out->clear();
    for (const PageRef& p : class_.pages)
        out->push_back(p.clsid);
    return hr::Ok;
}

bool ControlBase::userMode() const {
    if (!site_)
        return true;
    const QVariant v = site_->ambient(dispid::AmbientUserMode);
    // An empty answer from the container counts as run time, the same as having no site.
    return isEmpty(v) ? true : v.toBool();
}

QFont ControlBase::ambientFont() const {
    const QVariant v = site_ ? site_->ambient(dispid::AmbientFont) : QVariant();
    return v.metaType().id() == QMetaType::QFont ? v.value<QFont>() : QApplication::font();
}

void ControlBase::reportChanged(const QString& name) {
    if (site_)
        site_->onPropertyChanged(name);
}

HResult ControlBase::raiseEvent(DispId id, Args& args) {
    if (!events_ || closed())
        return hr::Ok;
    // A sink may release the last outside reference; this one keeps the control alive until fire()
    // returns.
    Ptr<ControlBase> keep(this);
    return events_->fire(id, args);
}

HResult ControlBase::raiseEvent(DispId id) {
    Args none;
    return raiseEvent(id, none);
}

void ControlBase::bindProperty(DispId id, DispatchTable::GetFn get, DispatchTable::PutFn store,
                               DispatchTable::PutFn let) {
    const MemberRow* row = rowOf(rows_, id);
    Q_ASSERT(row);
    const QString reported = QLatin1String(row->persisted ? row->persisted : row->name);
    // Copied before the lambda below may move store away.
    stores_[id] = store;
    members_.property(
        id, std::move(get),
        [this, reported, set = let ? std::move(let) : std::move(store)](const QVariant& v) {
            set(v);
            reportChanged(reported);
        });
}

void ControlBase::bindMethod(DispId id, std::function<void()> fn) {
    members_.method(id, [fn = std::move(fn)](Args&) {
        fn();
        return QVariant();
    });
}

void ControlBase::initProperties() {
    const QFont ambient = ambientFont();
    for (const MemberRow& r : rows_)
        if (r.persisted && stores_.count(r.id))
            stores_[r.id](defaultOf(r, ambient));
}

void ControlBase::readProperties(const PropertyReader& in) {
    const QFont ambient = ambientFont();
    for (const MemberRow& r : rows_)
        if (r.persisted && stores_.count(r.id))
            stores_[r.id](in.read(QLatin1String(r.persisted), r.type, defaultOf(r, ambient)));
}

void ControlBase::writeProperties(PropertyWriter& out) {
    const QFont ambient = ambientFont();
    for (const MemberRow& r : rows_) {
        if (!r.persisted || !stores_.count(r.id))
            continue;
        Args none;
        QVariant value;
        ExcepInfo excep;
        // Goes to the table directly, so the closed() check of invoke() does not apply to saving.
        const HResult h = members_.invoke(r.id, InvokeGet, none, &value, &excep);
        // A failing getter ends the save; save() turns the throw into its result, and rows written
        // earlier stay in the bag.
        if (failed(h))
            throw errorOf(h, excep);
        out.write(QLatin1String(r.persisted), value, defaultOf(r, ambient));
    }
}

void* ControlBase::findExtraInterface(const Guid& iid) {
    // The result is a bare void pointer, so the cast must pick the IDispatch base explicitly; with
    // several bases their addresses differ.
    return members_.info().answers(iid) ? static_cast<IDispatch*>(this) : nullptr;
}

} // namespace lmv::olex
