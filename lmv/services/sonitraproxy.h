#pragma once
// The typed proxy of a hosted player (Sonitra.SonitraBase): the accessors of its member
// list and its events as Qt signals. Filename, NeedHeight and NeedWidth refuse assignment
// at design time (error 382).

#include "controls/sonitra/sonitraids.h"
#include "lmv/services/controlproxy.h"

namespace lmv {

class SonitraProxy : public ControlProxy {
    Q_OBJECT
public:
    explicit SonitraProxy(olex::ControlContainer* container, QObject* parent = nullptr);

    LMV_SONITRA_MEMBERS(LMV_PROXY_METHOD, LMV_PROXY_PROPERTY)

signals:
    void Done();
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
