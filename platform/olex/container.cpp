/*
 * Hosts one control inside a widget and carries calls both ways between them. attach() collects
 * the control's interfaces, hands it a Site through which it asks for ambient and extender values
 * and reports changes, and connects a Sink that forwards its events to the handler. detach() takes
 * this apart again and runs before a new attach and on destruction. After create(), initNew() or
 * load() has to give the control its values before members are used. Qt keeps the geometry in
 * pixels, while the container's own properties convert to and from twips.
 */
#include "platform/olex/container.h"

#include "platform/olex/pageframe.h"
#include "platform/olex/server.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QResizeEvent>

namespace lmv::olex {

// The container's site object: what the control asks of its container.
class ControlContainer::Site final : public Object<IControlSite> {
public:
    explicit Site(ControlContainer* c) : container_(c) {}
    QVariant ambient(DispId id) override {
        return container_ ? container_->ambient(id) : QVariant();
    }
    void onPropertyChanged(const QString& name) override {
        if (container_)
            container_->noteChange(name);
    }
    QVariant extender(const QString& name) override {
        return container_ ? container_->extender(name) : QVariant();
    }

private:
    // The site is reference counted and may outlive the container; the pointer then turns null and
    // the answers become empty values.
    QPointer<ControlContainer> container_;
};

// The sink of the control's events.
class ControlContainer::Sink final : public Object<IDispatch> {
public:
    Sink(ControlContainer* c, const InterfaceInfo& source) : container_(c), source_(source) {}
    const InterfaceInfo* typeInfo() override { return &source_; }
    DispId idOfName(const QString& name) override {
        const MemberInfo* m = source_.member(name);
        return m ? m->id : dispid::Unknown;
    }
    // Without a container or handler the event counts as delivered. Exceptions are turned into a
    // result here, so that none passes through the control that raised the event.
    HResult invoke(DispId id, int, Args& args, QVariant*, ExcepInfo* excep) override {
        if (!container_ || !container_->handler_)
            return hr::Ok;
        try {
            const EventHandler handler = container_->handler_; // it may be replaced meanwhile
            handler(id, args);
            return hr::Ok;
        } catch (const RtError& e) {
            return excepFrom(e, excep);
        } catch (...) {
            return excepFrom(RtError(err::AutomationError), excep);
        }
    }

private:
    QPointer<ControlContainer> container_;
    // A reference into the type library's data, which must outlive the sink.
    const InterfaceInfo& source_;
};

ControlContainer::ControlContainer(QWidget* parent, QString name, int index)
    : QWidget(parent), name_(std::move(name)), index_(index) {}

ControlContainer::~ControlContainer() {
    detach();
}

void ControlContainer::create(const Guid& clsid) {
    attach(createObject(clsid));
}

void ControlContainer::create(const QString& progId) {
    attach(createObject(progId));
}

void ControlContainer::attach(Ptr<IUnknown> object) {
    // The previous control is closed before the new one is checked, so a refused object leaves the
    // container empty. When createObject() throws, this is not reached and the previous control
    // stays.
    detach();
    auto control = query<IControl>(object);
    auto dispatch = query<IDispatch>(object);
    auto persist = query<IPersistPropertyBag>(object);
    auto info = query<IProvideClassInfo>(object);
    // Everything required is checked before the first member is assigned, so the throw leaves no
    // half-attached control.
    if (!control || !dispatch || !persist || !info || !info->classInfo())
        throw RtError(err::CannotCreate);
    control_ = control;
    dispatch_ = dispatch;
    persist_ = persist;
    classInfo_ = info->classInfo();
    site_ = makeObject<Site>(this);
    // The site comes before the events and the surface, so the control can already ask for ambient
    // values when those are set up.
    control_->setSite(site_.get());
    // Events are optional: a class without a source interface, or without a matching connection
    // point, is hosted without a sink.
    if (const InterfaceInfo* source = info->typeLib()->interface(classInfo_->sourceInterface)) {
        auto container = query<IConnectionPointContainer>(object);
        IConnectionPoint* cp = nullptr;
        if (container && succeeded(container->findConnectionPoint(source->iid, &cp)) && cp) {
            // findConnectionPoint() hands over a counted reference; adopt takes it without
            // counting again, otherwise the connection point would leak.
            events_ = Ptr<IConnectionPoint>::adopt(cp);
            sink_ = makeObject<Sink>(this, *source);
            // Dropping events_ after a refused connection keeps detach() from calling unadvise
            // with a cookie that was not given.
            if (failed(events_->advise(sink_.get(), &cookie_)))
                events_.reset();
        }
    }
    if (QWidget* s = control_->surface()) {
        s->setParent(this);
        s->setGeometry(rect());
        s->show();
    }
    // Only a container with an empty size takes the class's extent; a size given earlier stays.
    if (size().isEmpty() && classInfo_->extent.isValid())
        resize(ui::twipsToPixelsX(classInfo_->extent.width()),
               ui::twipsToPixelsY(classInfo_->extent.height()));
}

void ControlContainer::detach() {
    // Disconnected before close(), so that nothing raised while closing reaches the handler.
    if (events_)
        events_->unadvise(cookie_);
    events_.reset();
    sink_.reset();
    // Others may still hold references to the control, so releasing ours would not be enough to
    // end it; close() does so explicitly.
    if (control_)
        control_->close();
    control_.reset();
    dispatch_.reset();
    persist_.reset();
    site_.reset();
    classInfo_ = nullptr;
}

void ControlContainer::initNew() {
    if (!persist_)
        throw RtError(err::ObjectNotSet);
    ExcepInfo excep;
    const HResult h = persist_->initNew(&excep);
    if (failed(h))
        throw errorOf(h, excep);
}

void ControlContainer::load(const PropertyBag& bag) {
    if (!persist_)
        throw RtError(err::ObjectNotSet);
    // The bag interface needs a bag it may modify, so the caller's const bag is copied.
    PropertyBag copy = bag;
    ExcepInfo excep;
    const HResult h = persist_->load(bagInterface(copy).get(), &excep);
    if (failed(h))
        throw errorOf(h, excep);
}

PropertyBag ControlContainer::save() {
    if (!persist_)
        throw RtError(err::ObjectNotSet);
    PropertyBag bag;
    ExcepInfo excep;
    const HResult h = persist_->save(bagInterface(bag).get(), &excep);
    if (failed(h))
        throw errorOf(h, excep);
    // Cleared only after a successful save; a failed one keeps the list of pending changes.
    changed_.clear();
    return bag;
}

QVariant ControlContainer::get(DispId id) const {
    return getProperty(dispatch_.get(), id);
}
void ControlContainer::put(DispId id, const QVariant& value) {
    putProperty(dispatch_.get(), id, value);
}
void ControlContainer::putRef(DispId id, const QVariant& value) {
    putRefProperty(dispatch_.get(), id, value);
}
QVariant ControlContainer::call(DispId id, Args& args) {
    return callMethod(dispatch_.get(), id, args);
}
QVariant ControlContainer::call(DispId id) {
    return callMethod(dispatch_.get(), id);
}

void ControlContainer::setUserMode(bool runMode) {
    // Stored before the notice, because the control may ask for the ambient value from within
    // ambientChanged().
    userMode_ = runMode;
    if (control_)
        control_->ambientChanged(dispid::AmbientUserMode);
}

QFont ControlContainer::ambientFont() const {
    // A font set explicitly wins, then the parent's font, then the application's.
    if (ambientFont_)
        return *ambientFont_;
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void ControlContainer::setAmbientFont(const QFont& font) {
    ambientFont_ = font;
    if (control_)
        control_->ambientChanged(dispid::AmbientFont);
}

// An identifier not handled here gives an empty value, which leaves the control to its own
// default.
QVariant ControlContainer::ambient(DispId id) const {
    switch (id) {
    case dispid::AmbientUserMode:
        return QVariant(userMode_);
    case dispid::AmbientFont:
        return QVariant(ambientFont());
    case dispid::AmbientDisplayName:
        return QVariant(name_);
    case dispid::AmbientBackColor:
        return makeColor(oleColorOf(palette().color(QPalette::Window)));
    case dispid::AmbientForeColor:
        return makeColor(oleColorOf(palette().color(QPalette::WindowText)));
    default:
        return QVariant();
    }
}

QVariant ControlContainer::extender(const QString& name) const {
    if (name == QLatin1String("Name"))
        return name_;
    // A negative index means the control is in no set and gives an empty value; otherwise the
    // index is narrowed to 16 bits, so it must stay within 32767.
    if (name == QLatin1String("Index"))
        return index_ < 0 ? QVariant() : makeInteger(static_cast<qint16>(index_));
    if (name == QLatin1String("Left"))
        return makeLong(Left());
    if (name == QLatin1String("Top"))
        return makeLong(Top());
    if (name == QLatin1String("Width"))
        return makeLong(Width());
    if (name == QLatin1String("Height"))
        return makeLong(Height());
    if (name == QLatin1String("Visible"))
        return QVariant(Visible());
    return QVariant();
}

void ControlContainer::noteChange(const QString& name) {
    // A name is listed once, but the signal goes out for repeated reports too.
    if (!changed_.contains(name))
        changed_ << name;
    emit propertyChanged(name);
}

int ControlContainer::Left() const {
    return ui::pixelsToTwipsX(x());
}
int ControlContainer::Top() const {
    return ui::pixelsToTwipsY(y());
}
int ControlContainer::Width() const {
    return ui::pixelsToTwipsX(width());
}
int ControlContainer::Height() const {
    return ui::pixelsToTwipsY(height());
}

void ControlContainer::Move(int left, int top, int w, int h) {
    // Negative sizes become 0, while negative positions pass through.
    setGeometry(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top),
                std::max(0, ui::twipsToPixelsX(w)), std::max(0, ui::twipsToPixelsY(h)));
}
void ControlContainer::setLeft(int twips) {
    move(ui::twipsToPixelsX(twips), y());
}
void ControlContainer::setTop(int twips) {
    move(x(), ui::twipsToPixelsY(twips));
}
void ControlContainer::setWidth(int twips) {
    resize(std::max(0, ui::twipsToPixelsX(twips)), height());
}
void ControlContainer::setHeight(int twips) {
    resize(width(), std::max(0, ui::twipsToPixelsY(twips)));
}

bool ControlContainer::Visible() const {
    // Qt marks a widget hidden from its creation, so that flag alone proves nothing. Never shown:
    // hidden set, explicit clear, result true. After hide(): both set, result false.
    return !(testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden));
}

void ControlContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizing can happen before a control is attached or for one without a surface; both are
    // skipped.
    if (QWidget* s = control_ ? control_->surface() : nullptr)
        s->setGeometry(rect());
}

void ControlContainer::showPropertyPages() {
    if (!dispatch_)
        return;
    PropertyPageFrame frame(this, {dispatch_});
    frame.exec();
}

} // namespace lmv::olex
