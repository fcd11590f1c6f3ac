#pragma once
// FoldraBase: the folder tree control as its host sees it. The members of _FoldraBase, the
// events of __FoldraBase, the persisted design-time values and the property pages.

#include "controls/common/surface.h"
#include "controls/foldra/foldratree.h"
#include "platform/olex/control.h"

#include <memory>

namespace lmv::foldra {

class FoldraBase final : public olex::ControlBase {
public:
    FoldraBase();

protected:
    ~FoldraBase() override;
    // The drive shown, then the persisted properties of the member table.
    void writeProperties(olex::PropertyWriter& out) override;

private:
    void bindMembers();

    ctl::ControlSurface* surface_;
    std::unique_ptr<FoldraTree> tree_;
};

} // namespace lmv::foldra
