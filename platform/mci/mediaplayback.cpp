// The media module: playback on Qt Multimedia (GStreamer) with an audio output always
// attached, so that a medium plays, silently, where there is no sound card; the device
// asks whether there is one.
#include "platform/mci/mediaplayback.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <new>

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

class QtPlayback final : public MediaPlayback {
public:
    QtPlayback() {
        player_.setAudioOutput(&audio_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia && onEnded)
                                 onEnded();
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_, [this] {
            failed_ = true;
            if (onFailed)
                onFailed();
        });
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &context_, [this] {
            if (onPicture)
                onPicture();
        });
    }
    ~QtPlayback() override {
        QObject::disconnect(&player_, nullptr, &context_, nullptr);
        QObject::disconnect(&sink_, nullptr, &context_, nullptr);
        player_.stop();
    }

    bool load(const QString& file, bool pictures) override {
        failed_ = false;
        if (pictures)
            player_.setVideoSink(&sink_);
        player_.setSource(QUrl::fromLocalFile(file));
        const auto loaded = [&] {
            const auto s = player_.mediaStatus();
            return failed_ || s == QMediaPlayer::InvalidMedia ||
                   (s != QMediaPlayer::LoadingMedia && s != QMediaPlayer::NoMedia);
        };
        if (!waitFor(loaded, kLoadTimeoutMs) || failed_ ||
            player_.mediaStatus() == QMediaPlayer::InvalidMedia)
            return false;
        // Paused, the pipeline prerolls: the first picture reaches the sink.
        player_.pause();
        if (hasPictures()) {
            waitFor([&] { return failed_ || sink_.videoFrame().isValid(); },
                    kFirstPictureTimeoutMs);
            pictureSize_ = sink_.videoFrame().size();
        }
        waitFor([&] { return failed_ || player_.duration() > 0; }, kFirstPictureTimeoutMs);
        return !failed_;
    }
    bool hasPictures() const override { return player_.videoSink() && player_.hasVideo(); }
    QSize pictureSize() const override { return pictureSize_; }
    QImage picture() const override {
        QVideoFrame f = sink_.videoFrame();
        return f.isValid() ? f.toImage() : QImage();
    }
    qint64 duration() const override { return player_.duration(); }
    qint64 position() const override { return player_.position(); }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void setPosition(qint64 ms) override { player_.setPosition(ms); }
    float volume() const override { return audio_.volume(); }
    void setVolume(float volume) override { audio_.setVolume(volume); }
    void setRate(double rate) override { player_.setPlaybackRate(rate); }
    bool hasAudioOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

private:
    QObject context_; // the receiver of the player's signals
    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoSink sink_;
    QSize pictureSize_;
    bool failed_ = false;
};

} // namespace

} // namespace lmv::mci

// The caller takes the object into its own ownership at once (a C entry cannot return one).
extern "C" __attribute__((visibility("default"))) lmv::mci::MediaPlayback*
lmvMediaPlaybackCreate() {
    return new (std::nothrow) lmv::mci::QtPlayback();
}
