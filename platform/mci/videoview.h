#pragma once
// The window that shows a video device's picture: the latest frame drawn over the whole
// widget. It fills its parent window; for a full-screen play it becomes a full-screen
// window of its own until it is put back (a click or Escape there stops the play).

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace lmv::mci {

class VideoView : public QWidget {
    Q_OBJECT
public:
    // picture: the medium's latest picture (null before the first); the view is told of a
    // new one by update(). parent: the window the picture is shown in; nullptr gives a
    // window of its own.
    VideoView(std::function<QImage()> picture, QWidget* parent);

    // Full screen on or off; back in its parent window (or as it was) when off.
    void setFullScreen(bool on);
    bool isFullScreenPlay() const { return fullScreen_; }
    // Called when the user leaves a full-screen play (click or Escape).
    std::function<void()> onLeaveFullScreen;

    QImage currentImage() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillParent();

    std::function<QImage()> picture_;
    QPointer<QWidget> home_; // the parent window
    bool fullScreen_ = false;
};

} // namespace lmv::mci
