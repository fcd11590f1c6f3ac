/*
 * Shows a part of a picture in a scrollable widget and lets it be moved, edited and clicked. The
 * source rectangle, on the picture, is mapped onto the destination rectangle, in the view, and
 * each has a clip; all four are kept in twips. Changes to them or to the picture end in changed(),
 * which drops the cached scaled copy, refreshes the scroll bars and the pan window, and emits
 * displayChanged. paintGeometry() turns the rectangles into pixels for paintEvent() and, by way of
 * visiblePart(), for panTo().
 */
#include "platform/imaging/imageview.h"

#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/panwindow.h"
#include "platform/imaging/pointer.h"
#include "platform/imaging/resample.h"
#include "platform/ui/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace lmv::imaging {

namespace {

double perPixelX() {
    return ui::twipsPerPixelX();
}
double perPixelY() {
    return ui::twipsPerPixelY();
}

// A rectangle in twips as pixels of the screen, or back.
QRectF toPixels(const QRectF& twips) {
    return {twips.x() / perPixelX(), twips.y() / perPixelY(), twips.width() / perPixelX(),
            twips.height() / perPixelY()};
}

// The largest scaled copy of a part of the picture that is kept for painting, as a number
// of the view's own areas; beyond that the painter scales the visible part itself.
constexpr double kScaledCopyLimit = 4.0;

} // namespace

ImageView::ImageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, Qt reports moves only while a button is down, and mouseMoved would miss
    // the rest.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Window); // the colour of the window around it
    viewport()->setAutoFillBackground(true);
}

ImageView::~ImageView() {
    // The view owns the pan window. Deleting a null pointer does nothing, so it need not have been
    // created.
    delete pan_.data();
}

void ImageView::load(const QString& path, const QSizeF& fitBox) {
    // Rounded up, so that a fraction of a pixel does not make the decoded picture smaller than its
    // box. An invalid fitBox asks for every pixel.
    const QSize box = fitBox.isValid() ? QSize(int(std::ceil(fitBox.width() / perPixelX())),
                                               int(std::ceil(fitBox.height() / perPixelY())))
                                       : QSize();
    try {
        buffer_.load(path, box);
    } catch (...) {
        changed(); // the view shows nothing of the file before
        throw;
    }
    // The rectangles are set before changed(), so that the scroll bars and the receivers of
    // displayChanged see the new ones. Without autoRects_ they stay as they were for the picture
    // before.
    if (autoRects_)
        setAllRectsToPicture();
    changed();
}

double ImageView::bitmapWidth() const {
    // Taken from the image's own size, not from the pixels held, so a reduced decode does not
    // alter the result.
    return buffer_.isNull() ? 0 : buffer_.size().width() * perPixelX();
}

double ImageView::bitmapHeight() const {
    return buffer_.isNull() ? 0 : buffer_.size().height() * perPixelY();
}

QSizeF ImageView::fileImageSize(const QString& path) {
    const QSize s = imageFileSize(path);
    return {s.width() * perPixelX(), s.height() * perPixelY()};
}

// The client area follows the view's own size at once, also while it is hidden (when the
// viewport is laid out only later).
double ImageView::innerWidth() const {
    const QScrollBar* bar = verticalScrollBar();
    // isVisibleTo() tells whether the bar would show if the view did, and sizeHint() needs no
    // layout, so both serve a hidden view.
    const int w = contentsRect().width() - (bar->isVisibleTo(this) ? bar->sizeHint().width() : 0);
    return std::max(0, w) * perPixelX();
}

double ImageView::innerHeight() const {
    const QScrollBar* bar = horizontalScrollBar();
    const int h = contentsRect().height() - (bar->isVisibleTo(this) ? bar->sizeHint().height() : 0);
    return std::max(0, h) * perPixelY();
}

void ImageView::setDestinationRect(const QRectF& twips) {
    dst_ = twips;
    changed();
}

void ImageView::setDestinationClip(const QRectF& twips) {
    dstClip_ = twips;
    changed();
}

void ImageView::setSourceRect(const QRectF& twips) {
    src_ = twips;
    changed();
}

