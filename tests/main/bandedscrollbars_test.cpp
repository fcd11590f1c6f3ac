// Scroll bars drawn in bands: the same pixels as drawn at once, in every state a scroll bar
// is drawn in, and no fill handed to the toolkit's drawing threads.
#include "platform/ui/bandedscrollbars.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using lmv::ui::BandedScrollBarStyle;

namespace {

// One state a scroll bar is drawn in.
struct BarState {
    const char* name;
    QStyle::State state;
    QStyle::SubControls active;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

const BarState kStates[] = {
    {"plain", QStyle::State_Enabled, QStyle::SC_None},
    {"hover on the handle", QStyle::State_Enabled | QStyle::State_MouseOver,
     QStyle::SC_ScrollBarSlider},
    {"hover on the down arrow", QStyle::State_Enabled | QStyle::State_MouseOver,
     QStyle::SC_ScrollBarAddLine},
    {"handle pressed", QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
    {"page up pressed", QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSubPage},
    {"up arrow pressed", QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSubLine},
    {"disabled", QStyle::State_None, QStyle::SC_None},
    {"right to left", QStyle::State_Enabled, QStyle::SC_None, Qt::RightToLeft},
};

QStyleOptionSlider barOption(const QScrollBar& bar, const BarState& s, QSize size, int maximum,
                             int value, Qt::Orientation orientation) {
    QStyleOptionSlider o;
    o.initFrom(&bar);
    o.rect = QRect(QPoint(0, 0), size);
    o.state =
        s.state | (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
    o.direction = s.direction;
    o.orientation = orientation;
    o.subControls = QStyle::SC_All;
    o.activeSubControls = s.active;
    o.minimum = 0;
    o.maximum = maximum;
    o.pageStep = 40;
    o.singleStep = 1;
    o.sliderPosition = o.sliderValue = value;
    o.upsideDown = false;
    return o;
}

// The picture of one drawing, on a background that shows how its pixels were blended.
QImage drawn(const QStyle& style, const QStyleOptionSlider& option, const QScrollBar& bar,
             qreal ratio, QColor background) {
    QImage image((QSizeF(option.rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

} // namespace

TEST(BandedScrollBars, TheSamePixelsAsDrawnAtOnce) {
    struct Case {
        const char* style;
        qreal ratio;
        QSize size;
        Qt::Orientation orientation;
    };
    const Case cases[] = {
        {"Fusion", 1, {16, 573}, Qt::Vertical},
        {"Fusion", 1, {16, 640}, Qt::Vertical}, // whole bands
        {"Fusion", 2, {16, 300}, Qt::Vertical},
        {"Fusion", 3, {16, 200}, Qt::Vertical},
        {"Fusion", 1.5, {16, 300}, Qt::Vertical}, // half rows: drawn at once
        {"Fusion", 1, {573, 16}, Qt::Horizontal},
        {"Windows", 1, {16, 573}, Qt::Vertical},
        {"Windows", 2, {16, 300}, Qt::Vertical},
    };
    for (const Case& c : cases) {
        // Each style around a fresh base of its own kind, as the application's style is.
        QProxyStyle plain(QStyleFactory::create(QLatin1String(c.style)));
        BandedScrollBarStyle banded(QStyleFactory::create(QLatin1String(c.style)));
        ASSERT_TRUE(plain.baseStyle() && banded.baseStyle()) << c.style;
        QScrollBar bar(c.orientation);
        constexpr int kMaximum = 500;
        for (const BarState& s : kStates)
            // The handle at every place a band edge can cut it, the ends included.
            for (int value = 0; value <= kMaximum;
                 value = value == kMaximum ? kMaximum + 1 : std::min(value + 11, kMaximum))
                for (const QColor& back : {QColor(Qt::transparent), QColor(30, 120, 200)}) {
                    const QStyleOptionSlider o =
                        barOption(bar, s, c.size, kMaximum, value, c.orientation);
                    ASSERT_EQ(drawn(banded, o, bar, c.ratio, back),
                              drawn(plain, o, bar, c.ratio, back))
                        << c.style << " at " << c.ratio << "x, " << c.size.width() << "x"
                        << c.size.height() << ", " << s.name << ", value " << value
                        << ", background alpha " << back.alpha();
                }
    }
}

TEST(BandedScrollBars, OnlyWholeRowsMakeBands) {
    const struct {
        qreal ratio;
        QTransform world;
        int rows; // 0: drawn at once
    } cases[] = {
        {1, {}, 64},
        {2, {}, 16},
        {3, {}, 0}, // not checked pixel for pixel
        {1.5, {}, 0},
        {1, QTransform::fromTranslate(5, 7), 64},
        {1, QTransform::fromTranslate(0.5, 0), 0},
        {2, QTransform::fromTranslate(0.5, 0), 16}, // a whole device pixel
        {1, QTransform::fromScale(2, 2), 0},        // a band would be drawn at another ratio
        {1, QTransform::fromScale(1, 2), 0},
        {1, QTransform().rotate(90), 0},
    };
    for (const auto& c : cases) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.ratio);
        QPainter painter(&image);
        painter.setWorldTransform(c.world);
        EXPECT_EQ(BandedScrollBarStyle::bandRows(&painter), c.rows)
            << c.ratio << "x, " << c.world.m11() << " " << c.world.m22() << " " << c.world.dx();
    }
    EXPECT_EQ(BandedScrollBarStyle::bandRows(nullptr), 0);
    QPainter idle;
    EXPECT_EQ(BandedScrollBarStyle::bandRows(&idle), 0);
}

namespace {

// How many times each of the process's pooled threads has gone to sleep (a thread handed
// work wakes, does it and sleeps again), once every one of them is asleep: a thread that
// has just handed back its part of a fill is still on its way to sleep.
std::map<QString, long> pooledThreadSleeps() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    const auto read = [&](bool* allAsleep) {
        std::map<QString, long> sleeps;
        *allAsleep = true;
        for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            QFile status(tasks.filePath(tid + QStringLiteral("/status")));
            if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly) ||
                comm.readAll().trimmed() != "Thread (pooled)")
                continue;
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("State:") && !line.contains("(sleeping)"))
                    *allAsleep = false;
                if (line.startsWith("voluntary_ctxt_switches:"))
                    sleeps[tid] = line.mid(line.indexOf(':') + 1).trimmed().toLong();
            }
        }
        return sleeps;
    };
    bool asleep = false;
    auto sleeps = read(&asleep);
    // Asleep twice in a row with the same counts; a few seconds at most.
    for (int i = 0; i < 5000; ++i) {
        QThread::msleep(1);
        bool stillAsleep = false;
        auto again = read(&stillAsleep);
        if (asleep && stillAsleep && again == sleeps)
            break;
        asleep = stillAsleep;
        sleeps = std::move(again);
    }
    return sleeps;
}

