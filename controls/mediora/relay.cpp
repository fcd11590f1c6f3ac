/*
 * Turns mouse and drag input on the panel's inner controls into events of the panel. watch()
 * records what to relay for a widget and installs this object as its event filter, so
 * eventFilter() sees the input first and hands it to relayMouse() or relayDrag(). Both build an
 * argument list with positions in twips and pass it to raise_. pressed_ ties a press to its
 * release, and a drag is answered from the Effect that raise_ leaves in the arguments.
 */
#include "controls/mediora/relay.h"

#include "common/rterror.h"
#include "controls/common/vbinput.h"
#include "controls/mediora/medioraids.h"
#include "platform/olex/variant.h"
#include "platform/ui/twips.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace lmv::mediora {

using olex::Args;

namespace {

// The drop effects of the language: none, copy, move.
enum DropEffect : qint32 { EffectNone = 0, EffectCopy = 1, EffectMove = 2 };

// Other actions are dropped: a source that offers only a link gives 0, while copy and move
// together give 3, which actionOf() turns into a copy because it tests copy first.
qint32 effectOf(Qt::DropActions actions) {
    return (actions & Qt::CopyAction ? EffectCopy : 0) |
           (actions & Qt::MoveAction ? EffectMove : 0);
}

Qt::DropAction actionOf(qint32 effect) {
    return effect & EffectCopy ? Qt::CopyAction
                               : (effect & EffectMove ? Qt::MoveAction : Qt::IgnoreAction);
}

// Button, Shift, X, Y of a mouse event at a point of a control, in twips.
Args mouseArgs(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF at) {
    return {olex::makeInteger(ctl::vbButton(buttons)), olex::makeInteger(ctl::vbShift(modifiers)),
            olex::makeSingle(float(at.x() * ui::twipsPerPixelX())),
            olex::makeSingle(float(at.y() * ui::twipsPerPixelY()))};
}

} // namespace

InnerRelay::InnerRelay(PreviewPanel& panel, Raise raise)
    : panel_(panel), raise_(std::move(raise)) {}

void InnerRelay::watch(QWidget* control, int relays, QWidget* input) {
    QWidget* target = input ? input : control;
    // Kept under the widget that receives the events, since that is the object eventFilter() is
    // called with. Watching the same widget again replaces its record.
    watched_[target] = {control, relays};
    target->installEventFilter(this);
    if (relays & RelayDrop)
        target->setAcceptDrops(true);
}

void InnerRelay::PanelClick() {
    Args none;
    raise_(ev::Click, none);
}

void InnerRelay::PanelMouseDown(Args& args) {
    panel_.sinkFrame();
    raise_(ev::MouseDown, args);
}

void InnerRelay::PanelMouseUp(Args& args) {
    panel_.raiseFrame();
    raise_(ev::MouseUp, args);
}

bool InnerRelay::eventFilter(QObject* watched, QEvent* e) {
    const auto it = watched_.find(watched);
    if (it == watched_.end())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return relayMouse(it->second, e);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return relayDrag(it->second, e);
    default:
        return false;
    }
}

bool InnerRelay::relayMouse(const Watched& w, QEvent* e) {
    if (!(w.relays & (RelayPress | RelayClick)))
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // The event's own position is relative to the widget that received it, perhaps a viewport set
    // in from its control's edge; the global position leads to the control's coordinates.
    const QPointF at = w.control->mapFromGlobal(m->globalPosition());
    // A text box takes its own mouse input for selecting; the other controls keep theirs
    // from the panel, which relays only the input on its bare part.
    const bool consume = !qobject_cast<QTextEdit*>(w.control);
    if (m->type() == QEvent::MouseButtonPress) {
        if (m->button() == Qt::LeftButton)
            pressed_ = w.control;
        if (w.relays & RelayPress) {
            Args args = mouseArgs(m->button(), m->modifiers(), at);
            PanelMouseDown(args);
        }
    } else if (m->type() == QEvent::MouseButtonRelease) {
        if (w.relays & RelayPress) {
            Args args = mouseArgs(m->button(), m->modifiers(), at);
            PanelMouseUp(args);
        }
        // Worked out before pressed_ is cleared below. A press released outside the control gives
        // no Click. Nor does the second release of a double click, because the first release
        // emptied pressed_ and the double-click event does not set it.
        const bool click = m->button() == Qt::LeftButton && pressed_ == w.control &&
                           w.control->rect().contains(at.toPoint());
        if (m->button() == Qt::LeftButton)
            pressed_.clear();
        if (click && (w.relays & RelayClick))
            PanelClick();
    }
    return consume;
}

bool InnerRelay::relayDrag(const Watched& w, QEvent* e) {
    if (!(w.relays & RelayDrop))
        return false;
    // A leave event is not a QDropEvent and has no position or data, so it is handled before the
    // cast below, using the cursor's position. The last argument is the drag state: 0 entering, 1
    // leaving, 2 moving over.
    if (e->type() == QEvent::DragLeave) {
        Args args{QVariant::fromValue<QObject*>(nullptr), olex::makeLong(EffectNone)};
        args += mouseArgs(Qt::NoButton, Qt::NoModifier, w.control->mapFromGlobal(QCursor::pos()));
        args << olex::makeInteger(1);
        raise_(ev::OLEDragOver, args);
        return true;
    }
    auto* d = static_cast<QDropEvent*>(e);
    const bool drop = e->type() == QEvent::Drop;
    Args args{QVariant::fromValue<QObject*>(const_cast<QMimeData*>(d->mimeData())),
              olex::makeLong(effectOf(d->possibleActions()))};
    args += mouseArgs(d->buttons(), d->modifiers(), d->position());
    if (!drop)
        args << olex::makeInteger(e->type() == QEvent::DragEnter ? 0 : 2);
    raise_(drop ? ev::OLEDragDrop : ev::OLEDragOver, args);
    qint32 effect = EffectNone;
    try {
        // If what the handler left in argument 1 cannot be read as a Long, effect stays EffectNone
        // and the drag is refused.
        effect = olex::toLong(args.value(1));
    } catch (const RtError&) {
    }
    d->setDropAction(actionOf(effect));
    d->setAccepted(effect != EffectNone);
    return true;
}

} // namespace lmv::mediora
