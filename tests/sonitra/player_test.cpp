// The player as its host sees it: created by class identifier, given a type and a file,
// playing, stopping, closing, with Done at the end; the device shared by every player of the
// process; its design-time values; the failure boxes.
#include "platform/mci/mcierror.h"
#include "platform/olex/propertybag.h"
#include "platform/ui/twips.h"
#include "tests/mci/mediafixtures.h"
#include "tests/sonitra/sonitrahost.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;

namespace {

// Waits on events until a tick of the status timer has moved the position slider.
bool waitPlaying(const SonitraHost& host, int deadlineMs) {
    return QTest::qWaitFor([&] { return host.position()->value() > 0; }, deadlineMs);
}

} // namespace

TEST(SonitraPlayer, AudioWithQuickPlayPlaysAtOnceAndEndsWithOneDone) {
    SonitraHost host;
    QElapsedTimer clock;
    clock.start();
    // The last argument is the quick play: the play has begun by the time open() returns, so the
    // play button is already disabled below.
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("quick.wav"), 1000), true);
    // Without a picture the player needs room for its controls alone, the same for wave and MIDI
    // files.
    EXPECT_EQ(host.player->NeedHeight(), 1100);
    EXPECT_EQ(host.player->NeedWidth(), 3975);
    EXPECT_FALSE(host.playButton()->isEnabled());
    EXPECT_EQ(host.totalTime(), QStringLiteral("0:01"));
    EXPECT_EQ(host.currentTime(), QStringLiteral("0:00"));
    // The slider runs in milliseconds, so its maximum is the length of the file.
    EXPECT_EQ(host.position()->maximum(), 1000);
    EXPECT_FALSE(host.inner("picOpPanel")->isVisible());
    EXPECT_FALSE(host.inner("picAvi")->isVisible());
    EXPECT_TRUE(waitPlaying(host, 3000));
    // The limit is the length of the file plus 2000 ms for a slow machine.
    ASSERT_TRUE(waitDone(host, 1, 1000 + 2000)) << clock.elapsed() << " ms";
    EXPECT_TRUE(host.playButton()->isEnabled());
    // The slider is set to the very end, although the last tick before it may have shown less.
    EXPECT_EQ(host.position()->value(), 1000);
    QTest::qWait(1200); // two more ticks of the timer, had it gone on
    EXPECT_EQ(host.done, 1);
    EXPECT_TRUE(boxes().shown().empty());
}

TEST(SonitraPlayer, MidiNeedsTheControlsOnlyAndPlaysAfterTheEndFromTheStart) {
    SonitraHost host;
    host.open(sonitra::TypeMidi, makeMidi(QStringLiteral("song.mid"), 1000), false);
    EXPECT_EQ(host.player->NeedHeight(), 1100);
    EXPECT_EQ(host.player->NeedWidth(), 3975);
    // Opened without quick play, the medium waits: the button stays enabled until Play().
    EXPECT_TRUE(host.playButton()->isEnabled());
    EXPECT_EQ(host.done, 0);
    host.player->Play();
    EXPECT_FALSE(host.playButton()->isEnabled());
    ASSERT_TRUE(waitDone(host, 1, 3000));
    EXPECT_EQ(host.position()->value(), host.position()->maximum());
    // At the end without AutoRewind: Play rewinds first and plays again.
    host.player->Play();
    // After the first end the slider stands at its maximum, about 1000, so a value below 900 can
    // be seen only after a rewind.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.position()->value() < 900; }, 2000));
    // Done is counted over the life of the host, hence 2 for the second play.
    ASSERT_TRUE(waitDone(host, 2, 3000));
    EXPECT_TRUE(boxes().shown().empty());
}

TEST(SonitraPlayer, AutoRewindGoesBackToTheStartAtTheEnd) {
    SonitraHost host;
    // Set before open(), since quick play starts the medium there and the box must be in force
    // when the end comes.
    host.inner<QCheckBox>("RewindCheckBox")->setChecked(true);
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("rewind.wav"), 500), true);
    ASSERT_TRUE(waitDone(host, 1, 2500));
    // With the box checked the slider ends at 0, where without it the maximum would stay.
    EXPECT_EQ(host.position()->value(), 0);
    EXPECT_TRUE(host.playButton()->isEnabled());
}

