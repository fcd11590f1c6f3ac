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

    // The engine behind the members (for the property page and tests of this library).
    FoldraTree& tree() { return *tree_; }

protected:
    ~FoldraBase() override;
    void initProperties() override;
    void readProperties(const olex::PropertyReader& in) override;
    void writeProperties(olex::PropertyWriter& out) override;

private:
    void bindMembers();
    // A property let: store through set, then report the persisted name.
    template <class Set>
    void let(olex::DispId id, const char* name, std::function<QVariant()> get, Set set);

    ctl::ControlSurface* surface_;
    std::unique_ptr<FoldraTree> tree_;
};

} // namespace lmv::foldra
