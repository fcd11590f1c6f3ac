/*
 * Paints the small folder and drive pictures of the tree's nodes in code, with no image files.
 * icon() pairs two picture names in a QIcon, and picture() turns a name into a pixmap with the
 * colours that scheme() gives for the object's style. Each drawing function starts from the
 * transparent canvas of blank() and paints from back to front, so the order of its calls matters.
 * Pixmaps are cached for all objects together, without a lock, which ties the code to the GUI
 * thread, as QPixmap itself does.
 */
#include "controls/foldra/nodeimages.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace lmv::foldra {

namespace {

// The colours of one style.
struct Scheme {
    // scheme() fills the fields by position, so a field moved or inserted here shifts the colours
    // after it without a compile error.
    QColor fill, light, shade, outline;  // folders
    QColor metal, metalLight, metalDark; // drives
    QColor lamp, board, chip, gold, disc;
    bool rounded;
};

// Any style other than 1 gets the Normal colours.
Scheme scheme(int style) {
    if (style == 1) // Copland: periwinkle folders with rounded tabs, platinum drives
        return {QColor(0x8E, 0x9E, 0xEA),
                QColor(0xD2, 0xD9, 0xFF),
                QColor(0x62, 0x70, 0xC8),
                QColor(0x2E, 0x36, 0x80),
                QColor(0xE2, 0xE2, 0xE6),
                QColor(0xFA, 0xFA, 0xFC),
                QColor(0x6C, 0x6C, 0x78),
                QColor(0x3C, 0x7C, 0xF0),
                QColor(0x5A, 0x46, 0x9A),
                QColor(0x22, 0x1E, 0x30),
                QColor(0xE8, 0xC0, 0x50),
                QColor(0xC4, 0xB8, 0xF0),
                true};
    // Normal: manila folders, grey drives
    return {QColor(0xF6, 0xD3, 0x6B),
            QColor(0xFF, 0xEE, 0xB0),
            QColor(0xD9, 0xA8, 0x35),
            QColor(0x8C, 0x66, 0x14),
            QColor(0xC8, 0xC8, 0xC8),
            QColor(0xF0, 0xF0, 0xF0),
            QColor(0x50, 0x50, 0x50),
            QColor(0x2C, 0xC8, 0x3C),
            QColor(0x2E, 0x7D, 0x32),
            QColor(0x20, 0x20, 0x20),
            QColor(0xD4, 0xA0, 0x20),
            QColor(0xD8, 0xDC, 0xE4),
            false};
}

QPixmap blank() {
    QPixmap p(NodeImages::kWidth, NodeImages::kHeight);
    // A new QPixmap holds undefined pixels, so without the fill the area around a shape would show
    // garbage.
    p.fill(Qt::transparent);
    return p;
}

void tab(QPainter& p, const Scheme& s, QColor fill) {
    p.setPen(s.outline);
    p.setBrush(fill);
    // The half-pixel coordinates centre the one-pixel pen on whole pixels under antialiasing,
    // which callers switch on for the rounded style. The plain drawRect reaches one pixel past its
    // size, to column 6 and row 4; the folder body drawn next covers its lower rows.
    if (s.rounded)
        p.drawRoundedRect(QRectF(1.5, 0.5, 6, 4), 1.5, 1.5);
    else
        p.drawRect(1, 1, 5, 3);
}

QPixmap closedFolder(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, s.rounded);
    tab(p, s, s.shade);
    p.setPen(s.outline);
    p.setBrush(s.fill);
    if (s.rounded)
        p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 1.5, 1.5);
    else
        p.drawRect(0, 3, 15, 9);
    // Antialiased lines at whole coordinates would blur over two rows, so the highlight and shadow
    // are drawn without it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(s.light);
    p.drawLine(2, 5, 13, 5);
    p.setPen(s.shade);
    p.drawLine(2, 11, 14, 11);
    return pm;
}

QPixmap openFolder(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, s.rounded);
    tab(p, s, s.shade);
    p.setPen(s.outline);
    p.setBrush(s.shade);
    // The back stops at column 13, so the flap, which leans out to 15.5, shows beyond it.
    p.drawRect(0, 3, 13, 9);
    // the front flap, tilted open
    QPainterPath flap;
    flap.moveTo(0.5, 12.5);
    flap.lineTo(3.5, 6.5);
    flap.lineTo(15.5, 6.5);
    flap.lineTo(12.5, 12.5);
    flap.closeSubpath();
    // The slanted sides need smoothing in both styles. The outline pen set for the back is still
    // in force and draws the flap's edge.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(s.fill);
    p.drawPath(flap);
    p.setPen(s.light);
    p.drawLine(QPointF(4.5, 8), QPointF(13.5, 8));
    return pm;
}