void ImageView::setSourceClip(const QRectF& twips) {
    srcClip_ = twips;
    changed();
}

void ImageView::setAllRectsToPicture() {
    // Source and destination are equal, so the picture appears at its own size in the top left
    // corner. With no picture all four are empty and nothing is painted. The caller has to call
    // changed() afterwards.
    const QRectF whole(0, 0, bitmapWidth(), bitmapHeight());
    dst_ = dstClip_ = src_ = srcClip_ = whole;
}

void ImageView::setAutoRepaint(bool on) {
    autoRepaint_ = on;
    // Catches up on changes made while changed() was leaving the viewport alone.
    if (on)
        viewport()->update();
}

void ImageView::setScrolling(bool on) {
    scrolling_ = on;
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    updateScrollBars();
    changed();
}

void ImageView::changed() {
    // paintEvent() compares only the part and the size of the copy, which stay equal after, say, a
    // contrast change; a copy kept here would go on showing the old pixels.
    scaled_ = {};
    updateScrollBars();
    if (autoRepaint_)
        viewport()->update();
    if (pan_)
        pan_->update();
    emit displayChanged();
}

void ImageView::repaintImage() {
    // Paints at once rather than on return to the event loop, and whatever autoRepaint_ says.
    viewport()->repaint();
    if (pan_)
        pan_->update();
}

void ImageView::updateScrollBars() {
    const QRectF d = toPixels(dst_);
    const bool scroll = scrolling_ && !buffer_.isNull();
    // The range is what sticks out past the viewport: a destination ending at pixel 1000 in a
    // viewport 600 wide gives 0 to 400. With scrolling off or no picture it is 0, which also
    // brings the bar back to 0.
    const int w = scroll ? std::max(0, int(std::ceil(d.right())) - viewport()->width()) : 0;
    const int h = scroll ? std::max(0, int(std::ceil(d.bottom())) - viewport()->height()) : 0;
    horizontalScrollBar()->setRange(0, w);
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, h);
    verticalScrollBar()->setPageStep(viewport()->height());
}

QPointF ImageView::scrollOffset() const {
    if (!scrolling_)
        return {};
    return {double(horizontalScrollBar()->value()), double(verticalScrollBar()->value())};
}

void ImageView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void ImageView::scrollContentsBy(int, int) {
    // The viewport is repainted rather than shifted, since paintGeometry() reads the new offset
    // from the bars.
    viewport()->update();
    if (pan_)
        pan_->update();
}

// Works out where the visible picture goes (target, in viewport pixels), which of the held pixels
// fill it (heldPart) and what bounds the painting (clip). False means there is nothing to paint,
// and the outputs are then not to be used. The test for empty rectangles also keeps the divisions
// below from dividing by zero.
bool ImageView::paintGeometry(QRectF* target, QRectF* heldPart, QRectF* clip) const {
    if (buffer_.isNull() || src_.isEmpty() || dst_.isEmpty())
        return false;
    const QPointF offset = scrollOffset();
    const QRectF dst = toPixels(dst_).translated(-offset);
    const QRectF src = toPixels(src_);
    const QRectF picture(QPointF(0, 0), QSizeF(buffer_.size()));
    const QRectF part = src.intersected(toPixels(srcClip_)).intersected(picture);
    if (part.isEmpty())
        return false;
    // Cutting the source cuts the target in proportion: with 200 source pixels shown on 100, sx is
    // 0.5, and a source clip that starts 40 pixels in moves the target's left edge by 20.
    const double sx = dst.width() / src.width(), sy = dst.height() / src.height();
    *target = QRectF(dst.x() + (part.x() - src.x()) * sx, dst.y() + (part.y() - src.y()) * sy,
                     part.width() * sx, part.height() * sy);
    // From the image's own pixels to those held: 800 held of 4000 gives 0.2, so a part starting at
    // 1000 starts at 200 in the held image.
    const double hx = double(buffer_.pixels().width()) / buffer_.size().width();
    const double hy = double(buffer_.pixels().height()) / buffer_.size().height();
    *heldPart = QRectF(part.x() * hx, part.y() * hy, part.width() * hx, part.height() * hy);
    *clip = toPixels(dstClip_).translated(-offset).intersected(QRectF(viewport()->rect()));
    return !clip->isEmpty();
}