TEST(SonitraPlayer, VideoShowsItsPictureAndNeedsItsSize) {
    const QString avi = makeVideo(QStringLiteral("clip.avi"), QSize(320, 240), 15);
    // An empty path means that the clip could not be made; the size checks below would then say
    // nothing about the player.
    ASSERT_FALSE(avi.isEmpty());
    SonitraHost host;
    host.open(sonitra::TypeVideo, avi, false);
    const int tx = ui::twipsPerPixelX(), ty = ui::twipsPerPixelY();
    // The height is the picture in twips, a gap of 50 and 2200 for the controls; the width is the
    // larger of picture and controls. At 15 twips per pixel that is 240 * 15 + 50 + 2200 = 5850
    // and max(4800, 3975) = 4800.
    EXPECT_EQ(host.player->NeedHeight(), 240 * ty + 50 + 2200);
    EXPECT_EQ(host.player->NeedWidth(), std::max(320 * tx, 3975));
    QWidget* picAvi = host.inner("picAvi");
    EXPECT_TRUE(picAvi->isVisible());
    EXPECT_EQ(picAvi->size(), QSize(320 * tx / ui::twipsPerPixelX(), 240));
    EXPECT_TRUE(host.inner("picOpPanel")->isVisible());
    // The controls begin right after the picture and its gap: at 15 twips per pixel, 3650 twips
    // are 243 pixels.
    EXPECT_EQ(host.inner("picCtlbase")->y(), ui::twipsToPixelsY(240 * ty + 50));
    EXPECT_EQ(host.inner<QSlider>("VolumeBar")->value(), 1000);
    host.player->Play();
    ASSERT_TRUE(waitDone(host, 1, 1000 + 2000));
    EXPECT_TRUE(boxes().shown().empty());
}

TEST(SonitraPlayer, StopCloseTwiceIsHarmlessAndPlayAfterItDoesNothing) {
    SonitraHost host;
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("close.wav"), 3000), true);
    ASSERT_TRUE(waitPlaying(host, 3000));
    // Closing in the middle of a play puts the button, both times and the slider back to the state
    // of a player with nothing open.
    host.player->StopClose();
    EXPECT_TRUE(host.playButton()->isEnabled());
    EXPECT_TRUE(host.totalTime().isEmpty());
    EXPECT_TRUE(host.currentTime().isEmpty());
    EXPECT_EQ(host.position()->value(), 0);
    host.player->StopClose();
    EXPECT_TRUE(host.playButton()->isEnabled());
    // The file name is still set, but Play() does not open it again: with the device closed the
    // button stays enabled.
    host.player->Play();
    EXPECT_TRUE(host.playButton()->isEnabled());
    // Long enough for a tick of the status timer, had the timer survived the close. A tick that
    // took the closed device for the end of the play would raise Done.
    QTest::qWait(700);
    EXPECT_EQ(host.done, 0);
    EXPECT_TRUE(boxes().shown().empty());
    // Size values stay those of the last open.
    EXPECT_EQ(host.player->NeedHeight(), 1100);
}

TEST(SonitraPlayer, AnotherPlayerClosingTheDeviceEndsThisPlayOnce) {
    const QString wav = makeWav(QStringLiteral("shared.wav"), 4000);
    // The device can be closed in two ways, by StopClose() or by the end of the other instance
    // alone. With StopClose() the instance still ends afterwards, which makes a second close that
    // must not give a second Done.
    for (const bool destroy : {false, true}) {
        SonitraHost playing;
        playing.open(sonitra::TypeAudio, wav, true);
        ASSERT_TRUE(waitPlaying(playing, 3000));
        {
            // Held by pointer so that the other player ends at a chosen moment, while the first
            // one is still playing.
            auto other = std::make_unique<SonitraHost>();
            if (!destroy)
                other->player->StopClose();
            other.reset(); // the end of an instance closes the device too
        }
        // The limit is well below the 4000 ms of the file, so Done comes from the closed device
        // and not from the natural end.
        ASSERT_TRUE(waitDone(playing, 1, 1500)) << (destroy ? "destroyed" : "StopClose");
        EXPECT_TRUE(playing.playButton()->isEnabled());
        // Further ticks would come in this time; the first one that found the device closed must
        // have stopped the timer.
        QTest::qWait(1200);
        EXPECT_EQ(playing.done, 1);
        // Nothing is open any more: Play does nothing.
        playing.player->Play();
        EXPECT_TRUE(playing.playButton()->isEnabled());
    }
    EXPECT_TRUE(boxes().shown().empty());
}

