/*
 * Drives the shared MCI device by command strings and mirrors its state in the inner controls.
 * MediaLoad closes what is open, then MciOpen opens the file, reads its length and picture size,
 * lays out the form and may start the play. Timer1 runs while this player believes a play is under
 * way, so its active state doubles as the playing flag for MciPlay, MciStop and the position
 * slider. Its ticks poll the device, move the slider and raise Done. Commands and message boxes
 * can let the host end the player, hence the repeated tests of gone().
 */
#include "controls/sonitra/sonitraplayer.h"

#include "controls/sonitra/playerlogic.h"
#include "controls/sonitra/sonitraids.h"
#include "platform/mci/mci.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScopeGuard>

namespace lmv::sonitra {

using mci::mciExecute;
using mci::mciSendString;

namespace {

constexpr int kReplySize = 1024;
const char16_t* const kAliasInUse = u"MMSYSTEM289 指定したｴｲﾘｱｽはすでに使われています。 "
                                    u"ほかの使用されていない名前にしてください。";

// Swallows the mouse on an inner control; a click (press and release on it) calls onClick.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // A double click arrives as press, release, double-click and release, so onClick runs
        // twice for it.
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease: {
            auto* w = qobject_cast<QWidget*>(watched);
            const auto* m = static_cast<QMouseEvent*>(e);
            // Releasing outside the control or with another button is swallowed without a click.
            if (onClick_ && w && m->button() == Qt::LeftButton &&
                w->rect().contains(m->position().toPoint()))
                onClick_();
            return true;
        }
        // Everything else, mouse moves included, still reaches the control.
        default:
            return false;
        }
    }

private:
    std::function<void()> onClick_;
};

} // namespace

SharedDevice& sharedDevice() {
    static SharedDevice device;
    return device;
}

SonitraPlayer::SonitraPlayer(QWidget* surface) : form(surface), surface_(surface) {
    Timer1.setInterval(500);
    // The callbacks raise, letNeedSize and hold are still empty here. The handlers look at them
    // only when they run, so the owner can set them after construction; letNeedSize has to be set
    // before a medium is opened, because MciOpen calls it untested.
    bindHandlers();
    relayClicks();
}

SonitraPlayer::~SonitraPlayer() = default;

void SonitraPlayer::bindHandlers() {
    PlayerForm& f = form;
    connect(f.cmdPlay, &QPushButton::clicked, this, held([this] { MciPlay(); }));
    connect(f.cmdStop, &QPushButton::clicked, this, held([this] { MciStop(); }));
    connect(f.cmdPrev, &QPushButton::clicked, this, held([this] { MciRewind(); }));
    connect(&Timer1, &QTimer::timeout, this, held([this] { PlayStatusCheck(); }));

    // The position slider seeks while it is dragged; a play that ran before the drag goes on
    // after the release.
    const auto seekToSlider = [this] {
        // The slider's value is a time in milliseconds, since MciOpen sets that time format and
        // takes the medium's length as the maximum.
        const int value = form.sldPos->value();
        mciExecute(QStringLiteral("seek MciAlias to ") + QString::number(value));
        if (!gone())
            form.lblCurrentTime->setText(MsecTimeFormat(value));
    };
    f.sldPos->onPress = [this] { SliderHeld = true; };
    f.sldPos->onMove = held([this, seekToSlider] {
        if (!SliderHeld || !sharedDevice().MciOpened)
            return;
        seekToSlider();
        if (!gone() && !PlayingBeforeDrag && Timer1.isActive()) {
            // Stopping the timer keeps ticks from moving the slider under the mouse for the rest
            // of the drag. The flag remembers that a play has to go on after the release.
            PlayingBeforeDrag = true;
            Timer1.stop();
        }
    });
    f.sldPos->onRelease = held([this, seekToSlider] {
        SliderHeld = false;
        if (!sharedDevice().MciOpened)
            return;
        // A click without a drag while playing: the seek stops the device, so the play is
        // resumed as after a drag.
        if (!PlayingBeforeDrag && Timer1.isActive()) {
            PlayingBeforeDrag = true;
            Timer1.stop();
        }
        seekToSlider();
        if (PlayingBeforeDrag && !gone()) {
            // MciPlay sends a play command only because Timer1 was stopped above. If the slider
            // was dropped at the very end, so that the position equals the length, it starts over
            // from the beginning.
            MciPlay();
            PlayingBeforeDrag = false;
        }
    });

    const auto sendVolume = held([this] {
        if (!sharedDevice().MciOpened || ExtentionType != TypeVideo)
            return;
        // MciOpen sets the maximum to 1000, so the slider's value then goes to the device
        // unscaled.
        const int volume = VolumeOf(form.VolumeBar->value(), form.VolumeBar->maximum());
        mciExecute(QStringLiteral("setaudio MciAlias volume to ") + QString::number(volume));
    });
    f.VolumeBar->onPress = [this] { SliderHeld = true; };
    f.VolumeBar->onRelease = [this] { SliderHeld = false; };
    f.VolumeBar->onMove = [this, sendVolume] {
        if (SliderHeld)
            sendVolume();
    };
    // Also covers changes made without the mouse, such as the keyboard or the value that MciOpen
    // sets.
    connect(f.VolumeBar, &QSlider::valueChanged, this, sendVolume);

    connect(f.PlaySpeedBar, &QSlider::valueChanged, this, held([this] {
                if (const auto speed = SpeedOf(form.PlaySpeedBar->value()))
                    mciExecute(QStringLiteral("set MciAlias speed %1 ").arg(*speed));
            }));
    // The full-screen picture itself comes with the next play command, when MciPlay reads which
    // option button is checked.
    connect(f.FullScrnOptionButton, &QRadioButton::clicked, this,
            held([] { mciExecute(QStringLiteral("put MciAlias destination ")); }));
}

