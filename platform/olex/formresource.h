#pragma once
// The text resource in which a hosting window keeps the design-time values of the controls
// it holds: one block per control, its class's program identifier and its name, then the
// container's own values (Index, Left, Top, Width, Height in twips, Visible) and the
// control's property bag, one "Name = value" line each.
//
//   Begin Foldra.FoldraBase Foldra
//      Left = 120&
//      QuickMode = False
//   End

#include "platform/olex/propertybag.h"

#include <optional>
#include <vector>

namespace lmv::olex {

class ControlContainer;

struct ControlResource {
    QString progId;
    QString name;
    int index = -1;       // index in a control set, -1 for a single control
    PropertyBag extender; // the container's values
    PropertyBag bag;      // the control's own values
};

// The blocks of a resource text; nothing and a message naming the line when it is malformed.
std::optional<std::vector<ControlResource>> parseFormResource(const QString& text, QString* error);
QString formResourceText(const std::vector<ControlResource>& controls);

// The block of the resource for a control name (and index); nullptr when there is none.
const ControlResource* findControl(const std::vector<ControlResource>& controls,
                                   const QString& name, int index = -1);

// Creates the control of a block in the container, places it and loads its values.
// Throws RtError as ControlContainer::create() and load() do.
void loadControl(ControlContainer& container, const ControlResource& resource);
// The block of a hosted control as it stands now.
ControlResource saveControl(ControlContainer& container);

} // namespace lmv::olex