TEST(SonitraPlayer, AFileOfAnotherTypeLeavesThePlayingMediumAlone) {
    SonitraHost host;
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("keep.wav"), 3000), true);
    ASSERT_TRUE(waitPlaying(host, 3000));
    // Drops the changes recorded by the first open(), so that the Filename found below comes from
    // the second.
    host.container->clearChanges();
    // The name is stored and reported to the container, but nothing is opened: the shared device
    // goes on with keep.wav, even though quick play is set.
    host.open(3, QStringLiteral("/no/such/file.txt"), true);
    EXPECT_EQ(host.player->Filename(), QStringLiteral("/no/such/file.txt"));
    EXPECT_TRUE(host.container->changedProperties().contains(QStringLiteral("Filename")));
    const int at = host.position()->value();
    // A position that still grows shows that the first file plays on; an enabled label or button
    // alone would not prove it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.position()->value() > at + 300; }, 2000));
    EXPECT_EQ(host.done, 0);
    EXPECT_FALSE(host.playButton()->isEnabled());
}

TEST(SonitraPlayer, AClickOnThePositionSliderDoesNotEndThePlay) {
    SonitraHost host;
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("click.wav"), 2500), true);
    ASSERT_TRUE(waitPlaying(host, 3000));
    QSlider* slider = host.position();
    // A quarter of the width, at half the height, lies in the groove and normally away from the
    // handle, so the click moves the position instead of grabbing the handle.
    QTest::mouseClick(slider, Qt::LeftButton, {},
                      QPoint(slider->width() / 4, slider->height() / 2));
    // Gives the status timer time to tick after the click: the change of position must not be
    // taken for the end.
    QTest::qWait(1100);
    EXPECT_EQ(host.done, 0);
    EXPECT_FALSE(host.playButton()->isEnabled());
    // The click may send the play back, so the limit allows for the whole 2500 ms again and some
    // more.
    ASSERT_TRUE(waitDone(host, 1, 4000));
    EXPECT_TRUE(boxes().shown().empty());
}

TEST(SonitraPlayer, OpenFailuresShowTheErrorText) {
    SonitraHost host;
    const QString dir = makeDir(QStringLiteral("failing"));
    host.open(sonitra::TypeAudio, dir + QStringLiteral("/missing.wav"), true);
    // One box although quick play was asked for: after a failed open no play command follows that
    // could fail too. The assertion also guards the index below.
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown()[0].prompt, mci::errorText(mci::MCIERR_FILE_NOT_FOUND));
    EXPECT_EQ(boxes().shown()[0].style, ui::vbOKOnly);
    EXPECT_TRUE(host.totalTime().isEmpty());
    // No open has succeeded in this instance yet, so the size is still 0; after a success a later
    // failure would leave the earlier values.
    EXPECT_EQ(host.player->NeedHeight(), 0);
    EXPECT_TRUE(host.playButton()->isEnabled());
    // A video type given a MIDI file: the sequencer has no window, so realize, window and
    // where fail; each box shows its error's text, none the reply of an earlier command.
    boxes().clear();
    host.open(sonitra::TypeVideo, makeMidi(QStringLiteral("notvideo.mid"), 500), false);
    ASSERT_EQ(boxes().shown().size(), 3u);
    for (const auto& b : boxes().shown())
        EXPECT_EQ(b.prompt, mci::errorText(mci::MCIERR_UNSUPPORTED_FUNCTION));
}