void SonitraPlayer::relayClicks() {
    PlayerForm& f = form;
    auto* clicks = new ClickFilter(this, [this] { ClickEventRaise(); });
    for (QWidget* w : {f.picCtlbase, f.picOpPanel, f.picAvi, static_cast<QWidget*>(f.Label5),
                       static_cast<QWidget*>(f.Label6), static_cast<QWidget*>(f.lblTotalTime),
                       static_cast<QWidget*>(f.lblCurrentTime)})
        w->installEventFilter(clicks);
    // The other captions and the frame raise nothing, and their mouse stays theirs.
    auto* quiet = new ClickFilter(this, nullptr);
    // With no onClick these presses and releases are still swallowed, so they do not pass on to a
    // panel behind and raise Click there.
    for (QWidget* w : {static_cast<QWidget*>(f.ScrnSizeGroup), static_cast<QWidget*>(f.Label7),
                       static_cast<QWidget*>(f.Label1[0]), static_cast<QWidget*>(f.Label1[1]),
                       static_cast<QWidget*>(f.Label1[2]), static_cast<QWidget*>(f.Label8),
                       static_cast<QWidget*>(f.Label3)})
        w->installEventFilter(quiet);
}

void SonitraPlayer::ClickEventRaise() {
    olex::Args none;
    if (raise)
        raise(ev::Click, none);
}

void SonitraPlayer::failureBox(quint32 code) {
    QString text;
    mci::mciGetErrorString(code, &text, kReplySize);
    ui::MsgBox(text, ui::vbOKOnly);
}

void SonitraPlayer::MediaLoad() {
    if (ExtentionType != TypeMidi && ExtentionType != TypeAudio && ExtentionType != TypeVideo)
        return;
    // Stored before anything is closed, because MciOpen takes the file name from the shared state
    // and not from Filename.
    sharedDevice().MciFileName = Filename;
    // Closes the shared device even when another player opened it, as there is only one alias.
    MciClose();
    if (gone())
        return;
    QPalette p = form.picAvi->palette();
    p.setColor(QPalette::Window, Qt::black);
    form.picAvi->setPalette(p);
    PlayInfoClear();
    MciOpen();
}

void SonitraPlayer::PlayInfoClear() {
    sharedDevice().MciOpened = false;
    if (gone())
        return;
    form.lblTotalTime->clear();
    form.lblCurrentTime->clear();
    // Setting the value in code seeks nothing: seeks hang on the slider's mouse callbacks, not on
    // its valueChanged signal.
    form.sldPos->setValue(0);
}

void SonitraPlayer::MciClose() {
    if (sharedDevice().MciOpened) {
        mciExecute(QStringLiteral("close MciAlias"));
        sharedDevice().MciOpened = false;
    }
    PlayInfoClear();
}

void SonitraPlayer::End() {
    // Set before the close command, so that a handler still running further up the stack finds
    // gone() true when it resumes.
    ended_ = true;
    Timer1.stop();
    if (sharedDevice().MciOpened) {
        mciExecute(QStringLiteral("close MciAlias"));
        sharedDevice().MciOpened = false;
    }
}

