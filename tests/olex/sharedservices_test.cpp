// Host and control libraries share the message-box service, the warning handler and the
// busy pointer, although each library builds the platform code in privately.
#include "platform/ui/busy.h"
#include "tests/support/testenv.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Owns one loaded copy of the probe library for the length of a test. The constructor returns
// early when loading fails, leaving all the entry points null, so a test must assert on handle
// before it calls through them.
struct Probe {
    void* handle = nullptr;
    int (*msgBox)(const char16_t*) = nullptr;
    void (*warning)(const char16_t*) = nullptr;
    void (*busy)(bool) = nullptr;
    bool (*busyShown)() = nullptr;

    Probe() {
        const QByteArray path =
            (test::binDir() + QStringLiteral("/../tests-bin/libserviceprobe.so")).toLocal8Bit();
        // RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded later;
        // RTLD_NOW makes an unresolved function fail here instead of at its first call.
        handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        msgBox = reinterpret_cast<int (*)(const char16_t*)>(::dlsym(handle, "probeMsgBox"));
        warning = reinterpret_cast<void (*)(const char16_t*)>(::dlsym(handle, "probeWarning"));
        busy = reinterpret_cast<void (*)(bool)>(::dlsym(handle, "probeBusy"));
        busyShown = reinterpret_cast<bool (*)()>(::dlsym(handle, "probeBusyShown"));
    }
    ~Probe() {
        if (handle)
            ::dlclose(handle);
    }
};

} // namespace

TEST(SharedServices, ALibrarysBoxesAndWarningsGoThroughTheHostsService) {
    Probe probe;
    ASSERT_TRUE(probe.handle) << ::dlerror();
    test::boxes().clear();
    // Set before the library asks: vbNo coming back from probeMsgBox shows that the host's answer
    // reached the library's own copy of the code.
    test::boxes().answer(ui::vbNo);
    EXPECT_EQ(probe.msgBox(u"消去しますか？"), ui::vbNo);
    probe.warning(u"書き込めません");
    ASSERT_EQ(test::boxes().shown().size(), 2u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, QStringLiteral("消去しますか？"));
    EXPECT_EQ(test::boxes().shown()[1].prompt, QStringLiteral("書き込めません"));
    EXPECT_EQ(test::boxes().shown()[1].style, ui::vbExclamation | ui::vbOKOnly);
}

TEST(SharedServices, HostAndLibrarySeeOneBusyPointer) {
    Probe probe;
    ASSERT_TRUE(probe.handle) << ::dlerror();
    ui::setBusyPointer(true);
    EXPECT_TRUE(probe.busyShown());
    probe.busy(true); // already shown: nothing more to restore
    // One false clears the pointer although host and library have each set it, so the state is a
    // flag and not a count.
    probe.busy(false);
    EXPECT_FALSE(ui::busyPointerShown());
    EXPECT_FALSE(probe.busyShown());
}