TEST(SonitraPlayer, WithNoSoundOutputEachOpeningOfSoundSaysSoOnceAndPicturesPlay) {
    SonitraHost host;
    // A successful open while there is sound, so that the failures below have sizes to leave in
    // place.
    host.open(sonitra::TypeAudio, makeWav(QStringLiteral("heard.wav"), 500), false);
    ASSERT_TRUE(boxes().shown().empty());
    // Stays in force to the end of the test, so the table and the video both run without a sound
    // output.
    const NoAudioOutput none;
    // Wave and MIDI files have different error codes. The third case repeats the first to show
    // that the message comes at each opening and not just once per process.
    const struct {
        qint16 type;
        QString file;
        mci::MCIERROR code;
    } cases[] = {
        {sonitra::TypeAudio, makeWav(QStringLiteral("unheard.wav"), 500),
         mci::MCIERR_WAVE_OUTPUTSUNSUITABLE},
        {sonitra::TypeMidi, makeMidi(QStringLiteral("unheard.mid"), 500),
         mci::MCIERR_SEQ_NOMIDIPRESENT},
        {sonitra::TypeAudio, makeWav(QStringLiteral("unheard.wav"), 500),
         mci::MCIERR_WAVE_OUTPUTSUNSUITABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        boxes().clear();
        host.open(c.type, c.file, true);
        ASSERT_EQ(boxes().shown().size(), 1u);
        EXPECT_EQ(boxes().shown()[0].prompt, mci::errorText(c.code));
        EXPECT_EQ(boxes().shown()[0].style, ui::vbOKOnly);
        // An empty time means that nothing stayed open, not even the medium of the open before.
        EXPECT_TRUE(host.totalTime().isEmpty());
        EXPECT_TRUE(host.playButton()->isEnabled());
        EXPECT_EQ(host.player->NeedHeight(), 1100); // the sizes of the last open stay
    }
    boxes().clear();
    const QString video = makeVideo(QStringLiteral("unheard.avi"), QSize(64, 48), 15);
    ASSERT_FALSE(video.isEmpty());
    host.open(sonitra::TypeVideo, video, false);
    // A video is opened without a box, and its total time shows that it really is open.
    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_FALSE(host.totalTime().isEmpty());
}

TEST(SonitraPlayer, DesignTimeRefusesTheRunTimeValues) {
    // The false makes a host in design mode, where the values that belong to a running player
    // cannot be set.
    SonitraHost host(false);
    EXPECT_EQ(errorOf([&] { host.player->setFilename(QStringLiteral("/a.wav")); }), 382);
    EXPECT_EQ(errorOf([&] { host.player->setNeedHeight(10); }), 382);
    EXPECT_EQ(errorOf([&] { host.player->setNeedWidth(10); }), 382);
    // errorOf gives 0 when nothing is raised: the type and the quick play are settings a designer
    // may choose.
    EXPECT_EQ(errorOf([&] { host.player->setExtentionType(5); }), 0);
    EXPECT_EQ(errorOf([&] { host.player->setQuickPlay(true); }), 0);
    // The refused calls must fail before they store anything, so the values are still the initial
    // ones.
    EXPECT_TRUE(host.player->Filename().isEmpty());
    EXPECT_EQ(host.player->NeedHeight(), 0);
}

TEST(SonitraPlayer, PersistedValuesInTheirOrderWithDefaultsLeftOut) {
    SonitraHost host;
    // The setters are called in another order than the one expected in the bag, so the saved order
    // is seen to be fixed and not that of the assignments.
    host.player->setBackColor(0xFF);
    host.player->setQuickPlay(true);
    host.player->setExtentionType(4);
    host.player->setNeedWidth(3975);
    host.player->setBorderStyle(1);
    const olex::PropertyBag bag = host.container->save();
    QStringList names;
    for (const auto& [name, value] : bag.entries())
        names << name;
    // NeedHeight and Filename were never set; they equal their defaults and are left out.
    EXPECT_EQ(names, (QStringList{QStringLiteral("BackColor"), QStringLiteral("BorderStyle"),
                                  QStringLiteral("ExtentionType"), QStringLiteral("QuickPlay"),
                                  QStringLiteral("NeedWidth")}));
    // A saved instance reads them back and opens nothing.
    SonitraHost loaded;
    // A copy of the bag with a file added. Together with the saved QuickPlay this is everything
    // that would start a play, yet loading must only restore the values.
    olex::PropertyBag withFile = bag;
    withFile.set(QStringLiteral("Filename"), QStringLiteral("/no/such.mid"));
    loaded.container->load(withFile);
    EXPECT_EQ(loaded.player->ExtentionType(), 4);
    EXPECT_TRUE(loaded.player->QuickPlay());
    EXPECT_EQ(loaded.player->NeedWidth(), 3975);
    EXPECT_EQ(loaded.player->BackColor(), 0xFFu);
    EXPECT_EQ(loaded.player->Filename(), QStringLiteral("/no/such.mid"));
    // An open would have left a time text here or, for this missing file, shown a box.
    EXPECT_TRUE(loaded.totalTime().isEmpty());
}

TEST(SonitraPlayer, ClicksOfTheInnerPartsAndOfTheBareSurface) {
    SonitraHost host;
    QStringList events;
    QObject::connect(host.player.get(), &SonitraProxy::Click, [&] { events << "Click"; });
    QObject::connect(host.player.get(), &SonitraProxy::MouseDown,
                     [&](qint16&, qint16&, float&, float&) { events << "MouseDown"; });
    QObject::connect(host.player.get(), &SonitraProxy::MouseUp,
                     [&](qint16&, qint16&, float&, float&) { events << "MouseUp"; });
    // A click on a label reaches the host as Click alone, without the mouse events that the
    // surface gives.
    QTest::mouseClick(host.inner("lblTotalTime"), Qt::LeftButton);
    EXPECT_EQ(events, QStringList{QStringLiteral("Click")});
    events.clear();
    // The buttons work for the player itself, so the host hears nothing of them.
    QTest::mouseClick(host.inner("cmdStop"), Qt::LeftButton);
    EXPECT_TRUE(events.isEmpty());
    QWidget* surface = host.inner("SonitraBase");
    // Five pixels from the right and top edges, a spot of the surface that no inner part covers.
    // The host gets press, release and then Click, in this order.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(surface->width() - 5, 5));
    EXPECT_EQ(events, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                                   QStringLiteral("Click")}));
}

