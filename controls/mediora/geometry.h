#pragma once
// The arithmetic of the preview panel, without a window: where the layout puts the frame,
// the display area, the name row and the lamp; where a fitted image goes; and the size a
// catalog image is shrunk to. Every length is in twips.

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>

namespace lmv::mediora {

// The margin between the frame and the display area.
constexpr double kMargin = 50;
// The sizes of the busy lamp, of the icons of media files and of the icon canvas.
constexpr double kLampSide = 135;
constexpr double kIconSide = 540;
constexpr double kCanvasSide = 480;
// The pens of the frame lines and the separator, in pixels.
constexpr int kFramePen = 3;
constexpr int kSeparatorPen = 1;

struct PanelLayout {
    QLineF lineTop, lineLeft, lineRight, lineBottom, lineSepWhite, lineSepBlack;
    QRectF area; // the display area: the text boxes and the browser take it
    double labelTop = 0;
    QPointF lamp;           // the lamp's top-left corner
    bool frameShown = true; // the six lines and the name label
};

// The layout of a panel of width x height with a name label labelHeight high. With
// fullSize the display area is the whole panel. A panel smaller than its margins gets an
// empty display area.
PanelLayout panelLayout(double width, double height, double labelHeight, bool fullSize,
                        int twipsPerPixelX, int twipsPerPixelY);

// A control's size as it holds it after an assignment (whole pixels), by direction.
using ReadBack = std::function<double(double twips, bool vertical)>;

// Where an image of bw x bh goes in a display area of areaWidth x areaHeight whose
// top-left corner is at (margin, margin): fitted keeping its aspect (always with stretch,
// else only when larger than the area), or at its own size, centred either way. Each size
// is what the control holds after the assignment before it. Computed in double precision:
// a tall picture in a wide panel overflows nothing.
QRectF imagePlace(double bw, double bh, double areaWidth, double areaHeight, double margin,
                  bool stretch, const ReadBack& readBack);

// The size a catalog image of a file of fw x fh is shrunk to for an area of aw x ah, or
// nothing when the file is smaller than the area both ways.
std::optional<QSizeF> catalogShrink(double fw, double fh, double aw, double ah);

} // namespace lmv::mediora
