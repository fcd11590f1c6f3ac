/*
 * Puts a live player control in a shown window and drives it through the typed proxy. Building a
 * host registers the library, then creates and initialises the control, attaches the proxy and
 * shows the window; from then on each Done signal raises a counter that waitDone polls.
 */
#include "tests/sonitra/sonitrahost.h"

#include "controls/sonitra/sonitraids.h"
#include "platform/olex/server.h"
#include "tests/support/testenv.h"

#include <QTest>
#include <gtest/gtest.h>

namespace lmv::test {

void registerSonitra() {
    static bool done = false;
    if (done)
        return;
    QString message;
    const auto h =
        olex::registerServer(binDir() + QStringLiteral("/libSonitra.so"), false, &message);
    // A failed assertion returns here with done still false, so the next host tries to register
    // again.
    ASSERT_TRUE(olex::succeeded(h)) << message.toStdString();
    done = true;
}

SonitraHost::SonitraHost(bool userMode) {
    registerSonitra();
    boxes().clear();
    window.resize(480, 400);
    container = new olex::ControlContainer(&window, QStringLiteral("SntSingleView"));
    container->setUserMode(userMode);
    container->create(sonitra::CLSID_SonitraBase);
    container->initNew();
    container->setGeometry(0, 0, 480, 400);
    player = std::make_unique<SonitraProxy>(container);
    QObject::connect(player.get(), &SonitraProxy::Done, [this] { ++done; });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

SonitraHost::~SonitraHost() = default;

void SonitraHost::open(qint16 type, const QString& file, bool quickPlay) {
    player->setQuickPlay(quickPlay);
    player->setExtentionType(type);
    player->setFilename(file);
}

// The count runs from the host's construction, so waiting for a second playback takes n = 2, not
// 1.
bool waitDone(const SonitraHost& host, int n, int deadlineMs) {
    return QTest::qWaitFor([&] { return host.done >= n; }, deadlineMs);
}

} // namespace lmv::test
