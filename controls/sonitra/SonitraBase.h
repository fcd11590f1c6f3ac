#pragma once
// SonitraBase: the player control as its host sees it. The members of _SonitraBase, the
// events of __SonitraBase and the persisted design-time values.

#include "controls/common/surface.h"
#include "controls/sonitra/sonitraplayer.h"
#include "platform/olex/control.h"

#include <memory>

namespace lmv::sonitra {

class SonitraBase final : public olex::ControlBase {
public:
    SonitraBase();
    // The end of the instance closes the shared device, whoever opened it.
    void close() override;

protected:
    ~SonitraBase() override;

private:
    void bindMembers();
    // A let that is refused at design time (error 382).
    void refuseAtDesignTime() const;

    ctl::ControlSurface* surface_;
    std::unique_ptr<SonitraPlayer> player_;
    bool ended_ = false;
};

} // namespace lmv::sonitra
