#pragma once
// The player's engine: the medium opened under the one alias "MciAlias" by command strings,
// play, stop and rewind, the 500 ms status timer that raises Done, the sliders, speed and
// full screen, and the time texts. The device state (open flag, length, file name) is one
// copy for every player of the process, as the alias is.

#include "controls/sonitra/playerform.h"
#include "platform/olex/dispatch.h"

#include <QPointer>
#include <QTimer>
#include <functional>

namespace lmv::sonitra {

// The state of the device that all players of the process share.
struct SharedDevice {
    bool MciOpened = false;
    qint32 MciLength = 0;
    QString MciFileName;
};
SharedDevice& sharedDevice();

class SonitraPlayer : public QObject {
    Q_OBJECT
public:
    explicit SonitraPlayer(QWidget* surface);
    ~SonitraPlayer() override;

    // The members of the control.
    qint16 ExtentionType = 0;
    QString Filename;
    bool QuickPlay = false;
    qint32 NeedHeight = 0;
    qint32 NeedWidth = 0;

    // Raises an event of the control.
    std::function<void(olex::DispId id, olex::Args& args)> raise;
    // Assigns NeedHeight and NeedWidth as the host would (stored and reported).
    std::function<void(qint32 height, qint32 width)> letNeedSize;
    // A reference to the control, held while a handler of an inner control or of the timer
    // runs, so that the control outlives anything the host does meanwhile.
    std::function<olex::Ptr<olex::IUnknown>()> hold;

    void MediaLoad();
    void MciPlay();
    void MciStop();
    void MciClose();
    void MciRewind();
    // The end of the player: the timer stopped and the shared device closed, whoever opened it.
    void End();

    PlayerForm form;
    QTimer Timer1;

private:
    void PlayInfoClear();
    void MciOpen();
    void PlayStatusCheck();
    void ClickEventRaise();
    // A message box with the text of a failed command (OK alone).
    void failureBox(quint32 code);
    void bindHandlers();
    void relayClicks();
    // True once the player has ended (the host may end it while a message box or the open
    // lets the event loop run): a handler then leaves the device and the inner controls be.
    bool gone() const { return ended_ || surface_.isNull(); }
    // A handler of an inner control or of the timer, run with the control held. When the
    // host ended the control meanwhile, the reference goes only once the event loop is back,
    // so that the timer or control whose signal is running is not destroyed under it.
    template <class F> auto held(F f) {
        return [this, f](auto&&...) {
            auto keep = hold ? hold() : olex::Ptr<olex::IUnknown>();
            f();
            if (gone() && keep)
                QTimer::singleShot(0, [keep = std::move(keep)] {});
        };
    }

    QPointer<QWidget> surface_;
    bool ended_ = false;

    bool SliderHeld = false;
    bool PlayingBeforeDrag = false;
    bool ticking_ = false;
};

} // namespace lmv::sonitra
