#pragma once
// A widget whose layout is asked again at every change of its children (a status bar whose
// panels get a new text many times a second) can be held: while held, it is not laid out,
// and it is laid out once when the hold is let go.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace lmv {

class HeldLayout : public QObject {
public:
    explicit HeldLayout(QWidget* widget);
    ~HeldLayout() override;
    HeldLayout(const HeldLayout&) = delete;
    HeldLayout& operator=(const HeldLayout&) = delete;

    // Holding again is harmless; letting go lays the widget out now when a request waited,
    // also one still in the event queue.
    void hold(bool held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> widget_;
    bool held_ = false;
    bool waiting_ = false;
};

} // namespace lmv
