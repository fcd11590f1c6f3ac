// The program's entry as main() runs it: the work begun ahead of the application object
// touches nothing of the toolkit, so the application object made after it is on the
// toolkit's main thread, and its windows are painted.
//
// The toolkit takes the first thread that touches it as its main thread, once per process,
// and forgets that choice when that thread ends. So each case starts the program in a process
// of its own (a child forked before anything of the toolkit has run: this test program has an
// entry of its own that touches nothing of it), and, for the case that decides, holds the
// threads of the work ahead once their work is done, until the application object has been
// made: the order a busy machine gives now and then, made certain.
#include "lmv/main/startahead.h"
#include "lmv/widgets/splashlogodata.h"
#include "lmv/widgets/splashpicture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <condition_variable>
#include <cstdlib>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <pthread.h>

namespace {

// Threads begun while `holding` is set run their work, count it done, and then wait for the
// release before they end.
struct ThreadHold {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    int begun = 0;
    int done = 0;
};

ThreadHold& threadHold() {
    static ThreadHold hold;
    return hold;
}

struct HeldStart {
    void* (*routine)(void*);
    void* arg;
};

void* runHeld(void* start) {
    const std::unique_ptr<HeldStart> owned(static_cast<HeldStart*>(start));
    void* result = owned->routine(owned->arg);
    ThreadHold& hold = threadHold();
    std::unique_lock lock(hold.mutex);
    ++hold.done;
    hold.changed.notify_all();
    hold.changed.wait(lock, [&] { return hold.released; });
    return result;
}

} // namespace

// Every thread of the process is begun here (the standard library's threads too): in the C
// library's way, or held as above.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* arg) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    ThreadHold& hold = threadHold();
    const std::lock_guard lock(hold.mutex);
    if (!hold.holding)
        return create(thread, attributes, routine, arg);
    auto start = std::make_unique<HeldStart>(HeldStart{routine, arg});
    const int rc = create(thread, attributes, runHeld, start.get());
    if (rc == 0) {
        start.release(); // the thread owns it now
        ++hold.begun;
    }
    return rc;
}

namespace {

// The opaque pixels of the logo are on the window where the logo was painted.
bool paintedAsTheLogo(const QImage& painted, const QImage& logo) {
    if (painted.size() != logo.size())
        return false;
    int opaque = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            if (qAlpha(logo.pixel(x, y)) == 255) {
                ++opaque;
                if (painted.pixel(x, y) != logo.pixel(x, y))
                    return false;
            }
    return opaque > 0;
}

// The start of main() in the child, up to its first window; the exit code tells what went
// wrong (0: nothing). heldDone: the threads of the work ahead have done their work and are
// still there when the application object is made; otherwise the two run side by side, as
// usual.
[[noreturn]] void startAsTheEntryDoes(bool heldDone) {
    char name[] = "lmv";
    char* argv[] = {name, nullptr};
    int argc = 1;
    int code = 0;
    {
        ThreadHold& hold = threadHold();
        hold.holding = heldDone;
        lmv::StartAhead ahead;
        if (heldDone) {
            std::unique_lock lock(hold.mutex);
            hold.holding = false;
            hold.changed.wait(lock, [&] { return hold.done == hold.begun; });
            if (hold.begun == 0)
                std::_Exit(5); // no work ahead on a thread: nothing to hold
        }
        QApplication app(argc, argv);
        {
            const std::lock_guard lock(hold.mutex);
            hold.released = true;
            hold.changed.notify_all();
        }
        ahead.fontsRead();
        // The first window: the logo, painted on the entry's thread.
        const QImage logo = lmv::SplashLogo().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage expected =
            QImage::fromData(lmv::kSplashLogoPng, int(lmv::kSplashLogoPngSize), "PNG")
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .convertToFormat(QImage::Format_ARGB32);
        QLabel splash;
        splash.setPixmap(QPixmap::fromImage(logo));
        splash.resize(logo.size());
        const QImage painted = splash.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (expected.isNull() || logo != expected)
            code = 2;
        else if (!paintedAsTheLogo(painted, logo))
            code = 3;
    }
    std::_Exit(code);
}

TEST(Entry, TheApplicationObjectIsOnTheToolkitsMainThreadHoweverTheWorkAheadGoes) {
    for (const bool heldDone : {true, false}) {
        SCOPED_TRACE(heldDone ? "work ahead done, its threads still there" : "side by side");
        EXPECT_EXIT(startAsTheEntryDoes(heldDone), ::testing::ExitedWithCode(0),
                    ::testing::Not(::testing::HasSubstr("not created in the main() thread")));
    }
}

} // namespace

// Only the offscreen platform is chosen here, through the environment (plain C): anything of
// the toolkit run on this thread before the children are forked would make it the toolkit's
// main thread in them too, and hide what is tested.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
