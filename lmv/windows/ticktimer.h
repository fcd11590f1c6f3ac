#pragma once
// A window's timer control: an interval, an enabled switch, and a tick (Timer) each interval
// while enabled; enabling it starts the count from then. A window takes its timer from
// outside, so that tests tick it themselves instead of waiting.

#include <QObject>
#include <QTimer>

namespace lmv {

class TickTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual int Interval() const = 0;
    virtual void setInterval(int milliseconds) = 0;

signals:
    void Timer();
};

// The timer of the running program, on the event loop's clock.
class ClockTickTimer final : public TickTimer {
public:
    explicit ClockTickTimer(QObject* parent = nullptr);
    bool Enabled() const override { return timer_.isActive(); }
    void setEnabled(bool on) override;
    int Interval() const override { return timer_.interval(); }
    void setInterval(int milliseconds) override { timer_.setInterval(milliseconds); }

private:
    QTimer timer_;
};

} // namespace lmv
