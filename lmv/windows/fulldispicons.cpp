/*
 * Supplies the toolbar's pictures by index and a magnifier pointer. Some indexes fetch a shared
 * icon by its key through ToolIcon; the others pass a painting function to drawnIcon, which has it
 * drawn for three sizes. The painting functions work in grid units and layer their shapes from
 * back to front, so the order of their draw calls matters.
 */
#include "lmv/windows/fulldispicons.h"

#include "lmv/widgets/drawnicons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace lmv {

namespace {

const QColor kInk(0x3c, 0x3c, 0x3c);
const QColor kPlay(0x2e, 0x9a, 0x3a);
const QColor kStop(0xc8, 0x36, 0x2c);

// A picture drawn on a 16 x 16 grid at the toolbar's sizes.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    return GridIcon(draw, {16, 24, 32});
}

// The slide show's button: a round button with play (stopped) or stop (running) on it.
void cinema(QPainter& p, bool running) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    if (running) {
        p.setBrush(kStop);
        // Without a pen the square keeps its exact 5 units, from 5.5 to 10.5, centred on the
        // disc's middle at 8.
        p.drawRect(QRectF(5.5, 5.5, 5, 5));
    } else {
        p.setBrush(kPlay);
        p.drawPolygon(QPolygonF({QPointF(6.2, 4.8), QPointF(11.2, 8), QPointF(6.2, 11.2)}));
    }
}

// "1:1": the picture at its own size.
void actualSize(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // Flat caps end the two bars exactly at 4.5 and 11.5; square or round ones would lengthen them
    // by half the pen's width.
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc0), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(4.5, 11.5));
    p.drawLine(QPointF(11.5, 4.5), QPointF(11.5, 11.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x6f, 0xc0));
    p.drawEllipse(QPointF(8, 6.2), 0.9, 0.9);
    p.drawEllipse(QPointF(8, 9.8), 0.9, 0.9);
}

// The body starts at 6 and covers the lower edge of the sheet behind it, which reaches 6.5; the
// printed sheet is drawn after the body and so lies in front.
void printer(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.6));
    p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kPlay);
    p.drawEllipse(QPointF(12.5, 7.8), 0.7, 0.7);
}

} // namespace

QIcon FullToolbarImage(int index) {
    switch (index) {
    case 1:
        return ToolIcon(QStringLiteral("btnExit"));
    case 2:
        // The lambda fixes the running argument, since drawnIcon takes a function of the painter
        // alone.
        return drawnIcon([](QPainter& p) { cinema(p, false); });
    case 3:
        return drawnIcon([](QPainter& p) { cinema(p, true); });
    case 4:
        return ToolIcon(QStringLiteral("btnBack"));
    case 5:
        return ToolIcon(QStringLiteral("btnNext"));
    case 6:
        return drawnIcon(actualSize);
    case 7:
        return ToolIcon(QStringLiteral("btnClipCopy"));
    case 8:
        return drawnIcon(printer);
    default:
        return {};
    }
}

QCursor ZoomPointer() {
    QPixmap glass(32, 32);
    // A new QPixmap has undefined content, so it must be cleared before painting.
    glass.fill(Qt::transparent);
    QPainter p(&glass);
    p.setRenderHint(QPainter::Antialiasing);
    // The handle is a wide black line with a narrower white one on top, which leaves a black
    // outline visible on light and dark pictures.
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(11, 11), 8, 8);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    p.drawLine(QPointF(11, 7), QPointF(11, 15));
    // Painting has to end before the pixmap is handed to the cursor.
    p.end();
    // The hot spot 11, 11 is the lens's centre, where the cross lines meet.
    return QCursor(glass, 11, 11);
}

} // namespace lmv
