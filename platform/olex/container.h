#pragma once
// The host's control container: a widget in the hosting window that creates a control by
// its class, places the control's surface in itself, keeps the control's design-time
// values, answers ambient properties, holds the container's own properties of the control
// (position and size in twips, visibility, index in a control set) and hears the control's
// events through its sink.

#include "platform/olex/control.h"

#include <QWidget>
#include <functional>

namespace lmv::olex {

class ControlContainer : public QWidget {
    Q_OBJECT
public:
    // name: the control's name in its window; index: its index in a control set, or -1.
    ControlContainer(QWidget* parent, QString name, int index = -1);
    ~ControlContainer() override;

    // Creates the control (throws RtError 429 when its class is not registered, 339 when its
    // library cannot be loaded) and places its surface. Then call initNew() or load().
    void create(const Guid& clsid);
    void create(const QString& progId);

    // A new instance: the control sets its new-instance values.
    void initNew();
    // A saved instance: the control reads its design-time values (throws the control's
    // RtError when a value is refused).
    void load(const PropertyBag& bag);
    // The control's design-time values as it writes them now.
    PropertyBag save();

    // The control's dispatch interface; nullptr before create().
    IDispatch* object() const { return dispatch_.get(); }
    const CoClassInfo* classInfo() const { return classInfo_; }
    // Member calls by dispatch identifier; a failure throws its RtError.
    QVariant get(DispId id) const;
    void put(DispId id, const QVariant& value);
    void putRef(DispId id, const QVariant& value);
    QVariant call(DispId id, Args& args);
    QVariant call(DispId id);

    // Where the control's events go (one handler; a throw of RtError makes the event fail).
    using EventHandler = std::function<void(DispId id, Args& args)>;
    void setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    // Ambient properties.
    bool userMode() const { return userMode_; }
    void setUserMode(bool runMode);
    QFont ambientFont() const;
    void setAmbientFont(const QFont& font);

    // The container's own properties of the control.
    QString name() const { return name_; }
    int index() const { return index_; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    // False only when the control was hidden on purpose (not while its window is unshown).
    bool Visible() const;

    // The property names that the control reported changed since the last save() or
    // clearChanges(), in the order reported (each once).
    const QStringList& changedProperties() const { return changed_; }
    void clearChanges() { changed_.clear(); }

    // Shows the control's property pages in one page frame (modal).
    void showPropertyPages();

signals:
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Site;
    class Sink;
    friend class Site;
    friend class Sink;

    void attach(Ptr<IUnknown> object);
    void detach();
    QVariant ambient(DispId id) const;
    QVariant extender(const QString& name) const;
    void noteChange(const QString& name);

    QString name_;
    int index_;
    bool userMode_ = true;
    std::optional<QFont> ambientFont_;
    Ptr<IControlSite> site_;
    Ptr<IDispatch> sink_;
    Ptr<IControl> control_;
    Ptr<IDispatch> dispatch_;
    Ptr<IPersistPropertyBag> persist_;
    Ptr<IConnectionPoint> events_;
    quint32 cookie_ = 0;
    const CoClassInfo* classInfo_ = nullptr;
    EventHandler handler_;
    QStringList changed_;
};

} // namespace lmv::olex
