/*
 * Connects a preview panel, and the engine that works on it, to the control's dispatch members and
 * events. The constructor makes panel, engine and relay first, because the bindings and
 * connections capture references to them. Property values are stored in the engine, the panel or
 * the control itself; assigning Filename or FullSize also reports the change and then displays or
 * lays out again. Input on the panel and its inner widgets goes through the relay, except for
 * bare-surface events other than press and release, which are raised directly.
 */
#include "controls/mediora/MedioraBase.h"

#include "controls/common/appearance.h"
#include "controls/common/vbinput.h"
#include "controls/mediora/medioraids.h"
#include "controls/mediora/typelib.h"

namespace lmv::mediora {

using namespace olex;

namespace {

// Both id lists are positional: an id's place decides which role it fills, so the order must match
// the structure being initialised.
const ctl::AppearanceIds kBlockIds{id::BackColor, id::ForeColor,   id::Enabled, id::Font,
                                   id::BackStyle, id::BorderStyle, id::Refresh};
const ctl::SurfaceEventIds kSurfaceIds{ev::Click, ev::DblClick,  ev::KeyDown,   ev::KeyPress,
                                       ev::KeyUp, ev::MouseDown, ev::MouseMove, ev::MouseUp};

} // namespace

// The class declares panel_ before engine_, so panel_ is already set when the engine is given
// *panel_. Keep that declaration order.
MedioraBase::MedioraBase()
    : ControlBase(::lmv::mediora::typeLib(), CLSID_MedioraBase, kMembers), panel_(new PreviewPanel),
      engine_(std::make_unique<PreviewEngine>(*panel_)) {
    setSurface(panel_);
    panel_->setObjectName(QStringLiteral("MedioraBase"));
    relay_ = std::make_unique<InnerRelay>(*panel_,
                                          [this](DispId id, Args& args) { raiseEvent(id, args); });
    // Both binding calls dereference the panel, and between them the engine and the relay, so they
    // have to follow the creation of all three.
    bindMembers();
    relayInnerEvents();
    panel_->layOut();
}

MedioraBase::~MedioraBase() {
    delete surface(); // the inner controls go before the engine and the relays they call
}

// The setter registered last works in a fixed order: store, report, after. The action in after
// thus sees the new value, and if store throws, nothing is reported and after does not run.
void MedioraBase::bindStoreReportThen(DispId dispid, DispatchTable::GetFn get,
                                      DispatchTable::PutFn store, std::function<void()> after) {
    bindProperty(dispid, get, store);
    // The result of rowOf is dereferenced directly, so an id bound this way needs a row in
    // kMembers that carries its persisted name.
    const QString reported = QLatin1String(rowOf(kMembers, dispid)->persisted);
    members().property(dispid, std::move(get),
                       [this, store, reported, after = std::move(after)](const QVariant& v) {
                           store(v);
                           reportChanged(reported);
                           after();
                       });
}

void MedioraBase::bindMembers() {
    PreviewEngine& e = *engine_;
    PreviewPanel& p = *panel_;
    ctl::bindAppearance(*this, p, kBlockIds, ctl::ColorsEnabledStyles);
    // Font is the name label's; read from the bag it goes through Font's own set, which
    // reports the change.
    bindProperty(
        id::Font, [&p] { return QVariant(p.lblFileName->font()); },
        [this, &p](const QVariant& v) {
            // While initProperties runs, an assigned font is dropped before it reaches the label
            // or the change report.
            if (newInstance_)
                return;
            p.lblFileName->setFont(toFont(v));
            reportChanged(QStringLiteral("Font"));
        },
        [&p](const QVariant& v) { p.lblFileName->setFont(toFont(v)); });
    bindMethod(id::Refresh, [&e, &p] {
        // repaint draws a visible widget at once, where update would only queue it, so the panel
        // is redrawn before DataDisp starts.
        p.repaint();
        e.DataDisp(0);
    });
    bindStoreReportThen(
        id::Filename, [&e] { return QVariant(e.Filename); },
        [&e](const QVariant& v) { e.Filename = toText(v); }, [&e] { e.DataDisp(0); });
    bindMethod(id::Clear, [&e](Args&) {
        e.Clear();
        return QVariant();
    });
    bindProperty(
        id::TextFontSize, [&e] { return QVariant(e.TextFontSize); },
        [&e](const QVariant& v) { e.TextFontSize = toDouble(v); });
    bindMethod(id::ClipCopy, [&e](Args&) { return e.ClipCopy(); });
    bindStoreReportThen(
        id::FullSize, [&p] { return makeBoolean(p.FullSize); },
        [&p](const QVariant& v) { p.FullSize = toBoolean(v); }, [&p] { p.layOut(); });
    bindMethod(id::SaveFile,
               [&e](Args& a) { return e.SaveFile(toText(a.value(0)), toInteger(a.value(1))); });
    bindProperty(
        id::DataSize, [&e] { return makeInteger(e.DataSize); },
        [&e](const QVariant& v) { e.DataSize = toInteger(v); });
    bindMethod(id::ForceDisp, [&e](Args& a) {
        // The forced type is stored first so that DataDisp finds it. The call passes 1, where
        // Refresh and an assignment to Filename pass 0.
        e.ForcedFileType = toInteger(a.value(0));
        e.DataDisp(1);
        return QVariant();
    });
    bindProperty(
        id::TextFontName, [&e] { return QVariant(e.TextFontName); },
        [&e](const QVariant& v) { e.TextFontName = toText(v); });
    bindProperty(
        id::RtfScroll, [&e] { return makeBoolean(e.RtfScroll); },
        [&e](const QVariant& v) {
            // RtfIndex is derived from the flag and must change with it: True stores index 1,
            // False stores index 0.
            e.RtfScroll = toBoolean(v);
            e.RtfIndex = e.RtfScroll ? 1 : 0;
        });
    bindProperty(
        id::CacheFileName, [&e] { return QVariant(e.CacheFileName); },
        [&e](const QVariant& v) { e.CacheFileName = toText(v); });
    bindProperty(
        id::CacheMode, [&e] { return makeBoolean(e.CacheMode); },
        [&e](const QVariant& v) { e.CacheMode = toBoolean(v); });
    bindProperty(
        id::ExtentionType, [&e] { return makeInteger(e.ExtentionType); },
        [&e](const QVariant& v) { e.ExtentionType = toInteger(v); });
    bindMethod(id::OLEDrag, [] {});
    bindProperty(
        id::OLEDragMode, [this] { return makeInteger(oleDragMode_); },
        [this](const QVariant& v) { oleDragMode_ = toInteger(v); });
    bindProperty(
        id::OLEDropMode, [this] { return makeInteger(oleDropMode_); },
        [this](const QVariant& v) { oleDropMode_ = toInteger(v); });
    // The object is held through a QPointer, so the control does not own it. Once that object is
    // destroyed, the getter returns an empty variant instead of a dangling pointer.
    bindProperty(
        id::OLEObjects,
        [this] { return oleObjects_ ? QVariant::fromValue<QObject*>(oleObjects_) : QVariant(); },
        [this](const QVariant& v) { oleObjects_ = toObject(v); });
}

void MedioraBase::relayInnerEvents() {
    PreviewPanel& p = *panel_;
    InnerRelay& r = *relay_;
    // The bare surface: its press and release sink and raise the frame too.
    p.setEventRelay(kSurfaceIds, [this, &r](DispId id, Args& args) {
        if (id == ev::MouseDown)
            r.PanelMouseDown(args);
        else if (id == ev::MouseUp)
            r.PanelMouseUp(args);
        else
            raiseEvent(id, args);
    });
    // Clicks and presses on the panel itself already arrive through the event relay set above, so
    // only RelayDrop is requested here.
    r.watch(&p, RelayDrop);
    for (QWidget* icon :
         {static_cast<QWidget*>(p.imgIconOther), static_cast<QWidget*>(p.imgIconVideo),
          static_cast<QWidget*>(p.imgIconWave), static_cast<QWidget*>(p.imgIconMidi),
          static_cast<QWidget*>(p.picCur), p.picData})
        r.watch(icon, RelayClick | RelayPress | RelayDrop);
    r.watch(p.lblFileName, RelayPress | RelayDrop);
    const auto watchBox = [&r](TextBox* box) {
        // In a Qt scroll area the mouse events arrive at the viewport, not at the outer widget, so
        // the viewport is passed along with the box.
        r.watch(box, RelayClick | RelayPress, box->viewport());
    };
    watchBox(p.rtfData(1));
    p.textBoxMade = watchBox; // the other box when it is made
    // The image view reports its own mouse input in its twips.
    imaging::ImageView* lead = p.leadData;
    // The order button, shift state, x, y is the one both image view handlers below pass on to the
    // relay.
    const auto args = [](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF at) {
        return Args{makeInteger(ctl::vbButton(b)), makeInteger(ctl::vbShift(m)),
                    makeSingle(float(at.x())), makeSingle(float(at.y()))};
    };
    // With panel_ as the context object, Qt drops these connections when the panel is destroyed,
    // so the captured relay is not called through them afterwards.
    QObject::connect(lead, &imaging::ImageView::mousePressed, panel_,
                     [&r, args](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF at) {
                         Args a = args(b, m, at);
                         r.PanelMouseDown(a);
                     });
    QObject::connect(lead, &imaging::ImageView::mouseReleased, panel_,
                     [&r, args](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF at) {
                         Args a = args(b, m, at);
                         r.PanelMouseUp(a);
                     });
    QObject::connect(lead, &imaging::ImageView::clicked, panel_, [&r] { r.PanelClick(); });
}

void MedioraBase::initProperties() {
    newInstance_ = true;
    // The destructor clears the flag on every way out, including an exception from the base call.
    // A flag left set would make later Font assignments disappear silently.
    struct Lower {
        bool& flag;
        ~Lower() { flag = false; }
    } lower{newInstance_};
    ControlBase::initProperties();
}

void MedioraBase::readProperties(const PropertyReader& in) {
    ControlBase::readProperties(in);
    panel_->layOut();
}

} // namespace lmv::mediora