void ImageView::paintEvent(QPaintEvent*) {
    QRectF target, held, clip;
    if (!paintGeometry(&target, &held, &clip))
        return;
    QPainter p(viewport());
    p.setClipRect(clip);
    const QImage& pixels = buffer_.pixels();
    // Widened to whole pixels, then cut back to the image, as the widening can pass its edge.
    const QRect part = held.toAlignedRect().intersected(pixels.rect());
    const QRect to(QPoint(int(std::lround(target.x())), int(std::lround(target.y()))),
                   QSize(std::max(1, int(std::lround(target.width()))),
                         std::max(1, int(std::lround(target.height())))));
    if (part.size() == to.size()) {
        p.drawImage(to.topLeft(), pixels, part); // one pixel for one: no scaling
        return;
    }
    const double area = double(to.width()) * to.height();
    const double viewArea = std::max(1, viewport()->width() * viewport()->height());
    // In a view of 800x600 the limit is 1,920,000 pixels: a target of 1600x1200 just reaches it
    // and still gets a copy, while a larger one is scaled by the painter under the clip.
    if (area > kScaledCopyLimit * viewArea) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, pixels, held);
        return;
    }
    // Neither part nor size depends on the scroll offset, so scrolling reuses the copy. A null
    // copy, left by a failed resampling, is tried again at the next paint.
    if (scaled_.part != part || scaled_.size != to.size() || scaled_.image.isNull())
        scaled_ = {part, to.size(), resampled(pixels.copy(part), to.size())};
    p.drawImage(to.topLeft(), scaled_.image);
}

void ImageView::resizeImage(double widthTwips, double heightTwips) {
    const QSize before = buffer_.size();
    // At least one pixel each way, as the buffer refuses less. With no picture held this throws
    // before any rectangle is touched.
    buffer_.resize(QSize(std::max(1, int(std::lround(widthTwips / perPixelX()))),
                         std::max(1, int(std::lround(heightTwips / perPixelY())))));
    // The source rectangles name the same part of the picture at its new size, so the view
    // goes on showing what it showed (a catalog image is written from a shrunk copy of the
    // picture a thumbnail shows).
    const QSize after = buffer_.size();
    if (!before.isEmpty() && after != before) {
        // Going from 4000 pixels wide to 400 gives 0.1, so a source rectangle at 1500 twips moves
        // to 150. The destination rectangles stay, and the picture keeps its place in the view.
        const double sx = double(after.width()) / before.width();
        const double sy = double(after.height()) / before.height();
        const auto scaled = [sx, sy](const QRectF& r) {
            return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
        };
        src_ = scaled(src_);
        srcClip_ = scaled(srcClip_);
    }
    changed();
}

void ImageView::rotateImage(int hundredths, bool growCanvas, const QColor& fill) {
    // The four rectangles keep their values, even when growCanvas changes the picture's size.
    buffer_.rotate(hundredths, growCanvas, fill.rgba());
    changed();
}

void ImageView::changeSaturation(int level) {
    buffer_.changeSaturation(level);
    changed();
}

void ImageView::changeContrast(int level) {
    buffer_.changeContrast(level);
    changed();
}

void ImageView::saveImage(const QString& path, int formatCode, int bitsPerPixel,
                          int qualityFactor) {
    // This may replace a reduced decode with the full one. No changed() is needed for that, since
    // paintGeometry() takes its scale from whatever pixels are held.
    buffer_.save(path, formatCode, bitsPerPixel, qualityFactor);
}

void ImageView::copyToClipboard() {
    buffer_.copyToClipboard();
}

void ImageView::render(QPainter& painter, const QRectF& twips) {
    const QPaintDevice* device = painter.device();
    // An inch has 1440 twips, so on a device of 600 dots per inch 1440 twips become 600 units. The
    // source and destination rectangles play no part here: the whole picture is painted.
    const double kx = device ? device->logicalDpiX() / 1440.0 : 1.0 / perPixelX();
    const double ky = device ? device->logicalDpiY() / 1440.0 : 1.0 / perPixelY();
    buffer_.render(painter,
                   QRectF(twips.x() * kx, twips.y() * ky, twips.width() * kx, twips.height() * ky));
}

