#pragma once
// The typed proxy of a hosted folder tree (Foldra.FoldraBase): its members called by
// dispatch identifier through the control's container, its events as Qt signals. Each
// member call throws the RtError of a failure (382 for CurrentDirectory at design time).
// Event arguments are references: what a slot leaves in them goes back to the control
// (Cancel of the label edits, Effect of a drop, KeyCode). A slot that throws RtError
// makes the event fail.

#include "controls/foldra/foldraids.h"
#include "platform/olex/container.h"

#include <QFont>
#include <QObject>
#include <QPointer>

namespace lmv {

class FoldraProxy : public QObject {
    Q_OBJECT
public:
    // Takes over the container's event handler.
    explicit FoldraProxy(olex::ControlContainer* container, QObject* parent = nullptr);

    olex::ControlContainer* container() const { return container_; }

    void ApInit();
    qint16 ViewType() const;
    void setViewType(qint16 value);
    quint32 BackColor() const;
    void setBackColor(quint32 ole);
    quint32 ForeColor() const;
    void setForeColor(quint32 ole);
    bool Enabled() const;
    void setEnabled(bool value);
    QFont Font() const;
    void setFont(const QFont& font);
    qint16 BackStyle() const;
    void setBackStyle(qint16 value);
    qint16 BorderStyle() const;
    void setBorderStyle(qint16 value);
    void Refresh();
    QString CurrentDirectory() const;
    void setCurrentDirectory(const QString& path);
    qint16 ImageType() const;
    void setImageType(qint16 value);
    bool QuickMode() const;
    void setQuickMode(bool value);
    void OLEDrag();
    qint32 OLEDragMode() const;
    void setOLEDragMode(qint32 value);
    qint32 OLEDropMode() const;
    void setOLEDropMode(qint32 value);
    quint32 ObjectBackColor() const;
    void setObjectBackColor(quint32 ole);
    quint32 ObjectForeColor() const;
    void setObjectForeColor(quint32 ole);
    qint32 LabelEdit() const;
    void setLabelEdit(qint32 value);
    qint32 TreeLabelEdit() const;
    void setTreeLabelEdit(qint32 value);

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

private:
    olex::ControlContainer& host() const;
    QVariant get(olex::DispId id) const;
    void put(olex::DispId id, const QVariant& value);
    void dispatchEvent(olex::DispId id, olex::Args& args);

    QPointer<olex::ControlContainer> container_;
};

} // namespace lmv
