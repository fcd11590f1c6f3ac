#include "controls/foldra/FoldraBase.h"

#include "controls/common/appearance.h"
#include "controls/foldra/foldraids.h"
#include "controls/foldra/foldratypelib.h"

namespace lmv::foldra {

using namespace olex;

namespace {

const ctl::AppearanceIds kBlockIds{id::BackColor, id::ForeColor,   id::Enabled, id::Font,
                                   id::BackStyle, id::BorderStyle, id::Refresh};
const ctl::SurfaceEventIds kSurfaceIds{ev::Click, ev::DblClick,  ev::KeyDown,   ev::KeyPress,
                                       ev::KeyUp, ev::MouseDown, ev::MouseMove, ev::MouseUp};

} // namespace

FoldraBase::FoldraBase()
    : ControlBase(::lmv::foldra::typeLib(), CLSID_FoldraBase), surface_(new ctl::ControlSurface),
      tree_(std::make_unique<FoldraTree>(*surface_)) {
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
    delete surface(); // the inner controls go before the engine that they call
}

template <class Set>
void FoldraBase::let(DispId dispid, const char* name, std::function<QVariant()> get, Set set) {
    const QString persisted = QLatin1String(name);
    members().property(dispid, std::move(get), [this, persisted, set](const QVariant& v) {
        set(v);
        reportChanged(persisted);
    });
}

void FoldraBase::bindMembers() {
    FoldraTree& t = *tree_;
    members().method(id::ApInit, [&t](Args&) {
        t.ApInit();
        return QVariant();
    });
    let(
        id::ViewType, "ViewType", [&t] { return makeInteger(t.ViewType); },
        [&t](const QVariant& v) { t.ViewType = toInteger(v); });
    ctl::bindAppearance(
        members(), *surface_, [this](const QString& n) { reportChanged(n); }, kBlockIds);
    let(
        id::CurrentDirectory, "CurrentDirectory", [&t] { return QVariant(t.CurrentDirectory); },
        [this, &t](const QVariant& v) {
            if (!userMode())
                throw RtError(err::SetNotAllowed);
            t.CurrentDirectory = toText(v);
        });
    let(
        id::ImageType, "ImageType", [&t] { return makeInteger(t.ImageType); },
        [&t](const QVariant& v) { t.ImageType = toInteger(v); });
    let(
        id::QuickMode, "QuickMode", [&t] { return makeBoolean(t.QuickMode); },
        [&t](const QVariant& v) { t.QuickMode = toBoolean(v); });
    members().method(id::OLEDrag, [&t](Args&) {
        t.TreeView1->startOleDrag();
        return QVariant();
    });
    let(
        id::OLEDragMode, "OLEDragMode", [&t] { return makeLong(t.TreeView1->oleDragMode()); },
        [&t](const QVariant& v) { t.TreeView1->setOleDragMode(toLong(v)); });
    let(
        id::OLEDropMode, "OLEDropMode", [&t] { return makeLong(t.TreeView1->oleDropMode()); },
        [&t](const QVariant& v) { t.TreeView1->setOleDropMode(toLong(v)); });
    let(
        id::ObjectBackColor, "ObjectBackColor", [&t] { return makeColor(t.ObjectBackColor); },
        [&t](const QVariant& v) {
            t.ObjectBackColor = toColor(v);
            t.applyObjectBackColor();
        });
    let(
        id::ObjectForeColor, "ObjectForeColor", [&t] { return makeColor(t.ObjectForeColor); },
        [&t](const QVariant& v) {
            t.ObjectForeColor = toColor(v);
            t.applyObjectForeColor();
        });
    let(
        id::LabelEdit, "LabelEdit", [&t] { return makeLong(t.TreeView1->labelEdit()); },
        [&t](const QVariant& v) { t.TreeView1->setLabelEdit(toLong(v)); });
    let(
        id::TreeLabelEdit, "TreeLabelEdit", [&t] { return makeLong(t.TreeView1->labelEdit()); },
        [&t](const QVariant& v) { t.TreeView1->setLabelEdit(toLong(v)); });
}

void FoldraBase::initProperties() {
    putRefProperty(this, id::Font, QVariant(ambientFont()));
    FoldraTree& t = *tree_;
    t.ViewType = DriveSelect;
    t.CurrentDirectory.clear();
    t.ImageType = Normal;
    t.QuickMode = true;
    t.ObjectBackColor = 0xFFFFFF;
    t.ObjectForeColor = 0;
}

void FoldraBase::readProperties(const PropertyReader& in) {
    FoldraTree& t = *tree_;
    ctl::readAppearance(in, *surface_, ambientFont(),
                        [this](const QFont& f) { putRefProperty(this, id::Font, QVariant(f)); });
    t.CurrentDirectory =
        toText(in.read(QStringLiteral("CurrentDirectory"), VarType::String, QString()));
    t.ImageType =
        toInteger(in.read(QStringLiteral("ImageType"), VarType::Integer, makeInteger(Normal)));
    t.ViewType =
        toInteger(in.read(QStringLiteral("ViewType"), VarType::Integer, makeInteger(DriveSelect)));
    t.QuickMode =
        toBoolean(in.read(QStringLiteral("QuickMode"), VarType::Boolean, makeBoolean(true)));
    t.TreeView1->setOleDragMode(
        toLong(in.read(QStringLiteral("OLEDragMode"), VarType::Long, makeLong(0))));
    t.TreeView1->setOleDropMode(
        toLong(in.read(QStringLiteral("OLEDropMode"), VarType::Long, makeLong(0))));
    t.ObjectBackColor =
        toColor(in.read(QStringLiteral("ObjectBackColor"), VarType::Color, makeColor(0xFFFFFF)));
    t.ObjectForeColor =
        toColor(in.read(QStringLiteral("ObjectForeColor"), VarType::Color, makeColor(0)));
    t.TreeView1->setLabelEdit(
        toLong(in.read(QStringLiteral("LabelEdit"), VarType::Long, makeLong(1))));
    t.TreeView1->setLabelEdit(
        toLong(in.read(QStringLiteral("TreeLabelEdit"), VarType::Long, makeLong(1))));
}

void FoldraBase::writeProperties(PropertyWriter& out) {
    FoldraTree& t = *tree_;
    out.write(QStringLiteral("Drive"), QVariant(t.Drive1->drive()), QVariant(QString()));
    out.write(QStringLiteral("ViewType"), makeInteger(t.ViewType), makeInteger(DriveSelect));
    ctl::writeAppearance(out, *surface_, surface_->font(), ambientFont());
    out.write(QStringLiteral("CurrentDirectory"), QVariant(t.CurrentDirectory),
              QVariant(QString()));
    out.write(QStringLiteral("ImageType"), makeInteger(t.ImageType), makeInteger(Normal));
    out.write(QStringLiteral("QuickMode"), makeBoolean(t.QuickMode), makeBoolean(true));
    out.write(QStringLiteral("OLEDragMode"), makeLong(t.TreeView1->oleDragMode()), makeLong(0));
    out.write(QStringLiteral("OLEDropMode"), makeLong(t.TreeView1->oleDropMode()), makeLong(0));
    out.write(QStringLiteral("ObjectBackColor"), makeColor(t.ObjectBackColor), makeColor(0xFFFFFF));
    out.write(QStringLiteral("ObjectForeColor"), makeColor(t.ObjectForeColor), makeColor(0));
    out.write(QStringLiteral("LabelEdit"), makeLong(t.TreeView1->labelEdit()), makeLong(1));
    out.write(QStringLiteral("TreeLabelEdit"), makeLong(t.TreeView1->labelEdit()), makeLong(1));
}

} // namespace lmv::foldra