void ImageView::displayFailed() {
    buffer_.clear();
    changed();
}

void ImageView::showPanWindow(bool show) {
    if (!show) {
        if (pan_)
            pan_->hide();
        return;
    }
    // Created at the first request and afterwards only hidden and shown again.
    if (!pan_)
        pan_ = new PanWindow(this);
    pan_->show();
    pan_->raise();
}

QRectF ImageView::visiblePart() const {
    QRectF target, held, clip;
    if (!paintGeometry(&target, &held, &clip))
        return {};
    // Runs paintGeometry()'s mapping backwards, from the viewport to the held pixels (kx) and on
    // to the image's own (hx). If 800 held pixels of a 4000 wide image fill a target of 400 and
    // the clip leaves 100 to 300 of it, these are 200 to 600 held and 1000 to 3000 of the image.
    const QRectF seen = target.intersected(clip);
    const double kx = held.width() / target.width(), ky = held.height() / target.height();
    const double hx = double(buffer_.size().width()) / buffer_.pixels().width();
    const double hy = double(buffer_.size().height()) / buffer_.pixels().height();
    return {(held.x() + (seen.x() - target.x()) * kx) * hx,
            (held.y() + (seen.y() - target.y()) * ky) * hy, seen.width() * kx * hx,
            seen.height() * ky * hy};
}

// Brings the given pixel of the image to the centre of the part now seen. An empty visible part
// ends it early, which also rules out a source of zero width or height in the divisions.
void ImageView::panTo(const QPointF& picturePixel) {
    const QRectF seen = visiblePart();
    if (seen.isEmpty())
        return;
    const QRectF src = toPixels(src_), dst = toPixels(dst_);
    const double sx = dst.width() / src.width(), sy = dst.height() / src.height();
    const QPointF move((picturePixel.x() - seen.center().x()) * sx,
                       (picturePixel.y() - seen.center().y()) * sy);
    if (scrolling_) {
        // The bar keeps the value within its range, so the picture stops at its edge.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                        int(std::lround(move.x())));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(move.y())));
        return;
    }
    // Moving the view right means moving the picture left, hence the minus. The clip moves along
    // with the destination, just as both follow the scroll offset in paintGeometry().
    const QPointF twips(-move.x() * perPixelX(), -move.y() * perPixelY());
    dst_.translate(twips);
    dstClip_.translate(twips);
    changed();
}

void ImageView::setMousePointer(int style) {
    const std::optional<QCursor> cursor = pointerCursor(style, customPointer_);
    pointer_ = style;
    if (cursor)
        viewport()->setCursor(*cursor);
    else
        viewport()->unsetCursor();
}

void ImageView::setMouseIcon(const QCursor& cursor) {
    // Kept even while another pointer is in use, for setMousePointer() to pass on later.
    customPointer_ = cursor;
    if (pointer_ == kCustomPointer)
        viewport()->setCursor(cursor);
}

QPointF ImageView::twipsOf(const QPointF& pixels) const {
    // Positions count from the viewport's corner; the scroll offset is not added.
    return {pixels.x() * perPixelX(), pixels.y() * perPixelY()};
}

void ImageView::mousePressEvent(QMouseEvent* e) {
    // Pressing another button while the left one is down clears this, so that no click follows.
    pressedInside_ = e->button() == Qt::LeftButton;
    emit mousePressed(e->button(), e->modifiers(), twipsOf(e->position()));
}

void ImageView::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->buttons(), e->modifiers(), twipsOf(e->position()));
}

void ImageView::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseReleased(e->button(), e->modifiers(), twipsOf(e->position()));
    // A click needs the left button pressed and released within the viewport, and is emitted after
    // mouseReleased.
    const bool click = pressedInside_ && e->button() == Qt::LeftButton &&
                       viewport()->rect().contains(e->position().toPoint());
    pressedInside_ = false;
    if (click)
        emit clicked();
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends this event in place of the second press, so pressedInside_ stays false and the
    // second release emits no further clicked.
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace lmv::imaging
