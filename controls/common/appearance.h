#pragma once
// The appearance-property block that every control builds in: BackColor, ForeColor, Enabled,
// Font, BackStyle, BorderStyle and Refresh, kept by the control's surface and persisted
// under their own names. A control that has its own Font and Refresh (the preview panel)
// binds only the colour, enabled and style members and declares its own pair.

#include "controls/common/surface.h"
#include "platform/olex/propertybag.h"
#include "platform/olex/typeinfo.h"

#include <functional>
#include <vector>

namespace lmv::ctl {

// The block's dispatch identifiers in one control.
struct AppearanceIds {
    olex::DispId backColor, foreColor, enabled, font, backStyle, borderStyle, refresh;
};

enum AppearanceParts : int {
    ColorsEnabledStyles = 1, // BackColor, ForeColor, Enabled, BackStyle, BorderStyle
    FontAndRefresh = 2,      // Font, Refresh
    AllAppearance = 3,
};

// The persisted defaults of the block.
constexpr quint32 kDefaultBackColor = 0x8000000F; // button face
constexpr quint32 kDefaultForeColor = 0x80000012; // button text
constexpr qint16 kDefaultBackStyle = 1;
constexpr qint16 kDefaultBorderStyle = 0;

// The seven members in their interface order (BackColor, ForeColor, Enabled, Font,
// BackStyle, BorderStyle, Refresh), with the standard help texts.
std::vector<olex::MemberInfo> appearanceMembers(const AppearanceIds& ids);

// The standard help texts of like-named members ("BackColor", ..., "OLEDrag",
// "OLEDragMode", "OLEDropMode", "LabelEdit"); empty for any other name.
QString standardHelp(const QString& member);

// Binds the block's getters and setters on the surface. Each setter sets the surface's value
// and then reports the persisted name changed.
using ReportFn = std::function<void(const QString& name)>;
void bindAppearance(olex::DispatchTable& table, ControlSurface& surface, ReportFn report,
                    const AppearanceIds& ids, int parts = AllAppearance);

// Writes the six persisted entries in order; font is the value of the control's Font and
// ambientFont its default.
void writeAppearance(olex::PropertyWriter& out, const ControlSurface& surface, const QFont& font,
                     const QFont& ambientFont);
// Reads them in the same order into the surface without change reports; "Font" goes through
// setFont (the control's Font set).
void readAppearance(const olex::PropertyReader& in, ControlSurface& surface,
                    const QFont& ambientFont, const std::function<void(const QFont&)>& setFont);

} // namespace lmv::ctl
