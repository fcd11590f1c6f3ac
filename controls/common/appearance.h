#pragma once
// The appearance-property block that every control builds in: BackColor, ForeColor, Enabled,
// Font, BackStyle, BorderStyle and Refresh, kept by the control's surface (its rows are in
// appearanceids.h). A control that has its own Font and Refresh (the preview panel)
// binds only the colour, enabled and style members and declares its own pair.

#include "controls/common/surface.h"
#include "platform/olex/control.h"
#include "platform/olex/membertable.h"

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

// The standard help texts of like-named members ("BackColor", ..., "OLEDrag",
// "OLEDragMode", "OLEDropMode", "LabelEdit"); empty for any other name.
QString standardHelp(const QString& member);

// The type library's description of a member table, with the standard help texts.
std::vector<olex::MemberInfo> membersOf(olex::MemberRows rows);

// Binds the block's getters and setters on the surface.
void bindAppearance(olex::ControlBase& control, ControlSurface& surface, const AppearanceIds& ids,
                    int parts = AllAppearance);

} // namespace lmv::ctl
