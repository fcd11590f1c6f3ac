#pragma once
// Property pages: a control lists the pages of its properties; a page frame shows them
// side by side and applies what the user changed to the selected controls.

#include "platform/olex/dispatch.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace lmv::olex {

// The platform's standard pages.
namespace page {
constexpr Guid StandardColor{0x0BE35201, 0x8F91, 0x11CE, 0x9D, 0xE3, 0x00,
                             0xAA,       0x00,   0x4B,   0xB8, 0x51};
constexpr Guid StandardFont{0x0BE35200, 0x8F91, 0x11CE, 0x9D, 0xE3, 0x00,
                            0xAA,       0x00,   0x4B,   0xB8, 0x51};
} // namespace page

class ISpecifyPropertyPages : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B28B, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    // The classes of the control's pages, in the order they are shown.
    virtual HResult pages(std::vector<Guid>* out) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};

// The frame's side of a page.
class IPropertyPageSite : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B28C, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    // The page's changed state (the frame enables its apply button while a page is changed).
    virtual void onStatusChange(bool changed) = 0;

protected:
    ~IPropertyPageSite() = default;
};

class IPropertyPage : public IUnknown {
public:
    static constexpr Guid kIid{0xB196B28D, 0xBAB4, 0x101A, 0xB6, 0x9C, 0x00,
                               0xAA,       0x00,   0x34,   0x1D, 0x07};
    virtual void setPageSite(IPropertyPageSite* site) = 0;
    virtual QString title() = 0;
    // Makes the page's widget as a child of parent (the frame owns it).
    virtual QWidget* activate(QWidget* parent) = 0;
    // The selected controls changed; the page shows the first one's values.
    virtual void setObjects(IDispatch* const* objects, int count) = 0;
    virtual bool isPageDirty() = 0;
    // Applies the page to the selected controls; a failure stops at that step.
    virtual HResult apply(ExcepInfo* excep) = 0;

protected:
    ~IPropertyPage() = default;
};

// The common part of a page: site, selection, changed flag, apply with error capture.
// A page class derives from it and builds its widget, fills it and applies it.
class PropertyPageBase : public Object<IPropertyPage, IDispatch> {
public:
    PropertyPageBase(const InterfaceInfo& info, QString title);

    void setPageSite(IPropertyPageSite* site) override;
    QString title() override { return title_; }
    QWidget* activate(QWidget* parent) override;
    void setObjects(IDispatch* const* objects, int count) override;
    bool isPageDirty() override { return changed_; }
    HResult apply(ExcepInfo* excep) override;

    // The page's own dispatch interface (no members of its own).
    const InterfaceInfo* typeInfo() override { return &info_; }
    DispId idOfName(const QString& name) override;
    HResult invoke(DispId id, int kind, Args& args, QVariant* result, ExcepInfo* excep) override;

protected:
    ~PropertyPageBase() override;
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Fills the widget from selected().front() (called with at least one object).
    virtual void selectionChanged() = 0;
    // Writes the widget's values to the selection; throws RtError on failure.
    virtual void applyChanges() = 0;

    // Marks the page changed (the frame's apply button comes on).
    void changed();
    const std::vector<Ptr<IDispatch>>& selected() const { return selected_; }
    QWidget* widget() const { return widget_; }
    void* findExtraInterface(const Guid& iid) override;

private:
    const InterfaceInfo& info_;
    QString title_;
    Ptr<IPropertyPageSite> site_;
    std::vector<Ptr<IDispatch>> selected_;
    QPointer<QWidget> widget_;
    bool changed_ = false;
};

} // namespace lmv::olex
