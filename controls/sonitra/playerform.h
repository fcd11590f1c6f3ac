#pragma once
// The inner controls of the player, placed on the control's surface at their design-time
// positions (in twips): the buttons, the position slider and time labels in picCtlbase, the
// video options in picOpPanel, and picAvi, the window of the video picture.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>

namespace lmv::sonitra {

// A slider that tells of mouse presses, moves and releases after it has handled them, so
// that its value is the one the mouse left.
class PlayerSlider : public QSlider {
    Q_OBJECT
public:
    explicit PlayerSlider(QWidget* parent);
    std::function<void()> onPress, onMove, onRelease;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A position or size in twips.
struct TwipsRect {
    int left, top, width, height;
};

struct PlayerForm {
    explicit PlayerForm(QWidget* surface);

    QWidget* picCtlbase;
    PlayerSlider* sldPos;
    QCheckBox* RewindCheckBox;
    QPushButton* cmdStop;
    QPushButton* cmdPlay;
    QPushButton* cmdPrev;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* lblTotalTime;
    QLabel* lblCurrentTime;
    QWidget* picOpPanel;
    PlayerSlider* VolumeBar;
    PlayerSlider* PlaySpeedBar;
    QGroupBox* ScrnSizeGroup;
    QRadioButton* NormalScrnOptionButton;
    QRadioButton* FullScrnOptionButton;
    QLabel* Label7;
    QLabel* Label1[3];
    QLabel* Label8;
    QLabel* Label3;
    QWidget* picAvi;

    // Where picCtlbase and picAvi stand, in twips; place() moves them there.
    TwipsRect ctlbase{0, 0, 3975, 2385};
    TwipsRect avi{4200, 480, 1890, 1410};
    static constexpr int kOpPanelTop = 1100;
    static constexpr int kOpPanelHeight = 1100;
    void place();
};

// Places a widget at a position in twips within its parent.
void placeTwips(QWidget* w, const TwipsRect& r);

} // namespace lmv::sonitra
