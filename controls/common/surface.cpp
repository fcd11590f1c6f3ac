/*
 * Stores a control's appearance values, shows them through the Qt palette and frame, and turns key
 * and mouse input into the control's events. The input handlers build an argument list and pass it
 * with an identifier to raise, which forwards it to the function given to setEventRelay; until one
 * is set, events are dropped. The colour setters store first and then call applyColors, which
 * reads the stored values.
 */
#include "controls/common/surface.h"

#include "common/rterror.h"
#include "controls/common/vbinput.h"
#include "platform/olex/variant.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lmv::ctl {

using olex::Args;

ControlSurface::ControlSurface(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    applyColors();
}

void ControlSurface::setBackColor(quint32 ole) {
    backColor_ = ole;
    applyColors();
}

void ControlSurface::setForeColor(quint32 ole) {
    foreColor_ = ole;
    applyColors();
}

void ControlSurface::setBackStyle(qint16 style) {
    if (style < 0 || style > 1)
        throw RtError(err::InvalidProperty);
    backStyle_ = style;
    setAutoFillBackground(style == 1);
    update();
}

void ControlSurface::setBorderStyle(qint16 style) {
    if (style < 0 || style > 1)
        throw RtError(err::InvalidProperty);
    borderStyle_ = style;
    setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

void ControlSurface::applyColors() {
    // The window's own palette answers system colours, so that they follow the desktop.
    applying_ = true;
    // The surface's own palette would not do as the base: its Window and WindowText roles were
    // overwritten by the previous call.
    const QPalette base = parentWidget() ? parentWidget()->palette() : QPalette();
    QPalette p = palette();
    p.setColor(QPalette::Window, olex::oleColor(backColor_, base));
    p.setColor(QPalette::WindowText, olex::oleColor(foreColor_, base));
    setPalette(p);
    applying_ = false;
}

void ControlSurface::changeEvent(QEvent* e) {
    QFrame::changeEvent(e);
    // A surface made without a parent first resolves system colours from the default palette;
    // getting a parent resolves them again.
    if (e->type() == QEvent::ParentChange && !applying_)
        applyColors();
}

void ControlSurface::setEventRelay(const SurfaceEventIds& ids, Raise raise) {
    ids_ = ids;
    raise_ = std::move(raise);
}

void ControlSurface::raise(olex::DispId id, Args& args) {
    if (raise_)
        raise_(id, args);
}

void ControlSurface::relayMouse(olex::DispId id, QMouseEvent* e, bool buttonChanged) {
    Args args = vbMouseArgs(e, buttonChanged);
    raise(id, args);
}

void ControlSurface::mousePressEvent(QMouseEvent* e) {
    relayMouse(ids_.mouseDown, e, true);
}

void ControlSurface::mouseReleaseEvent(QMouseEvent* e) {
    relayMouse(ids_.mouseUp, e, true);
    // Qt sends the release to the widget that took the press, even with the pointer outside it, so
    // the rectangle decides whether this was a click. mouseUp has already been raised by then.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        Args none;
        raise(ids_.click, none);
    }
}

void ControlSurface::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        Args none;
        raise(ids_.dblClick, none);
    }
}

void ControlSurface::mouseMoveEvent(QMouseEvent* e) {
    relayMouse(ids_.mouseMove, e, false);
}

void ControlSurface::keyPressEvent(QKeyEvent* e) {
    Args down = vbKeyArgs(e);
    raise(ids_.keyDown, down);
    const QString text = e->text();
    // Keys without text, such as the arrows, and Delete (0x7F) raise keyDown alone; "a" raises
    // keyDown, then keyPress with 97.
    if (!text.isEmpty() && text.at(0).unicode() != 0x7F) {
        Args press{olex::makeInteger(static_cast<qint16>(text.at(0).unicode()))};
        raise(ids_.keyPress, press);
    }
    // The surface itself uses no key: after its events the key goes on to the window that
    // hosts the control (Esc to its Cancel, Enter to its default button), as keys the
    // platform's own tree view does not use do.
    e->ignore();
}

void ControlSurface::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats keyDown, but its auto-repeat releases are left out, so keyUp comes once.
    if (!e->isAutoRepeat()) {
        Args up = vbKeyArgs(e);
        raise(ids_.keyUp, up);
    }
    e->ignore();
}

} // namespace lmv::ctl
