#pragma once
// What the full-size view's tests share: a file list of their own in place of the main
// window's, a slide-show timer that ticks when told, a view over both in a fixture folder,
// and a message-box service that runs a test's code while its box is open (as the event
// loop of a real box would run a timer or another window's handler).

#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldisphost.h"
#include "platform/ui/msgbox.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace lmv::test {

// The main window's list as a list of texts; the file-type table is the program's.
class ListHost : public FullDispHost {
public:
    QStringList entries;
    int singleViewStops = 0; // one per display

    int ListCount() const override { return int(entries.size()); }
    QString ListItemText(int position) const override { return entries.at(position - 1); }
    FileTypeCode FileTypeOf(const QString& path) const override;
    void SingleViewStop() override { ++singleViewStops; }
};

// A slide-show timer that ticks only when the test fires it.
class ManualTimer : public TickTimer {
public:
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool on) override { enabled_ = on; }
    int Interval() const override { return interval_; }
    void setInterval(int milliseconds) override { interval_ = milliseconds; }
    // One tick, when the timer runs.
    void fire() {
        if (enabled_)
            emit Timer();
    }

private:
    bool enabled_ = false;
    int interval_ = 0;
};

// Runs the test's code under the first box it shows, and answers every box with answer
// (0: the box's default button).
class BoxesThatRun : public ui::MessageBoxService {
public:
    explicit BoxesThatRun(std::function<void()> whileOpen, int answer = 0)
        : whileOpen_(std::move(whileOpen)), answer_(answer) {}
    int show(QWidget*, const QString& prompt, int style, const QString&) override;
    QStringList prompts;
    std::vector<int> styles;

private:
    std::function<void()> whileOpen_;
    int answer_;
};

// Sends the boxes of a scope to a service and puts the previous one back.
class BoxServiceScope {
public:
    explicit BoxServiceScope(ui::MessageBoxService& service);
    ~BoxServiceScope();

private:
    std::unique_ptr<ui::MessageBoxService> previous_;
};

class FullDispTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the list's folder (not yet in the list); its name is returned.
    QString addFile(const QString& name, const QByteArray& bytes);
    QString addPicture(const QString& name, QSize size, const char* format = "png");
    QString path(const QString& name) const { return folder + u'/' + name; }

    // The view over the list, shown, with a manual timer; then entry index displayed.
    frmFullDisp& open(int index);
    void display(int index);
    void click(const QString& key);
    // The boxes shown since the test began, and their texts.
    QStringList shownPrompts() const;

    // What the view shows: "LEAD1", "mdrFullDisp", "SntFullDisp" or several.
    QStringList visibleChildren() const;
    QSize clientSize() const { return view->size(); }
    int toolbarPixels() const;
    bool enabled(const QString& key) const;

    QString folder;
    ListHost host;
    QPointer<frmFullDisp> view;
    ManualTimer* timer = nullptr;
};

// The frame around the view's inner area (none before it is shown), in pixels.
QSize frameOf(const QWidget* window);

// Destroys what waits for the event loop's deferred deletion (an unloaded view).
void flushDeletes();

} // namespace lmv::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
QT_END_NAMESPACE
