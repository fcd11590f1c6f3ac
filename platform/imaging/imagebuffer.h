#pragma once
// The picture that an image view holds: the image's own size, and its pixels, which are
// decoded smaller than that when the picture is only shown smaller. An operation that needs
// every pixel (saving without a shrink, the clipboard, a turn, colour changes, printing)
// first decodes the file again in full. Failures throw RtError (imageerror.h).

#include <QImage>
#include <QString>

class QPainter;

namespace lmv::imaging {

class ImageBuffer {
public:
    // Holds the file's picture. When fitBox is given (pixels) and the picture is larger,
    // only as many pixels are decoded as fit in it. An empty path empties the buffer; so
    // does a failure, before it is thrown: the buffer never keeps another file's picture.
    void load(const QString& path, const QSize& fitBox = QSize());
    void clear();

    bool isNull() const { return pixels_.isNull(); }
    // The image's own size in pixels.
    QSize size() const { return size_; }
    // The pixels held (size() or fewer).
    const QImage& pixels() const { return pixels_; }
    // Every pixel of the image (decoded again when fewer are held); noImage when empty.
    const QImage& fullImage();

    // Resamples the picture to newSize pixels (at least one each way).
    void resize(const QSize& newSize);
    void rotate(int hundredths, bool growCanvas, QRgb fill);
    void changeSaturation(int level);
    void changeContrast(int level);
    // saveImage (imagewriter.h) of the whole picture.
    void save(const QString& path, int formatCode, int bitsPerPixel, int qualityFactor);
    void copyToClipboard();
    // Paints the whole picture into target (the painter's device coordinates).
    void render(QPainter& painter, const QRectF& target);

private:
    void hold(QImage pixels, const QSize& size);

    QString source_;
    QSize size_;
    QImage pixels_;
};

} // namespace lmv::imaging
