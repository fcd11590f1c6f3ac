// Command strings on the real back end (Qt Multimedia on GStreamer, FluidSynth), with media
// files made by the tests: result codes, replies and the MCI behaviour of the devices.
#include "platform/mci/mci.h"
#include "platform/mci/midirender.h"
#include "platform/mci/videoview.h"
#include "tests/mci/mediafixtures.h"
#include "tests/support/testenv.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::mci;

namespace {

// Outcome of one command: the MCI code, 0 for success, and the text the call left in the reply
// buffer.
struct Reply {
    MCIERROR code;
    QString text;
};

Reply send(const QString& command) {
    // The reply starts as "stale", so a test that expects an empty string proves that
    // mciSendString cleared it, not that nobody touched it.
    QString text = QStringLiteral("stale");
    const MCIERROR code = mciSendString(command, &text, 1024);
    return {code, text};
}

// An empty or non-numeric reply converts to 0, so a refused status command looks the same as a
// real 0 here. Where that difference matters, look at the code from send instead.
qint64 number(const QString& command) {
    return send(command).text.toLongLong();
}

// The tail lands directly behind the closing quote of the name, so it has to begin with a blank.
// Without one the parser sees extra characters after the quote and refuses the command.
QString openCommand(const QString& file, const char* tail) {
    return QStringLiteral("open ") + quoted(file) + QLatin1String(tail);
}

// Waits on events until the device reads "stopped"; the time it took, or -1 past deadline.
qint64 waitStopped(int deadlineMs) {
    QElapsedTimer t;
    t.start();
    // qWaitFor keeps the event loop running between polls, which lets the player report its end. A
    // device that is already stopped gives about 0 ms. If no MciAlias is open, the emptied reply
    // never equals "stopped", so the wait uses up the deadline and yields -1.
    const bool ok = QTest::qWaitFor(
        [] { return send(QStringLiteral("status MciAlias mode")).text == u"stopped"; }, deadlineMs);
    return ok ? t.elapsed() : -1;
}

// Makes a motion-JPEG video and opens it in a shown host window; the video's path or empty.
QString openVideoIn(QWidget& host, const QString& name, QSize size, int frames) {
    const QString avi = test::makeVideo(name, size, frames);
    host.show();
    // The test for an empty path comes first and short-circuits, so no open is sent when the video
    // could not be made. The host's window number travels in the command as decimal text after
    // "parent".
    if (avi.isEmpty() || send(QStringLiteral("open ") + quoted(avi) +
                              QStringLiteral(" alias MciAlias style child parent ") +
                              QString::number(windowHandle(&host)))
                                 .code != 0)
        return {};
    return avi;
}

class Mci : public ::testing::Test {
protected:
    // The recorded message boxes are shared between tests; emptying them lets a test count boxes
    // from zero.
    void SetUp() override { test::boxes().clear(); }
    // Runs even when an ASSERT has ended the test early, so the alias is free for the next one.
    // The code is ignored because a test may have closed the device already, which makes this
    // close fail harmlessly with MCIERR_INVALID_DEVICE_NAME.
    void TearDown() override { mciSendString(QStringLiteral("close MciAlias")); }
};

} // namespace

