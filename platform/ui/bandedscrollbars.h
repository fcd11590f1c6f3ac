#pragma once
// Scroll bars drawn in bands of rows. The toolkit's raster painter hands every fill of more
// than about 96 rows that is not a plain colour (a gradient, a tall line) to its drawing
// threads and waits for them; a tall scroll bar makes some 16 such fills, so each paint
// wakes the drawing threads over a hundred times for a few hundred pixels each. Each band
// is drawn whole into a picture of its own, at most 64 device rows tall, and put in place:
// the same pixels, filled on the painting thread alone. (A clip per band would not do:
// styles set their own clip to draw the handle.) Only the Fusion style is drawn so; any other
// is drawn at once, as the toolkit does.

#include <QProxyStyle>

namespace lmv::ui {

class BandedScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The rows of one band for this painter (64 at the plain pixel ratio, 16 at twice it), or
    // 0 when the scroll bar is drawn at once: the painter is not a raster one on a device of
    // pixel ratio 1 or 2, moves its drawing by other than whole device pixels, or blends it
    // otherwise than plainly over what is there.
    static int bandRows(const QPainter* painter);
};

} // namespace lmv::ui
