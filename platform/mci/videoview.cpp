/*
 * Paints the latest picture, pulled from a callback, over the whole widget. An event filter on the
 * parent keeps the view at the parent's size. Full-screen play detaches the view into a top-level
 * window, while home_ remembers where it goes back.
 */
#include "platform/mci/videoview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace lmv::mci {

VideoView::VideoView(std::function<QImage()> picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), home_(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent) {
        parent->installEventFilter(this);
        fillParent();
    }
}

void VideoView::fillParent() {
    // In full screen the parent's resizes must not shrink the view; setFullScreen(false) catches
    // up by calling this again.
    if (home_ && !fullScreen_)
        setGeometry(home_->rect());
}

bool VideoView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == home_ && e->type() == QEvent::Resize)
        fillParent();
    return QWidget::eventFilter(watched, e);
}

void VideoView::setFullScreen(bool on) {
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    if (on) {
        // Changing the parent hides a widget in Qt, so both directions have to show it again.
        setParent(nullptr, Qt::Window);
        showFullScreen();
        activateWindow();
        setFocus();
        return;
    }
    if (home_) {
        setParent(home_);
        fillParent();
        show();
    } else {
        showNormal();
    }
}

QImage VideoView::currentImage() const {
    return picture_ ? picture_() : QImage();
}

void VideoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage image = currentImage();
    if (image.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(rect(), image);
}

void VideoView::mousePressEvent(QMouseEvent* e) {
    if (fullScreen_ && onLeaveFullScreen)
        onLeaveFullScreen();
    QWidget::mousePressEvent(e);
}

void VideoView::keyPressEvent(QKeyEvent* e) {
    // Escape is consumed here; leaving full screen is up to the callback.
    if (fullScreen_ && e->key() == Qt::Key_Escape && onLeaveFullScreen) {
        onLeaveFullScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace lmv::mci