// The steps are one session on one device, and their order matters: volume reads 500 because the
// step before set it, and position reads 400 because of the seek. A seek to 5000 is out of range
// since the tone lasts 1000 ms. Aliases ignore case, so MCIALIAS collides with MciAlias even when
// another device type is asked for. After the close the alias is unknown, also to a second close.
TEST_F(Mci, CommandStringsOnAnOpenAudioFile) {
    const QString wav = test::makeWav(QStringLiteral("tone.wav"), 1000);
    const struct {
        QString command;
        MCIERROR code;
        QString reply; // "*": not compared
    } steps[] = {
        {openCommand(wav, " alias MciAlias type MpegVideo "), 0, QString()},
        {QStringLiteral("set MciAlias time format milliseconds"), 0, QString()},
        {QStringLiteral("STATUS mcialias MODE"), 0, QStringLiteral("stopped")},
        {QStringLiteral("status MciAlias position"), 0, QStringLiteral("0")},
        {QStringLiteral("status MciAlias volume"), 0, QStringLiteral("1000")},
        {QStringLiteral("where MciAlias source"), 0, QStringLiteral("0 0 0 0")}, // no pictures
        {QStringLiteral("setaudio MciAlias volume to 500"), 0, QString()},
        {QStringLiteral("status MciAlias volume"), 0, QStringLiteral("500")},
        {QStringLiteral("setaudio MciAlias volume to 1001"), MCIERR_OUTOFRANGE, QString()},
        {QStringLiteral("seek MciAlias to 400"), 0, QString()},
        {QStringLiteral("status MciAlias position"), 0, QStringLiteral("400")},
        {QStringLiteral("status MciAlias mode"), 0, QStringLiteral("stopped")},
        {QStringLiteral("seek MciAlias to 5000"), MCIERR_OUTOFRANGE, QString()},
        {QStringLiteral("status MciAlias colour"), MCIERR_UNRECOGNIZED_KEYWORD, QString()},
        {QStringLiteral("status OtherAlias mode"), MCIERR_INVALID_DEVICE_NAME, QString()},
        {openCommand(wav, " alias MciAlias type MpegVideo "), MCIERR_DUPLICATE_ALIAS, QString()},
        {openCommand(wav, " alias MCIALIAS type sequencer "), MCIERR_DUPLICATE_ALIAS, QString()},
        {QStringLiteral("close MciAlias"), 0, QString()},
        {QStringLiteral("status MciAlias mode"), MCIERR_INVALID_DEVICE_NAME, QString()},
        {QStringLiteral("close MciAlias"), MCIERR_INVALID_DEVICE_NAME, QString()},
    };
    for (const auto& s : steps) {
        const Reply r = send(s.command);
        EXPECT_EQ(r.code, s.code) << s.command.toStdString();
        // Code and text are both checked, so an empty expected reply means that the command must
        // leave the buffer empty. EXPECT lets the later steps run after a mismatch, and the
        // command in the message tells which one failed.
        EXPECT_EQ(r.text, s.reply) << s.command.toStdString();
    }
}

TEST_F(Mci, TheAliasInUseTextIsTheSystemsOwn) {
    QString text;
    EXPECT_TRUE(mciGetErrorString(MCIERR_DUPLICATE_ALIAS, &text, 1024));
    // The half-width katakana belong to the expected text; normalising them to full width would
    // break the comparison.
    EXPECT_EQ(text, QStringLiteral("MMSYSTEM289 指定したｴｲﾘｱｽはすでに使われています。 "
                                   "ほかの使用されていない名前にしてください。"));
    // The size counts the terminating null: a buffer of 12 holds the 11 characters of
    // "MMSYSTEM263" and the rest of the message is cut off, still with a true result.
    EXPECT_TRUE(mciGetErrorString(MCIERR_INVALID_DEVICE_NAME, &text, 12));
    EXPECT_EQ(text, QStringLiteral("MMSYSTEM263"));
    // A code without a text gives false and empties the string, which still held the previous
    // message.
    EXPECT_FALSE(mciGetErrorString(12345, &text, 1024));
    EXPECT_TRUE(text.isEmpty());
}

// Length is read straight after open, with no event loop in between, so open itself has to wait
// until the duration is known. The last case names no type: the device must be chosen from the
// extension, here in upper case. The 50 ms tolerance allows for rounding in the decoder or the
// tempo.
TEST_F(Mci, LengthOfEachKindIsRightWhenOpenReturns) {
    const struct {
        QString file;
        const char* tail;
        qint64 length;
    } cases[] = {
        {test::makeWav(QStringLiteral("one.wav"), 1000), " alias MciAlias type MpegVideo ", 1000},
        {test::makeMidi(QStringLiteral("tune.mid"), 1500), " alias MciAlias type sequencer ", 1500},
        {test::makeMidi(QStringLiteral("tune.rmi"), 2000), " alias MciAlias type sequencer ", 2000},
        {test::makeMidi(QStringLiteral("by-extension.MID"), 1000), " alias MciAlias", 1000},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(send(openCommand(c.file, c.tail)).code, 0u) << c.file.toStdString();
        EXPECT_NEAR(number(QStringLiteral("status MciAlias length")), c.length, 50)
            << c.file.toStdString();
        // Each round reuses the alias, so without this close the next open would fail as a
        // duplicate.
        EXPECT_EQ(send(QStringLiteral("close MciAlias")).code, 0u);
    }
}

