#pragma once
// The typed proxy of a hosted preview panel (Mediora.MedioraBase): the accessors of its
// member list and its events as Qt signals. The host sets ExtentionType and the other values
// first and Filename last: assigning Filename displays the file.

#include "controls/mediora/medioraids.h"
#include "lmv/services/controlproxy.h"

namespace lmv {

class MedioraProxy : public ControlProxy {
    Q_OBJECT
public:
    explicit MedioraProxy(olex::ControlContainer* container, QObject* parent = nullptr);

    LMV_MEDIORA_MEMBERS(LMV_PROXY_METHOD, LMV_PROXY_PROPERTY)

signals:
    void OLEDragDrop(QObject*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& X,
                     float& Y);
    void OLEDragOver(QObject*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& X,
                     float& Y, qint16& State);
    void OLECompleteDrag(qint32& Effect);
    void OLEGiveFeedback(qint32& Effect, bool& DefaultCursors);
    void OLEStartDrag(QObject*& Data, qint32& AllowedEffects);
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
};

} // namespace lmv
