/*
 * Runs ApplicationCursor against Qt's real stack of override cursors, which the whole application
 * shares. The tests show and restore pointers and look at the top of that stack, where null means
 * that no override is left.
 */
#include "platform/desktop/cursorpreview.h"
#include "platform/ui/busy.h"

#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::desktop;

namespace {

QCursor fileCursor(int hotX) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QCursor(pixmap, hotX, 0);
}

const QCursor* top() {
    return QApplication::overrideCursor();
}

class PreviewPointer : public ::testing::Test {
protected:
    // The stack outlives a test, and Qt wants one restore for each override set, hence the loop; a
    // leftover would break the null checks of the next test.
    void TearDown() override {
        while (top())
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

TEST_F(PreviewPointer, ShowReplacesAndRestoreTakesItAway) {
    ApplicationCursor pointer;
    pointer.restore(); // nothing shown: nothing happens
    EXPECT_EQ(top(), nullptr);
    const QCursor a = fileCursor(1), b = fileCursor(2);
    pointer.show(a);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(*top(), a);
    pointer.show(b); // in place of the first, not on top of it
    EXPECT_EQ(*top(), b);
    pointer.restore();
    // Had the second show stacked its cursor, this single restore would uncover the first.
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PreviewPointer, ABusyPointerOnTopSurvivesTheRestore) {
    ApplicationCursor pointer;
    pointer.show(fileCursor(1));
    ui::setBusyPointer(true);
    // The preview's cursor lies under the busy one here, so simply popping the top would remove
    // the wrong pointer.
    pointer.restore();
    EXPECT_TRUE(ui::busyPointerShown());
    ui::setBusyPointer(false);
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PreviewPointer, NeverLeftBehindAtQuitOrWhenTheServiceGoes) {
    ApplicationCursor pointer;
    pointer.show(fileCursor(1));
    // What the application signals when its event loop ends.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
    // The service is still alive at this point, so it was the signal that cleared the pointer, not
    // its destructor.
    EXPECT_EQ(top(), nullptr);

    {
        ApplicationCursor other;
        other.show(fileCursor(2));
    }
    EXPECT_EQ(top(), nullptr);
}

TEST_F(PreviewPointer, AReplacedServiceTakesItsPointerWithIt) {
    cursorService().show(fileCursor(3));
    auto previous = setCursorService(nullptr); // a fresh application cursor
    // The caller owns the service handed back; destroying it takes its pointer off.
    previous.reset();
    EXPECT_EQ(top(), nullptr);
    cursorService().restore();
    EXPECT_EQ(top(), nullptr);
}
