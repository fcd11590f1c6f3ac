// The view's life: shown and displayed when the main window asks, never on its own
// activation; its position kept in the settings; unloaded by the main window, its close
// button and its close box, also while it waits in a message box.
#include "lmv/core/browsesession.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/twips.h"
#include "tests/fulldisp/fulldispfixture.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace lmv::test {
namespace {

class FullDispLife : public FullDispTest {
protected:
    void SetUp() override {
        FullDispTest::SetUp();
        host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                        addPicture(QStringLiteral("b.png"), QSize(80, 60))};
    }
    void TearDown() override {
        FullDispUnload();
        FullDispTest::TearDown();
    }
};

TEST_F(FullDispLife, TheMainWindowsShowLoadsDisplaysOnceAndShowsTheView) {
    EXPECT_EQ(FullDispLoaded(), nullptr);
    FullDispIndex = 2;
    FullDispShow(host);
    view = FullDispLoaded();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(host.singleViewStops, 1) << "one display";
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -b.png-  100%"));
    // Coming back to the view shows what it showed; it does not display again.
    QApplication::setActiveWindow(nullptr);
    view->activateWindow();
    QApplication::setActiveWindow(view);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.singleViewStops, 1);
    // A new entry from the main window: the same view displays it.
    FullDispIndex = 1;
    FullDispShow(host);
    EXPECT_EQ(FullDispLoaded(), view.data());
    EXPECT_EQ(host.singleViewStops, 2);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -a.png-  100%"));
}

TEST_F(FullDispLife, UnloadStoresThePositionAndTheNextLoadTakesIt) {
    FullDispIndex = 1;
    FullDispShow(host);
    view = FullDispLoaded();
    view->move(120, 90);
    QCoreApplication::processEvents();
    const QPoint at = view->frameGeometry().topLeft();
    FullDispUnload();
    EXPECT_EQ(FullDispLoaded(), nullptr);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(IniData().FullLeft, at.x() * ui::twipsPerPixelX());
    EXPECT_EQ(IniData().FullTop, at.y() * ui::twipsPerPixelY());
    flushDeletes();
    EXPECT_TRUE(view.isNull());
    FullDispUnload(); // not loaded: nothing
    FullDispShow(host);
    view = FullDispLoaded();
    EXPECT_EQ(view->frameGeometry().topLeft(), at);
    EXPECT_EQ(view->ZoomRate, 1);
}

TEST_F(FullDispLife, AStoredPositionOffTheScreenIsBroughtBackOnIt) {
    IniData().FullLeft = 900000;
    IniData().FullTop = -45000;
    FullDispIndex = 1;
    FullDispShow(host);
    view = FullDispLoaded();
    EXPECT_TRUE(view->screen()->availableGeometry().contains(view->frameGeometry()));
}

TEST_F(FullDispLife, TheCloseButtonAndTheCloseBoxUnloadTheView) {
    for (const bool closeBox : {false, true}) {
        FullDispIndex = 1;
        FullDispShow(host);
        view = FullDispLoaded();
        if (closeBox)
            view->close();
        else
            view->button(QStringLiteral("btnExit"))->trigger();
        EXPECT_EQ(FullDispLoaded(), nullptr) << closeBox;
        flushDeletes();
        EXPECT_TRUE(view.isNull()) << closeBox;
    }
}

TEST_F(FullDispLife, AnUnloadWhileTheViewWaitsInItsBoxWaitsForTheBoxToClose) {
    host.entries.prepend(addFile(QStringLiteral("broken.png"), "no picture"));
    FullDispIndex = 2;
    FullDispShow(host);
    view = FullDispLoaded();
    bool aliveUnderTheBox = false;
    BoxesThatRun service([&] {
        FullDispUnload(); // the main window changed folder while the box was open
        flushDeletes();   // the event loop of the box runs on
        aliveUnderTheBox = !view.isNull() && !view->isVisible();
    });
    {
        const BoxServiceScope scope(service);
        view->button(QStringLiteral("btnBefore"))->trigger(); // the broken file: a box
    }
    EXPECT_EQ(service.prompts.size(), 1);
    EXPECT_TRUE(aliveUnderTheBox);
    EXPECT_EQ(FullDispLoaded(), nullptr);
    flushDeletes();
    EXPECT_TRUE(view.isNull());
    FullDispIndex = 2;
    FullDispShow(host); // loads a new view
    EXPECT_NE(FullDispLoaded(), nullptr);
}

TEST_F(FullDispLife, AnUnloadDuringTheFirstDisplaysBoxLeavesNothingOnTheScreen) {
    host.entries = {addFile(QStringLiteral("broken.png"), "no picture")};
    FullDispIndex = 1;
    BoxesThatRun service([] { FullDispUnload(); });
    {
        const BoxServiceScope scope(service);
        FullDispShow(host);
    }
    EXPECT_EQ(FullDispLoaded(), nullptr);
    flushDeletes();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmFullDisp")) << "no view is left";
}

} // namespace
} // namespace lmv::test
