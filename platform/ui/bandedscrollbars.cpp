#include "platform/ui/bandedscrollbars.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace lmv::ui {

namespace {

// The toolkit splits a fill of n spans (runs of pixels in a row) into (n + 32) / 64 parts for
// its threads: 64 spans stay one part. At the plain pixel ratio the style's lines and fills
// make one span a row; at a higher ratio its lines are outlines, two spans a row.
constexpr int kBandSpans = 64;

bool whole(qreal v) {
    return v == std::floor(v);
}

} // namespace

int BandedScrollBarStyle::bandRows(const QPainter* painter) {
    if (!painter || !painter->isActive() || !painter->paintEngine() ||
        painter->paintEngine()->type() != QPaintEngine::Raster || !painter->device())
        return 0;
    // A band drawn apart and put in place over what is there is the same as drawn there
    // only when it is put plainly, in whole pixels and at the device's own pixel ratio.
    if (painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    // The painter's whole transform holds the device's pixel ratio: it may scale by that
    // ratio and move by whole device pixels, nothing else.
    const QTransform t = painter->combinedTransform();
    const qreal ratio = painter->device()->devicePixelRatio();
    // Bands are drawn at the ratios checked pixel for pixel: 1 and 2.
    if ((ratio != 1 && ratio != 2) || t.type() > QTransform::TxScale || t.m11() != ratio ||
        t.m22() != ratio || !whole(t.dx()) || !whole(t.dy()))
        return 0;
    // One span a device row at ratio 1; at ratio 2 two spans a device row, two device rows a
    // logical one.
    const int spansPerRow = ratio == 1 ? 1 : 2;
    return kBandSpans / spansPerRow / static_cast<int>(ratio);
}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    // Only the style whose scroll bars were checked pixel for pixel in bands: another one may
    // draw lines that come out a pixel shorter where a band's edge cuts them.
    const bool checked = baseStyle() && baseStyle()->name().compare(QLatin1String("fusion"),
                                                                    Qt::CaseInsensitive) == 0;
    const int rows = control == CC_ScrollBar && option && checked ? bandRows(painter) : 0;
    const QRect& r = option ? option->rect : QRect();
    if (rows <= 0 || r.height() <= rows || r.width() <= 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    QImage band(r.width() * static_cast<int>(ratio), rows * static_cast<int>(ratio),
                QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    for (int top = r.top(); top <= r.bottom(); top += rows) {
        band.fill(Qt::transparent);
        {
            QPainter part(&band);
            part.setRenderHints(painter->renderHints());
            part.setFont(painter->font());
            part.setPen(painter->pen());
            part.setBrush(painter->brush());
            part.setBrushOrigin(painter->brushOrigin()); // logical, as the band is
            part.setBackground(painter->background());
            part.setBackgroundMode(painter->backgroundMode());
            part.setLayoutDirection(painter->layoutDirection());
            part.translate(-r.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &part, widget);
        }
        const int height = std::min(rows, r.bottom() + 1 - top);
        painter->drawImage(QRect(r.left(), top, r.width(), height), band,
                           QRect(0, 0, band.width(), height * static_cast<int>(ratio)));
    }
}

} // namespace lmv::ui