// The pooled threads that went to sleep more often while draw ran.
std::set<QString> wokenBy(const std::function<void()>& draw) {
    const auto before = pooledThreadSleeps();
    draw();
    std::set<QString> woken;
    for (const auto& [tid, count] : pooledThreadSleeps())
        if (count > (before.count(tid) ? before.at(tid) : 0))
            woken.insert(tid);
    return woken;
}

} // namespace

TEST(BandedScrollBars, NoFillIsHandedToTheDrawingThreads) {
    QProxyStyle plain(QStyleFactory::create(QStringLiteral("Fusion")));
    BandedScrollBarStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollBar bar(Qt::Vertical);
    for (const qreal ratio : {1.0, 2.0}) {
        const QStyleOptionSlider o =
            barOption(bar, kStates[0], {16, 573}, 5000, 2500, Qt::Vertical);
        const auto drawWith = [&](const QStyle& style) {
            return [&] {
                for (int i = 0; i < 5; ++i)
                    drawn(style, o, bar, ratio, Qt::white);
            };
        };
        // The toolkit's drawing threads: those a tall bar drawn at once wakes, twice over.
        std::set<QString> drawing = wokenBy(drawWith(plain));
        const std::set<QString> bandedWoke = wokenBy(drawWith(banded));
        const std::set<QString> again = wokenBy(drawWith(plain));
        std::erase_if(drawing, [&](const QString& tid) { return !again.count(tid); });
        ASSERT_FALSE(drawing.empty())
            << "a tall bar drawn at once woke no drawing thread, so this check proves nothing";
        for (const QString& tid : bandedWoke)
            EXPECT_FALSE(drawing.count(tid))
                << "drawing thread " << tid.toStdString() << " was woken at " << ratio << "x";
    }
}
