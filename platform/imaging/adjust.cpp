/*
 * Turns a picture onto a filled canvas, and stretches or shrinks its colours about a grey point.
 * The input image is left unaltered, and a turn or level of zero hands it back as it came. Both
 * level functions check the level first, turn it into a factor from 0 to 2 and share one pixel
 * loop, differing in the function they pass to it.
 */
#include "platform/imaging/adjust.h"

#include "common/rterror.h"

#include <QPainter>
#include <QTransform>
#include <array>
#include <cmath>

namespace lmv::imaging {

namespace {

constexpr int kLevelLimit = 1000;

void checkLevel(int level) {
    if (level < -kLevelLimit || level > kLevelLimit)
        throw RtError(err::InvalidProperty);
}

int clampChannel(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

// The picture with every pixel's colour channels changed by f (its alpha kept), as 32-bit
// pixels.
template <class F> QImage mapPixels(const QImage& image, F&& f) {
    // Neither format premultiplies colours by alpha, so f works on true channel values even where
    // a pixel is half transparent.
    QImage out = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                         : image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = f(row[x]);
    }
    return out;
}

} // namespace

QImage rotated(const QImage& image, int hundredths, bool growCanvas, QRgb fill) {
    // The remainder keeps the sign of a negative angle, so a full turn is added and reduced again:
    // -9000 becomes 27000.
    const int turn = ((hundredths % 36000) + 36000) % 36000;
    if (turn == 0)
        return image;
    QTransform t;
    t.rotate(turn / 100.0);
    const bool quarter = turn % 9000 == 0;
    const QRectF turned = t.mapRect(QRectF(image.rect()));
    const QSize canvas =
        growCanvas ? QSize(int(std::lround(turned.width())), int(std::lround(turned.height())))
                   : image.size();
    if (quarter && growCanvas)
        return image.transformed(t, Qt::FastTransformation); // exact: no pixel is blended
    QImage out(canvas, image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                               : QImage::Format_RGB32);
    if (out.isNull())
        throw RtError(err::OutOfMemory);
    out.fill(QColor::fromRgba(fill));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, !quarter);
    p.setRenderHint(QPainter::Antialiasing, !quarter);
    // The transform set last applies first: the picture is centred on the origin, turned there,
    // then moved to the canvas centre.
    p.translate(canvas.width() / 2.0, canvas.height() / 2.0);
    p.rotate(turn / 100.0);
    p.drawImage(QPointF(-image.width() / 2.0, -image.height() / 2.0), image);
    return out;
}

QImage withSaturation(const QImage& image, int level) {
    checkLevel(level);
    if (level == 0 || image.isNull())
        return image;
    const double k = 1.0 + level / double(kLevelLimit);
    return mapPixels(image, [k](QRgb c) {
        // The weights add up to 1, so greys stay unchanged. At level -500, k is 0.5 and (200, 100,
        // 50), whose grey is 124.2, becomes (162, 112, 87).
        const double grey = 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
        const auto ch = [&](int v) { return clampChannel(grey + (v - grey) * k); };
        return qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
    });
}

QImage withContrast(const QImage& image, int level) {
    checkLevel(level);
    if (level == 0 || image.isNull())
        return image;
    const double k = 1.0 + level / double(kLevelLimit);
    std::array<uchar, 256> map{};
    // At level 1000, 100 maps to 72.5, rounded to 73, and 200 maps to 272.5, cut to 255.
    for (int v = 0; v < 256; ++v)
        map[size_t(v)] = uchar(clampChannel(127.5 + (v - 127.5) * k));
    return mapPixels(image, [&map](QRgb c) {
        return qRgba(map[size_t(qRed(c))], map[size_t(qGreen(c))], map[size_t(qBlue(c))],
                     qAlpha(c));
    });
}

} // namespace lmv::imaging
