#pragma once
// One open MCI device: a medium played by the media module (mediaplayback.h). Where the
// framework behaves otherwise, the device keeps to MCI: stop keeps the position; the mode
// reads "stopped" after the end and after a seek (a seek stops playback); the position
// equals the length at the end; the length and the picture's size are known when open
// returns.

#include "platform/mci/mcicommand.h"
#include "platform/mci/midirender.h"
#include "platform/mci/videoview.h"

#include <QPointer>
#include <QSize>
#include <memory>

namespace lmv::mci {

class MediaPlayback;

class MciDevice {
public:
    // parent: the window that shows the picture of a video (nullptr: a window of its own).
    MciDevice(DeviceType type, QWidget* parent);
    ~MciDevice();
    MciDevice(const MciDevice&) = delete;
    MciDevice& operator=(const MciDevice&) = delete;

    // Loads the file and waits (running the event loop, without user input) until it is
    // ready to play, its length known and, for a video, its first picture shown.
    // MCIERR_CANNOT_LOAD_DRIVER when the media module cannot be loaded; a medium without
    // pictures (audio, MIDI) where the system has no sound output:
    // MCIERR_WAVE_OUTPUTSUNSUITABLE, or MCIERR_SEQ_NOMIDIPRESENT for the sequencer.
    MCIERROR open(const QString& file);
    bool ready() const { return ready_; }
    DeviceType type() const { return type_; }

    qint64 length() const { return length_; }
    qint64 position() const;
    QString mode() const;
    int volume() const; // 0..1000
    void setVolume(int volume);
    void setSpeed(int speed); // 1000 is normal speed
    QSize sourceSize() const { return sourceSize_; }
    bool hasWindow() const { return view_ != nullptr; }
    VideoView* view() const { return view_.data(); }

    void play(bool fullScreen);
    void stop();
    MCIERROR seek(qint64 position);
    void showWindow(bool show);

private:
    void ended();
    void leaveFullScreen();

    DeviceType type_;
    QPointer<QWidget> parent_;
    std::unique_ptr<MediaPlayback> playback_;
    QPointer<VideoView> view_;
    RenderedMidi midi_;
    qint64 length_ = 0;
    QSize sourceSize_;
    bool ready_ = false;
    bool playing_ = false;
    bool atEnd_ = false;
};

} // namespace lmv::mci
