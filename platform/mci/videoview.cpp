#include "platform/mci/videoview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVideoSink>

namespace lmv::mci {

VideoView::VideoView(QVideoSink* sink, QWidget* parent) : QWidget(parent), home_(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
        frame_ = f;
        update();
    });
    if (parent) {
        parent->installEventFilter(this);
        fillParent();
    }
}

void VideoView::fillParent() {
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
    QVideoFrame f = frame_;
    return f.isValid() ? f.toImage() : QImage();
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
    if (fullScreen_ && e->key() == Qt::Key_Escape && onLeaveFullScreen) {
        onLeaveFullScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace lmv::mci
