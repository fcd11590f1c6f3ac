#pragma once
// A control and the container that hosts it: the control's surface is a widget that the
// container places in its window; the container's site answers ambient properties, hears
// property-change reports and holds the container's own properties of the control.

#include "platform/olex/dispatch.h"

class QWidget;

namespace lmv::olex {

// What the container knows of one control it hosts.
class IControlSite : public IUnknown {
public:
    static constexpr Guid kIid{0x5D0B7C11, 0x3A2E, 0x4F6B, 0x9E, 0x41, 0x6C,
                               0x2D,       0x88,   0x0A,   0x51, 0x01};
    // An ambient property (dispid::AmbientUserMode, dispid::AmbientFont, ...); an empty
    // value when the container does not know it.
    virtual QVariant ambient(DispId id) = 0;
    // The control reports that its persisted property of this name has changed.
    virtual void onPropertyChanged(const QString& name) = 0;
    // The container's own properties of the control ("Name", "Left", "Top", "Width",
    // "Height" in twips, "Visible", "Index"); an empty value for any other name.
    virtual QVariant extender(const QString& name) = 0;

protected:
    ~IControlSite() = default;
};

// The control side of hosting.
class IControl : public IUnknown {
public:
    static constexpr Guid kIid{0x5D0B7C12, 0x3A2E, 0x4F6B, 0x9E, 0x41, 0x6C,
                               0x2D,       0x88,   0x0A,   0x51, 0x02};
    // Gives the control its site (before it is initialised or loaded); nullptr detaches.
    virtual HResult setSite(IControlSite* site) = 0;
    // The control's surface; the container makes it a child of its own widget.
    virtual QWidget* surface() = 0;
    // The container tells the control that an ambient property changed.
    virtual void ambientChanged(DispId id) = 0;
    // The control's end: its surface is destroyed and its site released.
    virtual void close() = 0;

protected:
    ~IControl() = default;
};

} // namespace lmv::olex