void SonitraPlayer::MciOpen() {
    SharedDevice& d = sharedDevice();
    PlayerForm& f = form;
    const QString file = mci::quoted(d.MciFileName);
    QString reply;
    quint32 result = 0;
    switch (ExtentionType) {
    case TypeMidi:
        result = mciSendString(QStringLiteral("open ") + file +
                                   QStringLiteral(" alias MciAlias type sequencer "),
                               &reply, kReplySize);
        break;
    case TypeAudio:
        result = mciSendString(QStringLiteral("open ") + file +
                                   QStringLiteral(" alias MciAlias type MpegVideo "),
                               &reply, kReplySize);
        break;
    default:
        // Video is opened as a child window of picAvi, so the picture appears inside the control.
        result = mciSendString(QStringLiteral("open ") + file +
                               QStringLiteral(" alias MciAlias style child parent ") +
                               QString::number(mci::windowHandle(f.picAvi)));
        break;
    }
    if (gone()) {
        // The player ended while the medium was loading.
        if (result == 0)
            mciSendString(QStringLiteral("close MciAlias"));
        return;
    }
    if (result != 0) {
        QString text;
        mci::mciGetErrorString(result, &text, kReplySize);
        // The alias is held by a device that the open flag does not know of. It is closed without
        // a box and this load ends, so a later load finds the alias free.
        if (text.contains(QString::fromUtf16(kAliasInUse))) {
            mciExecute(QStringLiteral("close MciAlias"));
            d.MciOpened = false;
            return;
        }
        ui::MsgBox(text, ui::vbOKOnly);
        return;
    }
    // Set before the controls are filled, because the volume handler and MciPlay do nothing while
    // it is false.
    d.MciOpened = true;
    // The slider, the seeks and the time labels all count in milliseconds, so this comes before
    // the length is read.
    if (const quint32 e = mciSendString(QStringLiteral("set MciAlias time format milliseconds"),
                                        &reply, kReplySize))
        failureBox(e);
    if (const quint32 e =
            mciSendString(QStringLiteral("status MciAlias length"), &reply, kReplySize))
        failureBox(e);
    // A reply of "65000" gives a slider maximum of 65000 and the total time "1:05".
    d.MciLength = static_cast<qint32>(ReplyNumber(reply));
    f.sldPos->setMaximum(d.MciLength);
    f.sldPos->setValue(0);
    f.lblCurrentTime->setText(MsecTimeFormat(f.sldPos->value()));
    f.lblTotalTime->setText(MsecTimeFormat(d.MciLength));

    if (ExtentionType != TypeVideo) {
        f.picAvi->hide();
        f.picOpPanel->hide();
        f.ctlbase.left = 0;
        f.ctlbase.top = 0;
        // Cuts picCtlbase off where the option panel would begin, so the size asked for is 1100
        // high and 3975 wide.
        f.ctlbase.height = PlayerForm::kOpPanelTop;
        f.place();
        letNeedSize(f.ctlbase.top + f.ctlbase.height, f.ctlbase.width);
    } else {
        if (const quint32 e =
                mciSendString(QStringLiteral("status MciAlias volume"), &reply, kReplySize))
            failureBox(e);
        // failureBox may have run the event loop, so the controls can be gone by now.
        if (gone())
            return;
        // The maximum comes first, since a slider clamps its value to the maximum in force.
        f.VolumeBar->setMaximum(1000);
        f.VolumeBar->setValue(static_cast<int>(ReplyNumber(reply)));
        mciExecute(QStringLiteral("realize MciAlias normal"));
        mciExecute(QStringLiteral("window MciAlias state show"));
        if (const quint32 e =
                mciSendString(QStringLiteral("where MciAlias source"), &reply, kReplySize))
            failureBox(e);
        if (gone())
            return;
        // The reply is four numbers, left, top, width and height: "0 0 320 240" gives 320 and 240.
        const int width = static_cast<int>(ReplyNumber(StrFieldGet(reply, 3, u' ')));
        const int height = static_cast<int>(ReplyNumber(StrFieldGet(reply, 4, u' ')));
        f.avi = {0, 0, width * ui::twipsPerPixelX(), height * ui::twipsPerPixelY()};
        f.picAvi->show();
        f.picOpPanel->show();
        f.ctlbase.top = f.avi.top + f.avi.height + 50;
        f.ctlbase.left = 0;
        f.ctlbase.height = PlayerForm::kOpPanelTop + PlayerForm::kOpPanelHeight;
        f.place();
        // At 15 twips per pixel a 320 by 240 picture is 4800 by 3600. The controls then start at
        // 3650 and are 2200 high, so the size asked for is 5850 high and 4800 wide, the wider of
        // the two parts.
        letNeedSize(f.ctlbase.top + f.ctlbase.height,
                    f.ctlbase.width > f.avi.width ? f.ctlbase.width : f.avi.width);
        // If the slider stood elsewhere, this fires its handler, which sends speed 1000 for
        // position 0.
        f.PlaySpeedBar->setValue(0);
    }
    if (QuickPlay) {
        // The timer may still run from the medium before, and MciPlay sends no play command while
        // it is active.
        Timer1.stop();
        MciPlay();
    }
}

