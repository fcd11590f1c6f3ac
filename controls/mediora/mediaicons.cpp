/*
 * Paints four small file pictures in memory. drawIcon clears a transparent square, draws the paper
 * sheet and then puts film, speaker or note on it by kind; Other stays a bare sheet. mediaIcon
 * runs this for the four kinds on its first call, keeps the results and picks one by its
 * enumeration value.
 */
#include "controls/mediora/mediaicons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace lmv::mediora {

namespace {

constexpr int kSide = 32;

// A sheet of paper with a folded corner, the base of every picture.
void paper(QPainter& p) {
    // The half coordinates put the one-pixel pen on pixel centres, so antialiasing does not smear
    // the straight edges over two rows.
    QPainterPath sheet;
    sheet.moveTo(5.5, 1.5);
    sheet.lineTo(20.5, 1.5);
    sheet.lineTo(26.5, 7.5);
    sheet.lineTo(26.5, 30.5);
    sheet.lineTo(5.5, 30.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(QPolygonF({{20.5, 1.5}, {20.5, 7.5}, {26.5, 7.5}}));
}

void film(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(8, 11, 16, 15));
    p.setBrush(Qt::white);
    // The holes start at 12, 15.6, 19.2 and 22.8; the last ends at 24.8, inside the strip, which
    // ends at 26.
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(9, 12 + i * 3.6, 2, 2));
        p.drawRect(QRectF(21, 12 + i * 3.6, 2, 2));
    }
    p.setBrush(QColor(90, 150, 220));
    p.drawRect(QRectF(12.5, 13, 7, 11));
}

void speaker(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 170));
    p.drawPolygon(QPolygonF({{8, 16}, {11, 16}, {16, 12}, {16, 26}, {11, 22}, {8, 22}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 90, 170), 1.4));
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: -60 with a
    // span of 120 ends at 60, an arc that bulges to the right.
    p.drawArc(QRectF(13, 14, 6, 10), -60 * 16, 120 * 16);
    p.drawArc(QRectF(13, 11, 10, 16), -60 * 16, 120 * 16);
}

void note(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 40, 120));
    p.drawEllipse(QRectF(9, 21, 5.5, 4.5));
    p.drawEllipse(QRectF(17, 19, 5.5, 4.5));
    p.drawRect(QRectF(13, 11, 1.5, 12));
    p.drawRect(QRectF(21, 9, 1.5, 12));
    p.drawPolygon(QPolygonF({{13, 11}, {22.5, 9}, {22.5, 12}, {13, 14}}));
}

QImage drawIcon(MediaIcon kind) {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paper(p);
    switch (kind) {
    case MediaIcon::Video:
        film(p);
        break;
    case MediaIcon::Wave:
        speaker(p);
        break;
    case MediaIcon::Midi:
        note(p);
        break;
    case MediaIcon::Other:
        break;
    }
    return image;
}

} // namespace

QImage mediaIcon(MediaIcon kind) {
    // Drawn once for the process: every panel shares the same four pictures.
    static const std::array<QImage, 4> icons{drawIcon(MediaIcon::Other), drawIcon(MediaIcon::Video),
                                             drawIcon(MediaIcon::Wave), drawIcon(MediaIcon::Midi)};
    // The enumeration value is the index, so the array must keep the order Other, Video, Wave,
    // Midi; at throws for a value outside 0 to 3.
    return icons.at(static_cast<size_t>(kind));
}

} // namespace lmv::mediora
