// The slide show: a step a tick, the wrap after the last entry, the wait for a playing
// medium's end, and the ticks that come while a display runs.
#include "lmv/core/browsesession.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/windows/fulldispindex.h"
#include "platform/mci/mcierror.h"
#include "tests/fulldisp/fulldispfixture.h"
#include "tests/mci/mediabytes.h"
#include "tests/support/testenv.h"

#include <QCoreApplication>
#include <QTest>

namespace lmv::test {
namespace {

// Steps the show by firing the view's timer by hand, so no test waits for a real interval, and
// follows it through the shared FullDispIndex, the caption and the MediaPlayFlg field. A tick
// moves on only if the timer is enabled, no display is still running and no medium holds the show.
// The tests take these conditions one at a time, with tones long enough to be still playing when
// the ticks come, or with media that fail to start.
class FullDispSlideShow : public FullDispTest {
protected:
    void start() {
        // A failed ASSERT here leaves only this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_FALSE(timer->Enabled());
        click(QStringLiteral("btnCinema"));
        ASSERT_TRUE(timer->Enabled());
    }
    void tick() {
        timer->fire();
        // Lets the events queued by the step run before the test looks at the view.
        QCoreApplication::processEvents();
    }
    // A picture, a tone of the length and a picture.
    void listWithTone(int lengthMs) {
        host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                        addFile(QStringLiteral("tone.wav"), wavBytes(lengthMs)),
                        addPicture(QStringLiteral("c.png"), QSize(80, 60))};
    }
    bool waitForDone(int deadlineMs) {
        // Runs the event loop while it waits, which lets the player's notice of the end arrive;
        // false means the deadline passed first.
        return QTest::qWaitFor([this] { return !view->MediaPlayFlg; }, deadlineMs);
    }
};

TEST_F(FullDispSlideShow, EachTickShowsTheNextEntryAndWrapsAfterTheLast) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                    addFile(QStringLiteral("b.txt"), "text"),
                    addPicture(QStringLiteral("c.png"), QSize(80, 60))};
    open(2);
    tick(); // stopped at load: nothing
    EXPECT_EQ(FullDispIndex, 2);
    start();
    tick();
    EXPECT_EQ(FullDispIndex, 3);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -c.png-  100%"));
    tick();
    EXPECT_EQ(FullDispIndex, 1);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -a.png-  100%"));
    click(QStringLiteral("btnCinema"));
    EXPECT_FALSE(timer->Enabled());
    tick();
    EXPECT_EQ(FullDispIndex, 1);
    EXPECT_TRUE(shownPrompts().isEmpty());
}

TEST_F(FullDispSlideShow, TheIntervalIsCinemaTimerSecondsKeptWithinOneTo1000) {
    // Inside the range the seconds are multiplied by 1000, so 12 gives 12000 ms; 0 and -5 are
    // raised to one second and 20000 is lowered to 1000 seconds.
    const std::pair<int, int> cases[] = {{1, 1000}, {12, 12000}, {1000, 1000000},
                                         {0, 1000}, {-5, 1000},  {20000, 1000000}};
    for (const auto& [setting, interval] : cases) {
        IniData().CinemaTimer = qint16(setting);
        open(1); // read at load; the empty list's box does not matter here
        EXPECT_EQ(timer->Interval(), interval) << setting;
        // The setting is read at load, so the view must be gone before the next case or open would
        // meet the old interval.
        view->Unload();
        flushDeletes();
    }
}

TEST_F(FullDispSlideShow, APlayingMediumHoldsTheShowUntilItsDone) {
    // The tone must outlast the two ticks fired right after it starts, yet end well before the
    // deadline of the wait below.
    listWithTone(700);
    open(1);
    start();
    tick();
    ASSERT_EQ(FullDispIndex, 2);
    EXPECT_TRUE(view->MediaPlayFlg);
    tick();
    tick();
    EXPECT_EQ(FullDispIndex, 2) << "the ticks wait while the medium plays";
    ASSERT_TRUE(waitForDone(15000)) << "the player reports the end of the tone";
    tick();
    EXPECT_EQ(FullDispIndex, 3);
    EXPECT_TRUE(shownPrompts().isEmpty()) << shownPrompts().join(u'|').toStdString();
}

