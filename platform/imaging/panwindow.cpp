/*
 * Paints the view's whole picture, fitted and centred, with a red frame around the visible part,
 * and turns left presses and drags into pans of the view. Painting and mouse handling take the
 * picture's place from the same pictureArea(), so frame and pointer agree. Size, pixels and
 * visible part are asked of the view on each call; none is kept here.
 */
#include "platform/imaging/panwindow.h"

#include "platform/imaging/imageview.h"

#include <QMouseEvent>
#include <QPainter>

namespace lmv::imaging {

namespace {
constexpr int kSide = 160; // the window's longer side, in pixels
}

PanWindow::PanWindow(ImageView* view) : QWidget(view, Qt::Tool), view_(view) {
    setObjectName(QStringLiteral("PanWindow"));
    setWindowTitle(QStringLiteral("パン"));
    resize(kSide, kSide);
}

QRectF PanWindow::pictureArea() const {
    const QSize own = view_->buffer().size();
    if (own.isEmpty())
        return {};
    // A 400 by 200 picture in a window of 160 by 160 becomes 160 by 80 at (0, 40).
    const QSizeF fitted = QSizeF(own).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {(width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

void PanWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const QRectF area = pictureArea();
    ImageBuffer& buffer = view_->buffer();
    if (area.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(area, buffer.pixels());
    const QRectF seen = view_->visiblePart();
    if (seen.isEmpty())
        return;
    // One factor serves both axes, because the fit keeps the picture's proportions.
    const double k = area.width() / buffer.size().width();
    p.setPen(QPen(Qt::red, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area.x() + seen.x() * k, area.y() + seen.y() * k, seen.width() * k,
                      seen.height() * k)
                   .adjusted(0.5, 0.5, -0.5, -0.5));
}

void PanWindow::panToward(const QPointF& at) {
    const QRectF area = pictureArea();
    if (area.isEmpty())
        return;
    // The reverse of the paint factor: with 400 pixels shown over 160 it is 2.5, so a press at
    // (80, 80) in an area starting at (0, 40) pans to (200, 100).
    const double k = view_->buffer().size().width() / area.width();
    view_->panTo(QPointF((at.x() - area.x()) * k, (at.y() - area.y()) * k));
}

void PanWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        panToward(e->position());
}

void PanWindow::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton)
        panToward(e->position());
}

} // namespace lmv::imaging
