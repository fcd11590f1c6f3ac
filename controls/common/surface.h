#pragma once
// A control's surface: the user-control window that the host places in its own window. It
// holds the values of the appearance-property block (colours, enabled state, font, back
// and border style) and relays key and mouse input on its bare part (where no inner
// control covers it) as the control's events; a key then goes on to the host's window.

#include "platform/olex/dispatch.h"

#include <QFrame>
#include <functional>

namespace lmv::ctl {

// The events of the bare surface, by their dispatch identifiers in one control.
struct SurfaceEventIds {
    olex::DispId click, dblClick, keyDown, keyPress, keyUp, mouseDown, mouseMove, mouseUp;
};

class ControlSurface : public QFrame {
    Q_OBJECT
public:
    explicit ControlSurface(QWidget* parent = nullptr);

    // Appearance values. Colours are OLE colours; the setters throw RtError 380 for a
    // style outside its range.
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 ole);
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 ole);
    qint16 backStyle() const { return backStyle_; }
    void setBackStyle(qint16 style); // 0 transparent, 1 opaque
    qint16 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 style); // 0 none, 1 fixed single

    // Where the bare surface's events go.
    using Raise = std::function<void(olex::DispId id, olex::Args& args)>;
    void setEventRelay(const SurfaceEventIds& ids, Raise raise);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void applyColors();
    void relayMouse(olex::DispId id, QMouseEvent* e, bool buttonChanged);
    void raise(olex::DispId id, olex::Args& args);

    quint32 backColor_ = 0x8000000F;
    quint32 foreColor_ = 0x80000012;
    qint16 backStyle_ = 1;
    qint16 borderStyle_ = 0;
    bool applying_ = false;
    SurfaceEventIds ids_{};
    Raise raise_;
};

} // namespace lmv::ctl
