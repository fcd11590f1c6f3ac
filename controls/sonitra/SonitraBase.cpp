/*
 * Joins a SonitraPlayer and its surface to the host as one control. The constructor points the
 * player's callbacks and the surface's input events back at this object, then bindMembers() maps
 * the host's methods and properties onto the player's fields and calls. Setting Filename from the
 * host is what loads a medium. Ending goes through close(), or through the destructor if close()
 * never ran, and ended_ makes sure that these two call the player's End() only once.
 */
#include "controls/sonitra/SonitraBase.h"

#include "controls/common/appearance.h"
#include "controls/sonitra/sonitraids.h"
#include "controls/sonitra/sonitratypelib.h"
#include "platform/ui/twips.h"

namespace lmv::sonitra {

using namespace olex;

namespace {

// The ids are given by position, so their order here decides which member or event each one
// serves.
const ctl::AppearanceIds kBlockIds{id::BackColor, id::ForeColor,   id::Enabled, id::Font,
                                   id::BackStyle, id::BorderStyle, id::Refresh};
const ctl::SurfaceEventIds kSurfaceIds{ev::Click, ev::DblClick,  ev::KeyDown,   ev::KeyPress,
                                       ev::KeyUp, ev::MouseDown, ev::MouseMove, ev::MouseUp};

} // namespace

SonitraBase::SonitraBase()
    : ControlBase(::lmv::sonitra::typeLib(), CLSID_SonitraBase, kMembers),
      surface_(new ctl::ControlSurface), player_(std::make_unique<SonitraPlayer>(surface_)) {
    setSurface(surface_);
    surface_->setObjectName(QStringLiteral("SonitraBase"));
    // At 96 dpi, where a pixel is 15 twips, this is 413 by 147 pixels.
    surface_->resize(ui::twipsToPixelsX(6195), ui::twipsToPixelsY(2205));
    const auto raise = [this](DispId id, Args& args) { raiseEvent(id, args); };
    surface_->setEventRelay(kSurfaceIds, raise);
    player_->raise = raise;
    player_->hold = [this] { return Ptr<IUnknown>(static_cast<IDispatch*>(this)); };
    // Height comes before width, in the parameters and in the calls. The values go through the
    // control's own properties rather than straight into the player's fields.
    player_->letNeedSize = [this](qint32 height, qint32 width) {
        putProperty(this, id::NeedHeight, makeLong(height));
        putProperty(this, id::NeedWidth, makeLong(width));
    };
    bindMembers();
}

SonitraBase::~SonitraBase() {
    if (!ended_)
        player_->End();
    delete surface(); // the inner controls go before the engine that they call
}

void SonitraBase::close() {
    if (!ended_) {
        // Set before End() runs, so that a close() reached again from inside it does not end the
        // player twice.
        ended_ = true;
        player_->End();
    }
    // A handler of an inner control may be running under a message box of the player (the
    // host ends the player from a timer meanwhile): the surface goes once the event loop is
    // back, so that no widget is destroyed while its own code runs.
    if (QWidget* s = surface()) {
        // With the surface unset, a second close() skips this block and the destructor has nothing
        // left to delete. Taking it from its parent below keeps it from being destroyed along with
        // the host's window before the event loop gets to it.
        setSurface(nullptr);
        s->hide();
        s->setParent(nullptr);
        s->deleteLater();
    }
    ControlBase::close();
}

void SonitraBase::refuseAtDesignTime() const {
    if (!userMode())
        throw RtError(err::SetNotAllowed);
}

void SonitraBase::bindMembers() {
    // The functions bound below keep this reference, so player_ must not be replaced once the
    // members are bound.
    SonitraPlayer& p = *player_;
    ctl::bindAppearance(*this, *surface_, kBlockIds);
    bindMethod(id::Play, [&p](Args&) {
        p.MciPlay();
        return QVariant();
    });
    bindProperty(
        id::ExtentionType, [&p] { return makeInteger(p.ExtentionType); },
        [&p](const QVariant& v) { p.ExtentionType = toInteger(v); });
    // Filename: the change is reported before the medium is opened.
    const auto getFilename = [&p] { return QVariant(p.Filename); };
    // This setter only stores the name. The one registered next under the same id also checks the
    // mode, reports the change and loads the medium.
    bindProperty(id::Filename, getFilename, [&p](const QVariant& v) { p.Filename = toText(v); });
    members().property(id::Filename, getFilename, [this, &p](const QVariant& v) {
        refuseAtDesignTime();
        p.Filename = toText(v);
        reportChanged(QStringLiteral("Filename"));
        p.MediaLoad();
    });
    bindProperty(
        id::QuickPlay, [&p] { return makeBoolean(p.QuickPlay); },
        [&p](const QVariant& v) { p.QuickPlay = toBoolean(v); });
    bindMethod(id::StopClose, [&p](Args&) {
        p.MciStop();
        p.MciClose();
        return QVariant();
    });
    bindProperty(
        id::NeedHeight, [&p] { return makeLong(p.NeedHeight); },
        [&p](const QVariant& v) { p.NeedHeight = toLong(v); },
        [this, &p](const QVariant& v) {
            // The check comes before the assignment, so a refused let leaves the old value in
            // place.
            refuseAtDesignTime();
            p.NeedHeight = toLong(v);
        });
    bindProperty(
        id::NeedWidth, [&p] { return makeLong(p.NeedWidth); },
        [&p](const QVariant& v) { p.NeedWidth = toLong(v); },
        [this, &p](const QVariant& v) {
            refuseAtDesignTime();
            p.NeedWidth = toLong(v);
        });
}

} // namespace lmv::sonitra
