/*
 * Assembles the folder tree control: a surface for the host's window, a FoldraTree that works on
 * it, and the bindings that answer its dispatch identifiers. Input on the bare surface and events
 * from the tree leave by the same route, raiseEvent. Where a property is bound with two setters,
 * the first takes the value from the property bag and the second takes the host's assignment,
 * which can check or apply more.
 */
#include "controls/foldra/FoldraBase.h"

#include "controls/common/appearance.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/foldratypelib.h"

namespace lmv::foldra {

using namespace olex;

namespace {

// Filled by position: all fields have the same type, so an identifier out of order would still
// compile and bind the wrong member.
const ctl::AppearanceIds kBlockIds{id::BackColor, id::ForeColor,   id::Enabled, id::Font,
                                   id::BackStyle, id::BorderStyle, id::Refresh};
const ctl::SurfaceEventIds kSurfaceIds{ev::Click, ev::DblClick,  ev::KeyDown,   ev::KeyPress,
                                       ev::KeyUp, ev::MouseDown, ev::MouseMove, ev::MouseUp};

} // namespace

// surface_ is declared before tree_ and so is initialized first; the tree's constructor needs it.
FoldraBase::FoldraBase()
    : ControlBase(::lmv::foldra::typeLib(), CLSID_FoldraBase, kMembers),
      surface_(new ctl::ControlSurface), tree_(std::make_unique<FoldraTree>(*surface_)) {
    setSurface(surface_);
    surface_->setObjectName(QStringLiteral("FoldraBase"));
    const auto raise = [this](DispId id, Args& args) { raiseEvent(id, args); };
    surface_->setEventRelay(kSurfaceIds, raise);
    tree_->raise = raise;
    tree_->letCurrentDirectory = [this](const QString& value) {
        putProperty(this, id::CurrentDirectory, value);
    };
    bindMembers();
}

FoldraBase::~FoldraBase() {
    // This body runs before the members are destroyed, so tree_ is still alive while the surface's
    // child widgets go.
    delete surface(); // the inner controls go before the engine that they call
}

void FoldraBase::bindMembers() {
    FoldraTree& t = *tree_;
    // The lambdas below keep these references, so the tree and its TreeView1 must stay the same
    // objects as long as the bindings are in use.
    FolderTreeView& view = *t.TreeView1;
    bindMethod(id::ApInit, [&t] { t.ApInit(); });
    bindProperty(
        id::ViewType, [&t] { return makeInteger(t.ViewType); },
        [&t](const QVariant& v) { t.ViewType = toInteger(v); });
    ctl::bindAppearance(*this, *surface_, kBlockIds);
    bindProperty(
        id::CurrentDirectory, [&t] { return QVariant(t.CurrentDirectory); },
        [&t](const QVariant& v) { t.CurrentDirectory = toText(v); },
        [this, &t](const QVariant& v) {
            // Outside user mode the assignment fails before the field changes; the bag's setter
            // above has no such check.
            if (!userMode())
                throw RtError(err::SetNotAllowed);
            t.CurrentDirectory = toText(v);
        });
    bindProperty(
        id::ImageType, [&t] { return makeInteger(t.ImageType); },
        [&t](const QVariant& v) { t.ImageType = toInteger(v); });
    bindProperty(
        id::QuickMode, [&t] { return makeBoolean(t.QuickMode); },
        [&t](const QVariant& v) { t.QuickMode = toBoolean(v); });
    bindMethod(id::OLEDrag, [&view] { view.startOleDrag(); });
    bindProperty(
        id::OLEDragMode, [&view] { return makeLong(view.oleDragMode()); },
        [&view](const QVariant& v) { view.setOleDragMode(toLong(v)); });
    bindProperty(
        id::OLEDropMode, [&view] { return makeLong(view.oleDropMode()); },
        [&view](const QVariant& v) { view.setOleDropMode(toLong(v)); });
    // The two colours show at once when the host assigns them, not when they are read.
    bindProperty(
        id::ObjectBackColor, [&t] { return makeColor(t.ObjectBackColor); },
        [&t](const QVariant& v) { t.ObjectBackColor = toColor(v); },
        [&t](const QVariant& v) {
            // Stored first, because applyObjectBackColor is not passed the colour.
            t.ObjectBackColor = toColor(v);
            t.applyObjectBackColor();
        });
    bindProperty(
        id::ObjectForeColor, [&t] { return makeColor(t.ObjectForeColor); },
        [&t](const QVariant& v) { t.ObjectForeColor = toColor(v); },
        [&t](const QVariant& v) {
            t.ObjectForeColor = toColor(v);
            t.applyObjectForeColor();
        });
    // LabelEdit and TreeLabelEdit are two names of the tree's one label-edit mode.
    for (const DispId labelEdit : {id::LabelEdit, id::TreeLabelEdit})
        bindProperty(
            labelEdit, [&view] { return makeLong(view.labelEdit()); },
            [&view](const QVariant& v) { view.setLabelEdit(toLong(v)); });
}

void FoldraBase::writeProperties(PropertyWriter& out) {
    // bindMembers has no binding for the drive, so its value is taken from Drive1 and written here
    // by name.
    out.write(QStringLiteral("Drive"), QVariant(tree_->Drive1->drive()), QVariant(QString()));
    ControlBase::writeProperties(out);
}

} // namespace lmv::foldra