// Checks the end of play for a media device and a sequencer alike. The final position is compared
// exactly with the length the device itself reported, not with the nominal 1000 ms, so the two
// replies have to agree to the millisecond.
TEST_F(Mci, PlayToTheEndThenStoppedWithPositionAtLength) {
    const struct {
        QString file;
        const char* tail;
    } cases[] = {
        {test::makeWav(QStringLiteral("end.wav"), 1000), " alias MciAlias type MpegVideo "},
        {test::makeMidi(QStringLiteral("end.mid"), 1000), " alias MciAlias type sequencer "},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(send(openCommand(c.file, c.tail)).code, 0u);
        const qint64 length = number(QStringLiteral("status MciAlias length"));
        EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
        // No events run between the two commands: the mode must change to "playing" inside the
        // play call, before the back end has had a chance to report anything.
        EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).text, QStringLiteral("playing"));
        EXPECT_GE(waitStopped(length + 5000), 0) << c.file.toStdString();
        EXPECT_EQ(number(QStringLiteral("status MciAlias position")), length);
        // Playing from the end ends at once; a seek to the start plays again.
        EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
        EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).text, QStringLiteral("stopped"));
        EXPECT_EQ(send(QStringLiteral("seek MciAlias to start")).code, 0u);
        EXPECT_EQ(number(QStringLiteral("status MciAlias position")), 0);
        EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
        // The position needs time and events to move, so it is polled. Being above 0 shows that
        // the device really plays again after it had reached its end.
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return number(QStringLiteral("status MciAlias position")) > 0; }, 5000));
        EXPECT_EQ(send(QStringLiteral("close MciAlias")).code, 0u);
    }
}

TEST_F(Mci, StopKeepsThePositionAndSeekStops) {
    ASSERT_EQ(send(openCommand(test::makeWav(QStringLiteral("stop.wav"), 3000),
                               " alias MciAlias type MpegVideo "))
                  .code,
              0u);
    EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return number(QStringLiteral("status MciAlias position")) >= 300; }, 5000));
    EXPECT_EQ(send(QStringLiteral("stop MciAlias")).code, 0u);
    const qint64 at = number(QStringLiteral("status MciAlias position"));
    EXPECT_GE(at, 300);
    // Events keep running for 300 ms after the stop, so a late position report from the back end
    // would show up as a changed value in the next comparison.
    QTest::qWait(300);
    EXPECT_EQ(number(QStringLiteral("status MciAlias position")), at);
    EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).text, QStringLiteral("stopped"));
    // Play goes on from there; a seek while playing stops at the new place.
    EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
    // With a stop at 300, for example, this waits for a position past 400. The device is then
    // surely playing when the seek arrives.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return number(QStringLiteral("status MciAlias position")) > at + 100; }, 5000));
    EXPECT_EQ(send(QStringLiteral("seek MciAlias to 2000")).code, 0u);
    EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).text, QStringLiteral("stopped"));
    // The seek must both stop the device and hold the new place: 2000 lies inside the 3000 ms
    // tone, and a player still running would have moved on by now.
    QTest::qWait(300);
    EXPECT_EQ(number(QStringLiteral("status MciAlias position")), 2000);
}

// Plays the same 2000 ms tone at speed 1000 and then at 2000, and compares the wall-clock times
// from play to "stopped".
TEST_F(Mci, SpeedTwoThousandFinishesSooner) {
    const QString wav = test::makeWav(QStringLiteral("speed.wav"), 2000);
    qint64 took[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(send(openCommand(wav, " alias MciAlias type MpegVideo ")).code, 0u);
        EXPECT_EQ(send(QStringLiteral("set MciAlias speed %1 ").arg(i ? 2000 : 1000)).code, 0u);
        EXPECT_EQ(send(QStringLiteral("play MciAlias ")).code, 0u);
        took[i] = waitStopped(10000);
        // A timeout has to end the test here: a -1 in took[1] would satisfy the final comparison
        // and pass as a very fast run.
        ASSERT_GE(took[i], 0);
        EXPECT_EQ(send(QStringLiteral("close MciAlias")).code, 0u);
    }
    // The faster run must take less than 80% of the slower one, in whole numbers. Ideal times of
    // 1000 and 2000 ms give 10000 < 16000. The margin absorbs start-up time that does not shrink
    // with speed: the comparison holds as long as that stays below 3000 ms in both runs.
    EXPECT_LT(took[1] * 10, took[0] * 8) << took[0] << " ms at 1000, " << took[1] << " at 2000";
}