void SonitraPlayer::MciPlay() {
    const SharedDevice& d = sharedDevice();
    if (!d.MciOpened)
        return;
    if (!Timer1.isActive()) {
        QString reply;
        mciSendString(QStringLiteral("status MciAlias position"), &reply, kReplySize);
        // A medium standing at its end is rewound first, so that Play starts it over.
        if (ReplyNumber(reply) == d.MciLength)
            mciExecute(QStringLiteral("seek MciAlias to start"));
        if (gone())
            return;
        if (ExtentionType != TypeVideo)
            mciExecute(QStringLiteral("play MciAlias "));
        else if (form.FullScrnOptionButton->isChecked())
            mciExecute(QStringLiteral("play MciAlias fullscreen"));
        else
            mciExecute(QStringLiteral("play MciAlias window"));
        if (gone())
            return;
        // Started only after the play command, so that the first tick does not find the device
        // still stopped and raise Done.
        Timer1.start();
    }
    // Stays disabled until MciStop or the end of the play enables it again.
    form.cmdPlay->setEnabled(false);
}

void SonitraPlayer::MciStop() {
    if (!sharedDevice().MciOpened)
        return;
    // Without a running play no command is sent, but the Play button is enabled in either case.
    if (Timer1.isActive()) {
        mciExecute(QStringLiteral("stop MciAlias"));
        Timer1.stop();
    }
    if (!gone())
        form.cmdPlay->setEnabled(true);
}

void SonitraPlayer::MciRewind() {
    if (!sharedDevice().MciOpened)
        return;
    // Timer1 is left alone: after a rewind during play, the next tick judges by the device's mode
    // whether the play has ended.
    mciExecute(QStringLiteral("seek MciAlias to start"));
    if (!gone())
        form.sldPos->setValue(0);
}

void SonitraPlayer::PlayStatusCheck() {
    // A tick inside a tick (a box or a handler of Done runs the event loop) is passed over.
    if (ticking_)
        return;
    ticking_ = true;
    // Lowers the flag on every way out. It touches this object, which held() keeps alive until the
    // tick returns.
    const auto lower = qScopeGuard([this] { ticking_ = false; });
    olex::Args none;
    QString reply;
    if (mciSendString(QStringLiteral("status MciAlias mode"), &reply, kReplySize) != 0) {
        // Another player closed the device: this play has ended.
        Timer1.stop();
        form.cmdPlay->setEnabled(true);
        if (raise)
            raise(ev::Done, none);
        return;
    }
    // Only the first seven characters count, so whatever follows the word in the reply does not
    // matter.
    if (reply.left(7) == QLatin1String("stopped")) {
        // Stopped before Done is raised, so that a handler of Done can call MciPlay and really
        // start a new play.
        Timer1.stop();
        if (form.RewindCheckBox->isChecked())
            MciRewind();
        if (gone())
            return;
        form.cmdPlay->setEnabled(true);
        if (raise)
            raise(ev::Done, none);
        if (gone())
            return;
    }
    // Also reached after Done, so the slider and label show the position after a rewind, or that
    // of a play the handler began.
    mciSendString(QStringLiteral("status MciAlias position"), &reply, kReplySize);
    form.sldPos->setValue(static_cast<int>(ReplyNumber(reply)));
    // Reads the slider back and not the reply, so the time shown never exceeds the slider's
    // maximum.
    form.lblCurrentTime->setText(MsecTimeFormat(form.sldPos->value()));
}

} // namespace lmv::sonitra
