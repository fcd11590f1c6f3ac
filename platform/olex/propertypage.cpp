/*
 * Keeps the state that property pages share: the site, the selected objects, the widget and the
 * changed flag. Derived pages supply the widget, fill it and write it back; the base decides when
 * those steps run and turns exceptions from applying into result codes.
 */
#include "platform/olex/propertypage.h"

namespace lmv::olex {

PropertyPageBase::PropertyPageBase(const InterfaceInfo& info, QString title)
    : info_(info), title_(std::move(title)) {}

PropertyPageBase::~PropertyPageBase() {
    // The parent may have deleted the widget already; the QPointer is then null and the delete
    // does nothing.
    delete widget_.data();
}

void PropertyPageBase::setPageSite(IPropertyPageSite* site) {
    site_ = Ptr<IPropertyPageSite>(site);
}

QWidget* PropertyPageBase::activate(QWidget* parent) {
    if (!widget_)
        widget_ = createWidget(parent);
    if (!selected_.empty())
        selectionChanged();
    changed_ = false;
    return widget_;
}

void PropertyPageBase::setObjects(IDispatch* const* objects, int count) {
    selected_.clear();
    for (int i = 0; i < count; ++i)
        if (objects[i])
            selected_.emplace_back(objects[i]);
    if (widget_ && !selected_.empty()) {
        try {
            selectionChanged();
        } catch (const RtError&) {
            // a control without the page's property shows the page as it is
        }
    }
    // Reset after filling, because setting the fields may itself call changed().
    changed_ = false;
}

HResult PropertyPageBase::apply(ExcepInfo* excep) {
    if (selected_.empty() || !widget_)
        return hr::Ok;
    try {
        applyChanges();
    } catch (const RtError& e) {
        return excepFrom(e, excep);
    } catch (...) {
        return excepFrom(RtError(err::AutomationError), excep);
    }
    // Cleared before the site is told: the frame responds by asking isPageDirty(), and a flag
    // still set would keep its Apply button enabled.
    changed_ = false;
    if (site_)
        site_->onStatusChange(false);
    return hr::Ok;
}

void PropertyPageBase::changed() {
    changed_ = true;
    if (site_)
        site_->onStatusChange(true);
}

DispId PropertyPageBase::idOfName(const QString& name) {
    const MemberInfo* m = info_.member(name);
    return m ? m->id : dispid::Unknown;
}

HResult PropertyPageBase::invoke(DispId, int, Args&, QVariant*, ExcepInfo*) {
    return hr::DispMemberNotFound;
}

void* PropertyPageBase::findExtraInterface(const Guid& iid) {
    return info_.answers(iid) ? static_cast<IDispatch*>(this) : nullptr;
}

} // namespace lmv::olex