TEST_F(Mci, VideoInAChildWindowKnowsItsSizeWhenOpenReturns) {
    QWidget host;
    host.resize(400, 300);
    const qint64 handle = windowHandle(&host);
    // Asking twice must give the same number, because openVideoIn asks again for the one it puts
    // in the command.
    EXPECT_EQ(windowHandle(&host), handle);
    const QString avi = openVideoIn(host, QStringLiteral("ball.avi"), QSize(320, 240), 30);
    ASSERT_FALSE(avi.isEmpty());
    EXPECT_EQ(send(QStringLiteral("where MciAlias source")).text, QStringLiteral("0 0 320 240"));
    // The 30 frames are expected to last 2000 ms, which is 15 frames a second.
    EXPECT_NEAR(number(QStringLiteral("status MciAlias length")), 2000, 50);
    for (const char* c : {"realize MciAlias normal", "window MciAlias state show",
                          "put MciAlias destination ", "play MciAlias window"})
        EXPECT_EQ(send(QString::fromLatin1(c)).code, 0u) << c;
    auto* view = host.findChild<VideoView*>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    // The view fills the 400 by 300 host, not the 320 by 240 of the video; the decoded image below
    // keeps the source size whatever the view measures.
    EXPECT_EQ(view->geometry(), host.rect());
    // Frames arrive through events after play has returned, so the first one has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->currentImage().isNull(); }, 5000));
    EXPECT_EQ(view->currentImage().size(), QSize(320, 240));
    EXPECT_GE(waitStopped(10000), 0);
    EXPECT_EQ(send(QStringLiteral("close MciAlias")).code, 0u);
    // Looked up without running events first: the view must be gone from the host by the time
    // close returns.
    EXPECT_FALSE(host.findChild<VideoView*>());
    // A parent that names no window.
    EXPECT_EQ(send(QStringLiteral("open ") + quoted(avi) +
                   QStringLiteral(" alias MciAlias style child parent 3"))
                  .code,
              MCIERR_CREATEWINDOW);
}

// The refusal depends on the kind of device: the wave file gives 326 and the sequencer 343. A
// video opens under the same conditions.
TEST_F(Mci, SoundWithNowhereToPlayItDoesNotOpenWhilePicturesDo) {
    // Not used by name afterwards; its scope is what counts, as it spans the opens below, the
    // video's included.
    const test::NoAudioOutput none;
    const struct {
        QString file;
        const char* tail;
        MCIERROR code;
        const char* text;
    } cases[] = {
        {test::makeWav(QStringLiteral("unheard.wav"), 500), " alias MciAlias type MpegVideo ",
         MCIERR_WAVE_OUTPUTSUNSUITABLE, "MMSYSTEM326 "},
        {test::makeMidi(QStringLiteral("unheard.mid"), 500), " alias MciAlias type sequencer ",
         MCIERR_SEQ_NOMIDIPRESENT, "MMSYSTEM343 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send(openCommand(c.file, c.tail)).code, c.code) << c.file.toStdString();
        // The alias stays free.
        EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).code, MCIERR_INVALID_DEVICE_NAME);
        QString text;
        EXPECT_TRUE(mciGetErrorString(c.code, &text, 1024));
        // The blank after the number in the expected prefix makes sure that the whole number
        // matches, not just its first digits.
        EXPECT_TRUE(text.startsWith(QLatin1String(c.text))) << text.toStdString();
    }
    QWidget host;
    host.resize(200, 150);
    // openVideoIn returns the path only when open gave code 0, so a non-empty result means that
    // the device opened.
    EXPECT_FALSE(openVideoIn(host, QStringLiteral("unheard.avi"), QSize(64, 48), 15).isEmpty());
}

