#include "lmv/services/foldraproxy.h"

#include "platform/olex/variant.h"

namespace lmv {

using namespace olex;
namespace id = foldra::id;
namespace ev = foldra::ev;

FoldraProxy::FoldraProxy(ControlContainer* container, QObject* parent)
    : QObject(parent), container_(container) {
    if (container_)
        container_->setEventHandler([this](DispId id, Args& args) { dispatchEvent(id, args); });
}

ControlContainer& FoldraProxy::host() const {
    if (!container_ || !container_->object())
        throw RtError(err::ObjectNotSet);
    return *container_;
}

QVariant FoldraProxy::get(DispId id) const {
    return host().get(id);
}

void FoldraProxy::put(DispId id, const QVariant& value) {
    host().put(id, value);
}

void FoldraProxy::ApInit() {
    host().call(id::ApInit);
}
qint16 FoldraProxy::ViewType() const {
    return toInteger(get(id::ViewType));
}
void FoldraProxy::setViewType(qint16 value) {
    put(id::ViewType, makeInteger(value));
}
quint32 FoldraProxy::BackColor() const {
    return toColor(get(id::BackColor));
}
void FoldraProxy::setBackColor(quint32 ole) {
    put(id::BackColor, makeColor(ole));
}
quint32 FoldraProxy::ForeColor() const {
    return toColor(get(id::ForeColor));
}
void FoldraProxy::setForeColor(quint32 ole) {
    put(id::ForeColor, makeColor(ole));
}
bool FoldraProxy::Enabled() const {
    return toBoolean(get(id::Enabled));
}
void FoldraProxy::setEnabled(bool value) {
    put(id::Enabled, makeBoolean(value));
}
QFont FoldraProxy::Font() const {
    return toFont(get(id::Font));
}
void FoldraProxy::setFont(const QFont& font) {
    host().putRef(id::Font, QVariant(font));
}
qint16 FoldraProxy::BackStyle() const {
    return toInteger(get(id::BackStyle));
}
void FoldraProxy::setBackStyle(qint16 value) {
    put(id::BackStyle, makeInteger(value));
}
qint16 FoldraProxy::BorderStyle() const {
    return toInteger(get(id::BorderStyle));
}
void FoldraProxy::setBorderStyle(qint16 value) {
    put(id::BorderStyle, makeInteger(value));
}
void FoldraProxy::Refresh() {
    host().call(id::Refresh);
}
QString FoldraProxy::CurrentDirectory() const {
    return toText(get(id::CurrentDirectory));
}
void FoldraProxy::setCurrentDirectory(const QString& path) {
    put(id::CurrentDirectory, QVariant(path));
}
qint16 FoldraProxy::ImageType() const {
    return toInteger(get(id::ImageType));
}
void FoldraProxy::setImageType(qint16 value) {
    put(id::ImageType, makeInteger(value));
}
bool FoldraProxy::QuickMode() const {
    return toBoolean(get(id::QuickMode));
}
void FoldraProxy::setQuickMode(bool value) {
    put(id::QuickMode, makeBoolean(value));
}
void FoldraProxy::OLEDrag() {
    host().call(id::OLEDrag);
}
qint32 FoldraProxy::OLEDragMode() const {
    return toLong(get(id::OLEDragMode));
}
void FoldraProxy::setOLEDragMode(qint32 value) {
    put(id::OLEDragMode, makeLong(value));
}
qint32 FoldraProxy::OLEDropMode() const {
    return toLong(get(id::OLEDropMode));
}
void FoldraProxy::setOLEDropMode(qint32 value) {
    put(id::OLEDropMode, makeLong(value));
}
quint32 FoldraProxy::ObjectBackColor() const {
    return toColor(get(id::ObjectBackColor));
}
void FoldraProxy::setObjectBackColor(quint32 ole) {
    put(id::ObjectBackColor, makeColor(ole));
}
quint32 FoldraProxy::ObjectForeColor() const {
    return toColor(get(id::ObjectForeColor));
}
void FoldraProxy::setObjectForeColor(quint32 ole) {
    put(id::ObjectForeColor, makeColor(ole));
}
qint32 FoldraProxy::LabelEdit() const {
    return toLong(get(id::LabelEdit));
}
void FoldraProxy::setLabelEdit(qint32 value) {
    put(id::LabelEdit, makeLong(value));
}
qint32 FoldraProxy::TreeLabelEdit() const {
    return toLong(get(id::TreeLabelEdit));
}
void FoldraProxy::setTreeLabelEdit(qint32 value) {
    put(id::TreeLabelEdit, makeLong(value));
}

namespace {

// The typed copies of an event's arguments, written back after the handlers ran.
struct MouseArgs {
    qint16 button, shift;
    float x, y;
    explicit MouseArgs(const Args& a)
        : button(toInteger(a.value(0))), shift(toInteger(a.value(1))), x(toSingle(a.value(2))),
          y(toSingle(a.value(3))) {}
    void store(Args& a) const {
        a = Args{makeInteger(button), makeInteger(shift), makeSingle(x), makeSingle(y)};
    }
};

} // namespace

void FoldraProxy::dispatchEvent(DispId id, Args& a) {
    switch (id) {
    case ev::ChangeDirectory:
        emit ChangeDirectory();
        break;
    case ev::Click:
        emit Click();
        break;
    case ev::DblClick:
        emit DblClick();
        break;
    case ev::BeforeLabelEdit: {
        qint16 cancel = toInteger(a.value(0));
        emit BeforeLabelEdit(cancel);
        a[0] = makeInteger(cancel);
        break;
    }
    case ev::AfterLabelEdit: {
        qint16 cancel = toInteger(a.value(0));
        QString text = toText(a.value(1));
        emit AfterLabelEdit(cancel, text);
        a[0] = makeInteger(cancel);
        a[1] = QVariant(text);
        break;
    }
    case ev::KeyDown:
    case ev::KeyUp: {
        qint16 code = toInteger(a.value(0)), shift = toInteger(a.value(1));
        if (id == ev::KeyDown)
            emit KeyDown(code, shift);
        else
            emit KeyUp(code, shift);
        a = Args{makeInteger(code), makeInteger(shift)};
        break;
    }
    case ev::KeyPress: {
        qint16 ascii = toInteger(a.value(0));
        emit KeyPress(ascii);
        a = Args{makeInteger(ascii)};
        break;
    }
    case ev::MouseDown:
    case ev::MouseMove:
    case ev::MouseUp: {
        MouseArgs m(a);
        if (id == ev::MouseDown)
            emit MouseDown(m.button, m.shift, m.x, m.y);
        else if (id == ev::MouseMove)
            emit MouseMove(m.button, m.shift, m.x, m.y);
        else
            emit MouseUp(m.button, m.shift, m.x, m.y);
        m.store(a);
        break;
    }
    case ev::OLEDragDrop:
    case ev::OLEDragOver: {
        QObject* data = toObject(a.value(0));
        qint32 effect = toLong(a.value(1));
        MouseArgs m(a.mid(2, 4));
        qint16 state = id == ev::OLEDragOver ? toInteger(a.value(6)) : 0;
        if (id == ev::OLEDragDrop)
            emit OLEDragDrop(data, effect, m.button, m.shift, m.x, m.y);
        else
            emit OLEDragOver(data, effect, m.button, m.shift, m.x, m.y, state);
        Args rest;
        m.store(rest);
        a = Args{QVariant::fromValue(data), makeLong(effect)} + rest;
        if (id == ev::OLEDragOver)
            a << makeInteger(state);
        break;
    }
    default:
        break;
    }
}

} // namespace lmv
