/*
 * Draws the pictures for three of the stack toolbar's keys and leaves every other key to ToolIcon.
 * Each drawing starts with the shared listCard and then paints its own mark over it, so the order
 * of the strokes decides what stays visible.
 */
#include "lmv/windows/stackicons.h"

#include "lmv/widgets/drawnicons.h"

#include <QPainter>
#include <QPixmap>

namespace lmv {

namespace {

const QColor kLine(0x4a, 0x4a, 0x4a);
const QColor kRow(0x2f, 0x6f, 0xc0);
const QColor kCross(0xd0, 0x3a, 0x2f);

// A list of four rows on a white card (on the 16 x 16 grid).
void listCard(QPainter& p) {
    p.setPen(QPen(kLine, 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 10, 13));
    p.setPen(QPen(kRow.lighter(130), 1.4));
    for (double y : {4.5, 7.5, 10.5})
        p.drawLine(QPointF(3.5, y), QPointF(9.5, y));
}

void drawOut(QPainter& p) {
    listCard(p);
    // All these strokes lie at y 7.5, on the middle one of the rows that listCard puts at 4.5, 7.5
    // and 10.5.
    p.setPen(QPen(kCross, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 7.5), QPointF(15, 7.5)); // one row taken off the list
    p.setPen(QPen(kRow, 1.4));
    p.drawLine(QPointF(3.5, 7.5), QPointF(8, 7.5));
}

void drawClear(QPainter& p) {
    listCard(p);
    p.setPen(QPen(kCross, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(8.5, 14.5), QPointF(14.5, 8.5));
}

void drawListFile(QPainter& p) {
    listCard(p);
    // listCard leaves a blue pen and a white brush on the painter, so both are set again for the
    // arrow.
    p.setPen(QPen(kLine, 0.8));
    p.setBrush(QColor(0x3a, 0x9a, 0x3f));
    p.drawPolygon(
        QPolygonF({QPointF(11, 6), QPointF(13.5, 6), QPointF(13.5, 10), QPointF(15.5, 10),
                   QPointF(12.25, 14.5), QPointF(9, 10), QPointF(11, 10)})); // written to a file
}

QIcon drawn(void (*draw)(QPainter&)) {
    return GridIcon(draw, {20, 40});
}

} // namespace

QIcon StackToolIcon(const QString& key) {
    if (key == u"btnOut")
        return drawn(drawOut);
    if (key == u"btnClear")
        return drawn(drawClear);
    if (key == u"btnDunmere")
        return drawn(drawListFile);
    return ToolIcon(key);
}

} // namespace lmv