// These same strings succeed on a video, so the refusal comes from the device and not from the
// parser, which would report an unrecognized keyword or command. A wave file differs again: it
// answers "where" with "0 0 0 0".
TEST_F(Mci, WhatASequencerDoesNotDo) {
    ASSERT_EQ(send(openCommand(test::makeMidi(QStringLiteral("no.mid"), 500),
                               " alias MciAlias type sequencer "))
                  .code,
              0u);
    for (const char* c : {"where MciAlias source", "realize MciAlias normal",
                          "window MciAlias state show", "put MciAlias destination "})
        EXPECT_EQ(send(QString::fromLatin1(c)).code, MCIERR_UNSUPPORTED_FUNCTION) << c;
}

// Separates a path that leads to no file from a file with unusable content. A directory counts as
// not found although it exists. The noise files carry proper extensions, so the content has to be
// examined during open for the error to appear there and not later at play.
TEST_F(Mci, FilesThatCannotBeOpened) {
    const QString dir = test::makeDir(QStringLiteral("bad"));
    test::writeFile(dir + QStringLiteral("/noise.mid"), QByteArray("this is no MIDI file"));
    test::writeFile(dir + QStringLiteral("/noise.wav"), QByteArray(4000, '\x5A'));
    const struct {
        QString file;
        const char* tail;
        MCIERROR code;
    } cases[] = {
        {dir + QStringLiteral("/missing.wav"), " alias MciAlias type MpegVideo ",
         MCIERR_FILE_NOT_FOUND},
        {dir, " alias MciAlias type MpegVideo ", MCIERR_FILE_NOT_FOUND},
        {dir + QStringLiteral("/noise.mid"), " alias MciAlias type sequencer ",
         MCIERR_INVALID_FILE},
        {dir + QStringLiteral("/noise.wav"), " alias MciAlias type MpegVideo ",
         MCIERR_INVALID_FILE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send(openCommand(c.file, c.tail)).code, c.code) << c.file.toStdString();
        // A failed open leaves the alias free.
        EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).code, MCIERR_INVALID_DEVICE_NAME);
    }
}

TEST_F(Mci, ANameWithQuotesOpensThatFileAndNothingElse) {
    const QString dir = test::makeDir(QStringLiteral("quotes"));
    // The name holds quotes and the words "alias Other", which would be read as part of the
    // command if the quotes were not doubled. The file system has to allow quotes in file names.
    const QString odd = dir + QStringLiteral("/say \"hi\" alias Other.wav");
    test::writeFile(odd, test::wavBytes(500));
    ASSERT_EQ(send(openCommand(odd, " alias MciAlias type MpegVideo ")).code, 0u);
    EXPECT_NEAR(number(QStringLiteral("status MciAlias length")), 500, 50);
    EXPECT_EQ(send(QStringLiteral("status Other mode")).code, MCIERR_INVALID_DEVICE_NAME);
    // Written without doubling, the quote ends the name early and the command is refused.
    EXPECT_NE(send(QStringLiteral("open \"") + odd + QStringLiteral("\" alias Second")).code, 0u);
    EXPECT_EQ(send(QStringLiteral("status Second mode")).code, MCIERR_INVALID_DEVICE_NAME);
}

