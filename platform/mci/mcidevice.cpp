/*
 * Plays one medium by MCI's rules on top of a MediaPlayback. open() builds the chain: a sequencer
 * file is first rendered to a temporary WAV, the playback loads the source, and a medium with
 * pictures gets a VideoView fed from the playback. ready_ is set last and gates the other calls.
 * playing_ and atEnd_ are the device's own record of its state, from which mode() and position()
 * answer, and the playback's callbacks update them through ended() and stop().
 */
#include "platform/mci/mcidevice.h"

#include "common/programmodule.h"
#include "platform/mci/audiooutput.h"
#include "platform/mci/mediaplayback.h"
#include "platform/mci/videoview.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

namespace lmv::mci {

namespace {

// A new playback from the media module, loaded on first use; nullptr when the module cannot
// be loaded.
std::unique_ptr<MediaPlayback> newPlayback() {
    // The static keeps the first result for the life of the process, even a null one, so a failed
    // lookup is not repeated.
    static const auto create = reinterpret_cast<LmvMediaPlaybackCreateFn>(
        ProgramModuleSymbol(OpenProgramModule(QStringLiteral("liblmvmediaplayback.so"),
                                              LMV_MEDIA_PLAYBACK, {"lmvMediaPlaybackCreate"}),
                            "lmvMediaPlaybackCreate"));
    return std::unique_ptr<MediaPlayback>(create ? create() : nullptr);
}

} // namespace

MciDevice::MciDevice(DeviceType type, QWidget* parent) : type_(type), parent_(parent) {}

// The order matters: the view's picture function holds a bare pointer to the playback, and the
// playback may be reading the WAV that midi_ owns. Without the reset, midi_ would be destroyed
// first, as it is declared later. The view's pointer is null if the parent window has already
// deleted it.
MciDevice::~MciDevice() {
    delete view_.data(); // it shows the playback's pictures
    playback_.reset();
}

MCIERROR MciDevice::open(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile())
        return MCIERR_FILE_NOT_FOUND;
    QString source = info.absoluteFilePath();
    if (type_ == DeviceType::Sequencer) {
        if (const MCIERROR e = renderMidi(file, &midi_))
            return e;
        source = midi_.wav->fileName();
    }
    playback_ = newPlayback();
    if (!playback_)
        return MCIERR_CANNOT_LOAD_DRIVER;
    // Set before load(), which runs the event loop. A failure during loading is ignored by the
    // handler, as ready_ is still false, and comes back as load()'s result.
    playback_->onEnded = [this] { ended(); };
    // A medium that fails while it plays has stopped.
    playback_->onFailed = [this] {
        if (ready_)
            stop();
    };
    if (!playback_->load(source, type_ == DeviceType::Media))
        return MCIERR_INVALID_FILE;
    // Sound alone, with nowhere to play it, would play in silence with the time running.
    const std::optional<bool> probed = probedAudioOutput();
    // A probed answer, when there is one, overrides the playback's own. A video is let through
    // without sound output.
    if (!playback_->hasPictures() && !(probed ? *probed : playback_->hasAudioOutput())) {
        playback_.reset();
        return type_ == DeviceType::Sequencer ? MCIERR_SEQ_NOMIDIPRESENT
                                              : MCIERR_WAVE_OUTPUTSUNSUITABLE;
    }
    if (playback_->hasPictures()) {
        sourceSize_ = playback_->pictureSize();
        view_ = new VideoView([p = playback_.get()] { return p->picture(); }, parent_);
        view_->onLeaveFullScreen = [this] { stop(); };
        view_->hide();
        // Holds a QPointer, so a picture arriving after the view is gone is dropped.
        playback_->onPicture = [view = view_] {
            if (view)
                view->update();
        };
    }
    // A MIDI length comes from the number of rendered frames, not from the framework.
    length_ = type_ == DeviceType::Sequencer ? midi_.lengthMs : playback_->duration();
    ready_ = true;
    return 0;
}

qint64 MciDevice::position() const {
    if (!ready_)
        return 0;
    if (atEnd_)
        return length_;
    return std::clamp<qint64>(playback_->position(), 0, length_);
}

QString MciDevice::mode() const {
    if (!ready_)
        return QStringLiteral("not ready");
    return playing_ ? QStringLiteral("playing") : QStringLiteral("stopped");
}

int MciDevice::volume() const {
    // Rounded because a float is inexact: 0.7f times 1000 is just under 700 and would be cut to
    // 699.
    return ready_ ? static_cast<int>(std::lround(playback_->volume() * 1000.0)) : 0;
}

void MciDevice::setVolume(int volume) {
    if (ready_)
        playback_->setVolume(std::clamp(volume, 0, 1000) / 1000.0f);
}

void MciDevice::setSpeed(int speed) {
    if (ready_)
        playback_->setRate(speed / 1000.0);
}

void MciDevice::play(bool fullScreen) {
    if (!ready_)
        return;
    if (view_) {
        view_->setFullScreen(fullScreen);
        view_->show();
    }
    // atEnd_ is cleared only by a seek to an earlier position, so that must come before playing
    // again.
    if (atEnd_) {
        // Playing from the end ends at once.
        leaveFullScreen();
        return;
    }
    playing_ = true;
    playback_->play();
}

void MciDevice::stop() {
    if (playing_)
        playback_->pause();
    playing_ = false;
    leaveFullScreen();
}

MCIERROR MciDevice::seek(qint64 to) {
    // The range is tested first. Until open() succeeds length_ is 0, so only a seek to 0 reaches
    // the not-ready error.
    if (to < 0 || to > length_)
        return MCIERR_OUTOFRANGE;
    if (!ready_)
        return MCIERR_DEVICE_NOT_READY;
    playing_ = false;
    // With a length of 5000, seeking to 5000 counts as the end. In a medium of length 0, position
    // 0 is the start.
    atEnd_ = to == length_ && to > 0;
    playback_->pause();
    playback_->setPosition(to);
    leaveFullScreen();
    return 0;
}

void MciDevice::showWindow(bool show) {
    if (view_)
        view_->setVisible(show);
}

void MciDevice::ended() {
    // An end reported after a stop or seek must not move the position to the end.
    if (!playing_)
        return;
    playing_ = false;
    atEnd_ = true;
    leaveFullScreen();
}

void MciDevice::leaveFullScreen() {
    if (view_ && view_->isFullScreenPlay())
        view_->setFullScreen(false);
}

} // namespace lmv::mci
