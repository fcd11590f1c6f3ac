#pragma once
// The player's engine: the medium opened under the one alias "MciAlias" by command strings,
// play, stop and rewind, the 500 ms status timer that raises Done, the sliders, speed and
// full screen, and the time texts. The device state (open flag, length, file name) is one
// copy for every player of the process, as the alias is.

#include "controls/sonitra/playerform.h"
#include "platform/olex/dispatch.h"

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

    void MediaLoad();
    void MciPlay();
    void MciStop();
    void MciClose();
    void MciRewind();
    // The end of the player: the shared device closed; the labels and slider cleared while
    // the surface is still there.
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

    bool SliderHeld = false;
    bool PlayingBeforeDrag = false;
    bool ticking_ = false;
};

} // namespace lmv::sonitra