TEST_F(Mci, ReplyBufferTooSmallAndFailuresEmptyTheReply) {
    ASSERT_EQ(send(openCommand(test::makeWav(QStringLiteral("buf.wav"), 1000),
                               " alias MciAlias type MpegVideo "))
                  .code,
              0u);
    QString text = QStringLiteral("stale");
    // "stopped" has 7 characters and needs 8 with the terminating null. A size of 7 therefore
    // fails and empties the reply; it is not cut short as mciGetErrorString does with its texts.
    EXPECT_EQ(mciSendString(QStringLiteral("status MciAlias mode"), &text, 7),
              MCIERR_PARAM_OVERFLOW);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(mciSendString(QStringLiteral("status MciAlias mode"), &text, 8), 0u);
    EXPECT_EQ(text, QStringLiteral("stopped"));
    // Set again because the successful call left "stopped" behind; the failing command must be
    // seen to clear it.
    text = QStringLiteral("stale");
    EXPECT_EQ(mciSendString(QStringLiteral("status Nobody mode"), &text, 1024),
              MCIERR_INVALID_DEVICE_NAME);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(Mci, ExecuteShowsTheErrorTextInItsOwnBox) {
    // Nothing is open yet, so the seek fails on the unknown alias and mciExecute reports it both
    // by its result and in a box.
    EXPECT_FALSE(mciExecute(QStringLiteral("seek MciAlias to start")));
    // The lines below index the first box, so the test must stop here if none was recorded.
    ASSERT_EQ(test::boxes().shown().size(), 1u);
    EXPECT_EQ(test::boxes().shown()[0].prompt, errorText(MCIERR_INVALID_DEVICE_NAME));
    EXPECT_EQ(test::boxes().shown()[0].style, ui::vbOKOnly | ui::vbExclamation);
    ASSERT_EQ(send(openCommand(test::makeWav(QStringLiteral("exec.wav"), 500),
                               " alias MciAlias type MpegVideo "))
                  .code,
              0u);
    EXPECT_TRUE(mciExecute(QStringLiteral("seek MciAlias to start")));
    // Still one box, the one from the failure: a command that succeeds shows nothing.
    EXPECT_EQ(test::boxes().shown().size(), 1u);
}

TEST(MciMidi, RmiIsUnwrappedAndOtherBytesPassUnchanged) {
    EXPECT_EQ(unwrapRmi(test::rmiBytes(1000)), test::midiBytes(1000));
    EXPECT_EQ(unwrapRmi(test::midiBytes(500)), test::midiBytes(500));
    // The first 14 bytes hold the 12-byte RIFF header and only two bytes of the next chunk's name,
    // so there is no MIDI data to take out. The input must come back as it was, not empty.
    const QByteArray truncated = test::rmiBytes(1000).left(14);
    EXPECT_EQ(unwrapRmi(truncated), truncated);
    // Fails on a machine where no sound font is found.
    EXPECT_FALSE(soundFontPath().isEmpty());
}

TEST_F(Mci, FullScreenPlayReturnsToItsWindowOnStopEscapeAndTheEnd) {
    QWidget host;
    host.resize(300, 200);
    ASSERT_FALSE(openVideoIn(host, QStringLiteral("full.avi"), QSize(160, 120), 15).isEmpty());
    auto* view = host.findChild<VideoView*>();
    ASSERT_TRUE(view);
    // Back in the window means three things together: the full-screen state is off, the host is
    // the parent again, and the geometry covers the host as before.
    const auto inItsWindow = [&] {
        return !view->isFullScreenPlay() && view->parentWidget() == &host &&
               view->geometry() == host.rect();
    };
    // Three ways out of full screen: a stop command, the Escape key sent to the view, and the
    // video running out. Its 15 frames last about a second, well inside the 5000 ms deadline.
    const std::function<void()> leave[] = {
        [] { EXPECT_EQ(send(QStringLiteral("stop MciAlias")).code, 0u); },
        [&] { QTest::keyClick(view, Qt::Key_Escape); },
        [] { EXPECT_GE(waitStopped(5000), 0); },
    };
    for (const auto& way : leave) {
        // The round before leaves the position part-way or at the end, and play from the end would
        // stop at once, so each round starts from 0.
        EXPECT_EQ(send(QStringLiteral("seek MciAlias to start")).code, 0u);
        EXPECT_EQ(send(QStringLiteral("play MciAlias fullscreen")).code, 0u);
        EXPECT_TRUE(view->isFullScreenPlay());
        // While full screen the view is a top-level window of its own. The same object is used
        // throughout, so the pointer found at the start has to stay valid across the changes of
        // parent.
        EXPECT_TRUE(view->isWindow());
        way();
        // Nothing waits between leaving and this check. Stop and Escape must restore the view
        // before they return, and at the natural end it must be back once the mode reads
        // "stopped".
        EXPECT_TRUE(inItsWindow());
        EXPECT_EQ(send(QStringLiteral("status MciAlias mode")).text, QStringLiteral("stopped"));
    }
}