TEST_F(FullDispSlideShow, RestartingTheShowDuringAMediumGoesOnWithoutWaiting) {
    // At 20 seconds the tone cannot end by itself during the test, so only the restart can explain
    // the step to entry 3.
    listWithTone(20000);
    open(1);
    start();
    tick();
    ASSERT_TRUE(view->MediaPlayFlg) << "the medium plays";
    tick();
    EXPECT_EQ(FullDispIndex, 2);
    // The first click stops the show and the second starts it again, which drops the wait for the
    // medium.
    click(QStringLiteral("btnCinema"));
    click(QStringLiteral("btnCinema"));
    tick();
    EXPECT_EQ(FullDispIndex, 3);
}

TEST_F(FullDispSlideShow, AMediumStoppedByAStepDoesNotHoldTheShow) {
    listWithTone(20000);
    open(1);
    start();
    tick();
    ASSERT_TRUE(view->MediaPlayFlg);
    click(QStringLiteral("btnNext")); // the medium is closed: its end never comes
    EXPECT_EQ(FullDispIndex, 3);
    EXPECT_FALSE(view->MediaPlayFlg);
    tick();
    EXPECT_EQ(FullDispIndex, 1);
}

TEST_F(FullDispSlideShow, AMediumThatDoesNotOpenDoesNotHoldTheShow) {
    host.entries = {addFile(QStringLiteral("bad.wav"), QByteArray("RIFF....WAVEjunk", 16)),
                    addPicture(QStringLiteral("b.png"), QSize(80, 60))};
    // Starting at entry 2 makes the first tick wrap to the bad medium, so it fails to open during
    // the show and not at load.
    open(2);
    start();
    tick();
    ASSERT_EQ(FullDispIndex, 1);
    EXPECT_EQ(shownPrompts().size(), 1) << "the player's own box for the failed open";
    // Had the flag stayed set, the show would wait for an end that a medium never opened cannot
    // report.
    EXPECT_FALSE(view->MediaPlayFlg);
    tick();
    EXPECT_EQ(FullDispIndex, 2);
}

TEST_F(FullDispSlideShow, AToneWithNoSoundOutputSaysSoOnceAndTheShowGoesOn) {
    listWithTone(3000);
    // Must live until the end of the test, as it takes the sound output away for its lifetime.
    const NoAudioOutput none;
    open(1);
    start();
    tick();
    ASSERT_EQ(FullDispIndex, 2);
    ASSERT_EQ(shownPrompts().size(), 1);
    EXPECT_EQ(shownPrompts()[0], mci::errorText(mci::MCIERR_WAVE_OUTPUTSUNSUITABLE));
    EXPECT_FALSE(view->MediaPlayFlg);
    tick();
    EXPECT_EQ(FullDispIndex, 3);
    EXPECT_EQ(shownPrompts().size(), 1);
}

TEST_F(FullDispSlideShow, ATickWhileADisplaysBoxIsOpenIsPassedOver) {
    host.entries = {addFile(QStringLiteral("broken.png"), "no picture"),
                    addPicture(QStringLiteral("b.png"), QSize(80, 60))};
    open(2);
    start();
    // No entry has this index, so the check below also fails if the box never appeared.
    qint16 indexInBox = -1;
    BoxesThatRun service([&] {
        indexInBox = FullDispIndex;
        timer->fire(); // as the box's event loop would run the timer
        timer->fire();
    });
    {
        const BoxServiceScope scope(service);
        tick();
        EXPECT_EQ(service.prompts.size(), 1) << "no second display under the box";
    }
    EXPECT_EQ(indexInBox, 1);
    // Either of the two ticks in the box would have moved the index on to 2; they are dropped and
    // not made up for later.
    EXPECT_EQ(FullDispIndex, 1);
    // The flag must be cleared after a failed display too, or each later tick would be passed
    // over.
    EXPECT_FALSE(view->DispBusyFlg);
    tick();
    EXPECT_EQ(FullDispIndex, 2);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Full Display -b.png-  100%"));
}

TEST_F(FullDispSlideShow, WhileMinimisedTheTicksMoveTheEntryAndShowNothing) {
    host.entries = {addPicture(QStringLiteral("a.png"), QSize(80, 60)),
                    addFile(QStringLiteral("b.txt"), "text")};
    open(1);
    start();
    view->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->isMinimized());
    tick();
    EXPECT_EQ(FullDispIndex, 2);
    // The index already names the text, but the picture's control is still the one on view: the
    // step was counted without a display.
    EXPECT_EQ(visibleChildren(), QStringList{QStringLiteral("LEAD1")});
}

} // namespace
} // namespace lmv::test
