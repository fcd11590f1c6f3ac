#pragma once
// The typed proxy of a hosted folder tree (Foldra.FoldraBase): the accessors of its member
// list and its events as Qt signals. CurrentDirectory refuses assignment at design time
// (error 382).

#include "controls/foldra/foldraids.h"
#include "lmv/services/controlproxy.h"

namespace lmv {

class FoldraProxy : public ControlProxy {
    Q_OBJECT
public:
    explicit FoldraProxy(olex::ControlContainer* container, QObject* parent = nullptr);

    LMV_FOLDRA_MEMBERS(LMV_PROXY_METHOD, LMV_PROXY_PROPERTY)

signals:
    void AfterLabelEdit(qint16& Cancel, QString& NewString);
    void BeforeLabelEdit(qint16& Cancel);
    void OLEDragDrop(QObject*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& y);
    void OLEDragOver(QObject*& Data, qint32& Effect, qint16& Button, qint16& Shift, float& x,
                     float& y, qint16& State);
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseMove(qint16& Button, qint16& Shift, float& x, float& y);
    void MouseUp(qint16& Button, qint16& Shift, float& x, float& y);
    void ChangeDirectory();
};

} // namespace lmv
