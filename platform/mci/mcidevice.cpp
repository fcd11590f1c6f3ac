#include "platform/mci/mcidevice.h"

#include "platform/mci/videoview.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <cmath>

namespace lmv::mci {

namespace {

constexpr int kLoadTimeoutMs = 15000;
constexpr int kFirstPictureTimeoutMs = 5000;

// Runs the event loop, without user input, until done() holds or the time is up.
template <class Done> bool waitFor(Done done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done();
}

} // namespace

MciDevice::MciDevice(DeviceType type, QWidget* parent) : type_(type), parent_(parent) {
    player_.setAudioOutput(&audio_);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            ended();
    });
    // A medium that fails while it plays has stopped.
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (ready_)
            stop();
    });
}

MciDevice::~MciDevice() {
    player_.stop();
    delete view_.data();
}

MCIERROR MciDevice::open(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile())
        return MCIERR_FILE_NOT_FOUND;
    if (type_ == DeviceType::Sequencer) {
        if (const MCIERROR e = renderMidi(file, &midi_))
            return e;
        player_.setSource(QUrl::fromLocalFile(midi_.wav->fileName()));
    } else {
        player_.setVideoSink(&sink_);
        player_.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    bool failed = false;
    const auto watch =
        connect(&player_, &QMediaPlayer::errorOccurred, this, [&failed] { failed = true; });
    const auto loaded = [&] {
        const auto s = player_.mediaStatus();
        return failed || s == QMediaPlayer::InvalidMedia ||
               (s != QMediaPlayer::LoadingMedia && s != QMediaPlayer::NoMedia);
    };
    if (!waitFor(loaded, kLoadTimeoutMs) || failed ||
        player_.mediaStatus() == QMediaPlayer::InvalidMedia) {
        disconnect(watch);
        return MCIERR_INVALID_FILE;
    }
    // Paused, the pipeline prerolls: the first picture reaches the sink.
    player_.pause();
    if (player_.hasVideo()) {
        waitFor([&] { return failed || sink_.videoFrame().isValid(); }, kFirstPictureTimeoutMs);
        sourceSize_ = sink_.videoFrame().size();
        view_ = new VideoView(&sink_, parent_);
        view_->onLeaveFullScreen = [this] { stop(); };
        view_->hide();
    }
    waitFor([&] { return failed || player_.duration() > 0; }, kFirstPictureTimeoutMs);
    disconnect(watch);
    if (failed)
        return MCIERR_INVALID_FILE;
    length_ = type_ == DeviceType::Sequencer ? midi_.lengthMs : player_.duration();
    ready_ = true;
    return 0;
}

qint64 MciDevice::position() const {
    if (!ready_)
        return 0;
    if (atEnd_)
        return length_;
    return std::clamp<qint64>(player_.position(), 0, length_);
}

QString MciDevice::mode() const {
    if (!ready_)
        return QStringLiteral("not ready");
    return playing_ ? QStringLiteral("playing") : QStringLiteral("stopped");
}

int MciDevice::volume() const {
    return static_cast<int>(std::lround(audio_.volume() * 1000.0));
}

void MciDevice::setVolume(int volume) {
    audio_.setVolume(std::clamp(volume, 0, 1000) / 1000.0f);
}

void MciDevice::setSpeed(int speed) {
    player_.setPlaybackRate(speed / 1000.0);
}

void MciDevice::play(bool fullScreen) {
    if (view_) {
        view_->setFullScreen(fullScreen);
        view_->show();
    }
    if (atEnd_) {
        // Playing from the end ends at once.
        leaveFullScreen();
        return;
    }
    playing_ = true;
    player_.play();
}

void MciDevice::stop() {
    if (playing_)
        player_.pause();
    playing_ = false;
    leaveFullScreen();
}

MCIERROR MciDevice::seek(qint64 to) {
    if (to < 0 || to > length_)
        return MCIERR_OUTOFRANGE;
    playing_ = false;
    atEnd_ = to == length_ && to > 0;
    player_.pause();
    player_.setPosition(to);
    leaveFullScreen();
    return 0;
}

void MciDevice::showWindow(bool show) {
    if (view_)
        view_->setVisible(show);
}

void MciDevice::ended() {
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
