#pragma once
// The events that the panel's inner controls relay as the panel's own: clicks, a button
// pressed and released (the frame sinks on the press and rises on the release), and drags
// and drops, each with the coordinates of the control that saw the mouse, in twips. What a
// host's handler leaves in a drop's Effect decides whether the drop is taken.

#include "controls/mediora/previewpanel.h"
#include "platform/olex/dispatch.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace lmv::mediora {

enum Relays : int {
    RelayClick = 1, // Click
    RelayPress = 2, // MouseDown and MouseUp
    RelayDrop = 4,  // OLEDragOver and OLEDragDrop
};

class InnerRelay : public QObject {
    Q_OBJECT
public:
    using Raise = std::function<void(olex::DispId id, olex::Args& args)>;
    InnerRelay(PreviewPanel& panel, Raise raise);

    // Relays input on a control. The mouse is read on input (the control itself, or the
    // viewport of a text box), its position given in the control's own coordinates.
    void watch(QWidget* control, int relays, QWidget* input = nullptr);

    // The panel's procedures for a click and a button pressed or released.
    void PanelClick();
    void PanelMouseDown(olex::Args& args);
    void PanelMouseUp(olex::Args& args);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Watched {
        QWidget* control;
        int relays;
    };
    bool relayMouse(const Watched& w, QEvent* e);
    bool relayDrag(const Watched& w, QEvent* e);

    PreviewPanel& panel_;
    Raise raise_;
    std::unordered_map<QObject*, Watched> watched_;
    QPointer<QWidget> pressed_; // the control a left button went down on
};

} // namespace lmv::mediora
