#pragma once
// A medium played by the system's media framework, as a module of its own
// (liblmvmediaplayback.so) loaded when a medium is first opened: the framework draws in the
// libraries of several sound systems and of the network, which would cost every start of
// the program. The device (mcidevice.h) keeps the MCI rules on top of it. The module makes
// and destroys the object; no exception crosses its interface.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace lmv::mci {

class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;

    // Loads the file and waits (running the event loop, without user input) until it can be
    // played, paused at its start, with its length known; with pictures, a video's first
    // picture has arrived. False when it cannot be played.
    virtual bool load(const QString& file, bool pictures) = 0;
    virtual bool hasPictures() const = 0;
    virtual QSize pictureSize() const = 0;
    virtual QImage picture() const = 0;  // the latest picture; null before the first
    virtual qint64 duration() const = 0; // ms
    virtual qint64 position() const = 0; // ms
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual float volume() const = 0; // 0..1
    virtual void setVolume(float volume) = 0;
    virtual void setRate(double rate) = 0; // 1 is normal speed
    // The system has a sound output to play to (a sound device, or a sound server).
    virtual bool hasAudioOutput() const = 0;

    std::function<void()> onEnded;   // the medium played to its end
    std::function<void()> onFailed;  // the framework reported an error
    std::function<void()> onPicture; // a new picture arrived
};

} // namespace lmv::mci

extern "C" {
// The module's one entry: a new playback, owned by the caller (deleted through its virtual
// destructor, in the module's code); nullptr when none can be made.
using LmvMediaPlaybackCreateFn = lmv::mci::MediaPlayback* (*)();
}
