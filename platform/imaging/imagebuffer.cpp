/*
 * Keeps one picture in memory, possibly with fewer pixels than the image has, and goes back to its
 * file when an operation needs them all. A difference between the size of pixels_ and size_ marks
 * such a reduced picture, as load() can leave it. Turns and colour changes start from fullImage(),
 * which replaces the reduced pixels first; from then on the two sizes agree, so source_ is not
 * decoded over an edit.
 */
#include "platform/imaging/imagebuffer.h"

#include "platform/imaging/adjust.h"
#include "platform/imaging/decodeahead.h"
#include "platform/imaging/imageerror.h"
#include "platform/imaging/imagefile.h"
#include "platform/imaging/imagewriter.h"
#include "platform/imaging/resample.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace lmv::imaging {

void ImageBuffer::load(const QString& path, const QSize& fitBox) {
    clear();
    if (path.isEmpty())
        return;
    // A picture decoded ahead for this load is the one it would decode itself.
    AheadPicture ahead;
    if (DecodeAhead* pool = installedDecodeAhead())
        ahead = pool->take(path, fitBox);
    if (ahead.kind == AheadPicture::Failure)
        throw RtError(ahead.errorNumber, ahead.errorText);
    DecodedImage d = ahead.kind == AheadPicture::Picture
                         ? std::move(ahead.image)
                         : decodeImageFile(path, fitDecodeSize(fitBox));
    // Set only once the decode has succeeded, so a throw leaves the buffer as clear() left it.
    source_ = path;
    hold(std::move(d.pixels), d.size);
}

void ImageBuffer::clear() {
    source_.clear();
    size_ = QSize();
    pixels_ = QImage();
}

void ImageBuffer::hold(QImage pixels, const QSize& size) {
    pixels_ = std::move(pixels);
    size_ = size;
}

const QImage& ImageBuffer::fullImage() {
    if (isNull())
        throw noImage();
    if (pixels_.size() != size_) {
        // A decode that throws leaves the smaller pixels in place, since hold() comes after it.
        DecodedImage d = decodeImageFile(source_);
        hold(std::move(d.pixels), d.size);
    }
    return pixels_;
}

void ImageBuffer::resize(const QSize& newSize) {
    if (isNull())
        throw noImage();
    if (newSize.width() < 1 || newSize.height() < 1)
        throw RtError(err::InvalidCall);
    // The held pixels become the whole picture: a 4000x3000 photo held as 800x600 and resized to
    // 800x600 keeps them, and fullImage() no longer goes back to the file.
    if (newSize == pixels_.size()) {
        size_ = newSize;
        return;
    }
    // Decode again at the new size rather than enlarge a smaller decode; a pixel more is
    // only a rounding of the size that was decoded for the display, not worth a decode.
    const bool fewerHeld = pixels_.size() != size_;
    // With 800x600 held of 4000x3000, a resize to 801x601 is resampled from those pixels, while
    // 1000x750 is decoded again.
    if (fewerHeld &&
        (newSize.width() > pixels_.width() + 1 || newSize.height() > pixels_.height() + 1)) {
        DecodedImage d = decodeImageFile(source_, [newSize](const QSize&) { return newSize; });
        hold(std::move(d.pixels), newSize);
        return;
    }
    QImage scaled = resampled(pixels_, newSize);
    if (scaled.isNull())
        throw imageTooLarge();
    hold(std::move(scaled), newSize);
}

void ImageBuffer::rotate(int hundredths, bool growCanvas, QRgb fill) {
    QImage out = rotated(fullImage(), hundredths, growCanvas, fill);
    // Read before the move, because the order in which call arguments are evaluated is not fixed.
    const QSize size = out.size();
    hold(std::move(out), size);
}

void ImageBuffer::changeSaturation(int level) {
    // Repeated calls build on each other's result. hold() takes size_ by reference, so it sees a
    // size that fullImage() has just set.
    hold(withSaturation(fullImage(), level), size_);
}

void ImageBuffer::changeContrast(int level) {
    hold(withContrast(fullImage(), level), size_);
}

void ImageBuffer::save(const QString& path, int formatCode, int bitsPerPixel, int qualityFactor) {
    saveImage(fullImage(), path, formatCode, bitsPerPixel, qualityFactor);
}

void ImageBuffer::copyToClipboard() {
    QGuiApplication::clipboard()->setImage(fullImage());
}

void ImageBuffer::render(QPainter& painter, const QRectF& target) {
    // Fetched before painter.save(), so a throw cannot leave the painter's state stack unbalanced.
    const QImage& image = fullImage();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace lmv::imaging