// A message box during which the host does something (a timer of its own runs while a
// real box is shown).
class BoxWithHostAction : public ui::MessageBoxService {
public:
    explicit BoxWithHostAction(std::function<void()> action) : action_(std::move(action)) {}
    std::vector<QString> prompts;
    int show(QWidget*, const QString& prompt, int style, const QString&) override {
        // Recorded before the action runs, since the action may destroy the player that asked.
        prompts.push_back(prompt);
        // exchange empties action_ before the call, so a further box, even one shown from inside
        // the action, does not run it again and delete the container twice.
        if (action_)
            std::exchange(action_, nullptr)();
        // Answers as if the user had accepted the default button of the style.
        return ui::defaultButtonOf(style);
    }

private:
    std::function<void()> action_;
};

TEST(SonitraPlayer, TheHostMayEndThePlayerWhileOneOfItsBoxesIsShown) {
    auto host = std::make_unique<SonitraHost>();
    // A QPointer turns null when its object is destroyed, which is how the test can watch the
    // slider after the player has gone.
    QPointer<QSlider> speed = host->inner<QSlider>("PlaySpeedBar");
    ASSERT_TRUE(speed);
    // Nothing is open: the speed command fails in the system's box, and the host ends the
    // player while the box is shown.
    auto* box = new BoxWithHostAction([&] { delete host->container; });
    // The service owns the box from here on; the raw pointer serves only to read the prompts. The
    // former service is returned and kept to be put back.
    auto scripted = ui::setMessageBoxService(std::unique_ptr<ui::MessageBoxService>(box));
    // The change is handled inside this call: the command fails, the box is shown and the
    // container is deleted, all before setValue() returns to the slider's own code.
    speed->setValue(3);
    // Copied now because putting the old service back gives up the one that owns box.
    const std::vector<QString> prompts = box->prompts;
    ui::setMessageBoxService(std::move(scripted));
    // A single prompt also shows that the handler stops after the deletion and sends no further
    // command that could fail.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], mci::errorText(mci::MCIERR_INVALID_DEVICE_NAME));
    // The slider whose change was being handled outlives the handler; it goes when the
    // event loop is back.
    EXPECT_FALSE(speed.isNull());
    // Waiting runs the event loop, which carries out the postponed deletion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return speed.isNull(); }, 2000));
    // The device is free for the next player.
    SonitraHost next;
    // An open that succeeds here shows that the ended player left neither the device nor its
    // shared state blocked.
    next.open(sonitra::TypeAudio, makeWav(QStringLiteral("after.wav"), 1000), false);
    EXPECT_EQ(next.totalTime(), QStringLiteral("0:01"));
}