// A drive box across the picture, with its top face lit.
void driveBox(QPainter& p, const Scheme& s, QRect r) {
    p.setPen(s.metalDark);
    p.setBrush(s.metal);
    if (s.rounded)
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5), 1.5, 1.5);
    else
        p.drawRect(r);
    // For the box (0, 4, 15, 6) right() is 14, so the highlight runs from x 1 to 13 on row 5,
    // inside the border that drawRect puts at columns 0 and 15.
    p.setPen(s.metalLight);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
}

QPixmap fixedDrive(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, s.rounded);
    driveBox(p, s, QRect(0, 4, 15, 6));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(s.metalDark);
    p.drawLine(2, 8, 7, 8);
    // fillRect draws no border, so the lamp covers exactly columns 11 and 12 and rows 7 and 8.
    p.fillRect(11, 7, 2, 2, s.lamp);
    return pm;
}

QPixmap removableDrive(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, s.rounded);
    driveBox(p, s, QRect(0, 4, 15, 6));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(3, 7, 8, 2, s.chip); // the slot
    p.setPen(s.metalDark);
    p.drawLine(12, 7, 13, 7);
    return pm;
}

QPixmap cdromDrive(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The box goes first because the disc, reaching down to y 11, has to overlap its top at y 8.
    driveBox(p, s, QRect(0, 8, 15, 4));
    // The gradient's radius of 6 exceeds the disc's 5.5, so the rim ends about four fifths of the
    // way from the disc colour to the dark metal.
    QRadialGradient g(QPointF(8, 5.5), 6);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.6, s.disc);
    g.setColorAt(1.0, s.metalDark);
    p.setPen(s.metalDark);
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 5.5), 5.5, 5.5);
    p.setBrush(s.metalLight);
    p.drawEllipse(QPointF(8, 5.5), 1.4, 1.4);
    return pm;
}

QPixmap ramDisk(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setPen(s.outline.darker(120));
    p.setBrush(s.board);
    p.drawRect(0, 2, 15, 7);
    // Chips start at x 2, 6 and 10, each three wide with a one-pixel gap.
    for (int x = 2; x <= 11; x += 4)
        p.fillRect(x, 4, 3, 3, s.chip);
    p.setPen(s.gold);
    // Seven contacts, at x 1 to 13 in steps of two, start right below the board's lower edge on
    // row 9.
    for (int x = 1; x <= 14; x += 2)
        p.drawLine(x, 10, x, 12);
    return pm;
}

QPixmap remoteDrive(const Scheme& s) {
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, s.rounded);
    driveBox(p, s, QRect(1, 1, 13, 5));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(10, 3, 2, 2, s.lamp);
    p.setPen(s.metalDark);
    p.drawLine(7, 7, 7, 10);   // the cable
    p.drawLine(1, 11, 14, 11); // the network
    // Painted last, to cover the point where the cable meets the network line.
    p.fillRect(6, 10, 3, 3, s.lamp.darker(130));
    return pm;
}

} // namespace

NodeImages::NodeImages(int style) : style_(style) {}

QPixmap NodeImages::picture(const QString& key) const {
    // Shared by all NodeImages objects, so the style is part of the key: both styles use the same
    // picture names.
    static std::map<std::pair<int, QString>, QPixmap> cache;
    const auto k = std::make_pair(style_, key);
    if (const auto it = cache.find(k); it != cache.end())
        return it->second;
    const Scheme s = scheme(style_);
    QPixmap pm;
    if (key == QLatin1String("open"))
        pm = openFolder(s);
    else if (key == QLatin1String("closed"))
        pm = closedFolder(s);
    else if (key == QLatin1String("cdrom"))
        pm = cdromDrive(s);
    else if (key == QLatin1String("fixed"))
        pm = fixedDrive(s);
    else if (key == QLatin1String("ramdisk"))
        pm = ramDisk(s);
    else if (key == QLatin1String("remote"))
        pm = remoteDrive(s);
    else if (key == QLatin1String("remove"))
        pm = removableDrive(s);
    else
        return QPixmap();
    // An unknown name has already returned a null pixmap and is not stored, which limits the cache
    // to seven pictures per style.
    cache.emplace(k, pm);
    return pm;
}

QIcon NodeImages::icon(const QString& image, const QString& selectedImage) const {
    // The separator keeps different pairs of names apart; with no selected image the key is, for
    // example, "closed|".
    const QString key = image + u'|' + selectedImage;
    if (const auto it = icons_.find(key); it != icons_.end())
        return it->second;
    QIcon icon;
    const QPixmap normal = picture(image);
    icon.addPixmap(normal, QIcon::Normal);
    // The normal picture is entered for the selected state too when no other is named; otherwise
    // Qt would derive a tinted one for selected rows.
    icon.addPixmap(selectedImage.isEmpty() ? normal : picture(selectedImage), QIcon::Selected);
    icons_.emplace(key, icon);
    return icon;
}

} // namespace lmv::foldra
