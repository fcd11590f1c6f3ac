/*
 * Computes positions and sizes purely from its arguments and keeps no state between calls.
 * panelLayout rounds the panel's size half to even and derives everything else from that. The two
 * image functions let the tighter direction set the scale; imagePlace also passes each size
 * through readBack, so centring uses what the control really holds.
 */
#include "controls/mediora/geometry.h"

#include "common/vbnum.h"

#include <algorithm>

namespace lmv::mediora {

PanelLayout panelLayout(double width, double height, double labelHeight, bool fullSize,
                        int twipsPerPixelX, int twipsPerPixelY) {
    const double w = vb::roundHalfEven(width), h = vb::roundHalfEven(height);
    // Half the pen's width: at 15 twips per pixel, 3 * 15 / 2 = 22.5 rounds to the even 22.
    const double p = vb::roundHalfEven(kFramePen * twipsPerPixelX / 2.0);
    PanelLayout l;
    l.lineTop = QLineF(0, 0, w, 0);
    l.lineLeft = QLineF(0, 0, 0, h);
    l.lineRight = QLineF(w - p, 0, w - p, h);
    l.lineBottom = QLineF(0, h - p, w, h - p);
    if (fullSize) {
        l.area = QRectF(0, 0, w, h);
    } else {
        // The separator's two pens count here as that many twips.
        const double areaHeight =
            vb::roundHalfEven((h - 2 * kMargin) - (labelHeight + 2 * kMargin + 2 * kSeparatorPen));
        l.area =
            QRectF(kMargin, kMargin, std::max(0.0, w - 2 * kMargin), std::max(0.0, areaHeight));
    }
    l.labelTop = h - kMargin - labelHeight;
    const double y = l.labelTop - kMargin;
    l.lineSepWhite = QLineF(kMargin, y, w - kMargin, y);
    const double y2 = y - kSeparatorPen * twipsPerPixelY;
    l.lineSepBlack = QLineF(kMargin, y2, w - kMargin, y2);
    l.lamp =
        QPointF(l.lineSepBlack.x2() - kLampSide - 25, l.labelTop + (labelHeight - kLampSide) / 2);
    l.frameShown = !fullSize;
    return l;
}

QRectF imagePlace(double bw, double bh, double areaWidth, double areaHeight, double margin,
                  bool stretch, const ReadBack& readBack) {
    if (!(stretch || bh > areaHeight || bw > areaWidth)) {
        const double height = readBack(bh, true), width = readBack(bw, false);
        return {(areaWidth - width) / 2 + margin, (areaHeight - height) / 2 + margin, width,
                height};
    }
    // The height the image would have at the full area width: 400 x 300 in 200 x 100 gives 150, so
    // the height limits and the width becomes about 133.
    const double t = bh * areaWidth / bw;
    if (t >= areaHeight) { // the height limits; a tie too
        const double height = readBack(areaHeight, true);
        const double width = readBack(height * bw / bh, false);
        return {(areaWidth - width) / 2 + margin, margin, width, height};
    }
    const double width = readBack(areaWidth, false);
    const double height = readBack(width * bh / bw, true);
    return {margin, (areaHeight - height) / 2 + margin, width, height};
}

std::optional<QSizeF> catalogShrink(double fw, double fh, double aw, double ah) {
    // Meeting the area in one direction is enough: 300 x 100 in 300 x 200 returns 300 x 100, not
    // nothing.
    if (!(fh >= ah || fw >= aw))
        return std::nullopt;
    const double ratioArea = aw / ah, ratioImage = fw / fh;
    if (ratioImage > ratioArea)
        return QSizeF(aw, aw / fw * fh);
    return QSizeF(ah / fh * fw, ah);
}

} // namespace lmv::mediora
