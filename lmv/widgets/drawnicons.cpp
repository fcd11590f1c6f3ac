/*
 * Draws the program's icons and title picture in code, without reading picture files. The drawing
 * functions work in grid units and share helpers for paper, folders, pictures and arrows; render
 * turns a drawing into a pixmap of a given size. Lookups by key, action number or list position
 * wrap a drawing in a DrawnIconEngine, which renders a size at its first request and keeps it,
 * while GridIcon and TitlePicture draw at once. The helpers leave their last pen and brush set in
 * the painter, so a drawing that goes on after one must set its own.
 */
#include "lmv/widgets/drawnicons.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>
#include <vector>

namespace lmv {

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled to the size asked for.
using Draw = std::function<void(QPainter&)>;

const QColor kOutline(0x4a, 0x4a, 0x4a);
const QColor kFolder(0xf3, 0xc4, 0x4f);
const QColor kFolderEdge(0xa8, 0x7c, 0x1c);
const QColor kBlue(0x2f, 0x6f, 0xc0);
const QColor kGreen(0x3a, 0x9a, 0x3f);
const QColor kRed(0xd0, 0x3a, 0x2f);

QPixmap render(int size, const Draw& draw) {
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths and font sizes scale along with the coordinates: at size 24 the factor is 1.5,
    // and a 0.8 pen becomes 1.2 pixels wide.
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return pm;
}

// An icon drawn at one of its sizes when that size is first asked for, not when it is made:
// the buttons of menus and hidden pages cost nothing until they appear, and a button draws
// only the size it shows. An icon serves a size from the smallest of its sizes that covers
// it, else from its largest; each request draws that size first, so the icon answers as one
// that holds all its sizes.
class DrawnIconEngine : public QIconEngine {
public:
    // Takes its own copy of the drawing, because it is called long after the icon was made.
    DrawnIconEngine(Draw draw, std::vector<int> sizes)
        : draw_(std::move(draw)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rectangle's size picks the drawing; the inner icon then centres it and derives the
        // disabled look, since only a normal, off pixmap is ever added to it.
        icon(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Has to draw first, because the inner icon knows only the sizes already added. With sizes 16,
    // 20 and 24, a request for 18 x 18 draws 20 and answers 18; from a lone 16 the answer would be
    // 16.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon(size).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The size is taken as device pixels and divided, because QIcon::pixmap multiplies by the
        // scale again. A size of 32 at scale 2 is asked for as 16 at ratio 2, while the drawing is
        // still chosen for 32.
        return icon(size).pixmap(size / scale, scale, mode, state);
    }
    // Reports what can be drawn, not what has been drawn, and renders nothing. The other modes and
    // states have no pictures of their own, so their list is empty.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> out;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int s : sizes_)
                out.append(QSize(s, s));
        return out;
    }
    // The inner icon is empty until the first request, so its own state would wrongly make a fresh
    // icon look null.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DrawnIconEngine"); }
    // Copies the sizes drawn so far together with their pixmaps. The inner icon is implicitly
    // shared and detaches on change, so sizes drawn later in the clone do not show up in the
    // original.
    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

private:
    // The icon with the size that serves a request for size drawn.
    const QIcon& icon(const QSize& size) {
        // Areas are compared, so a request need not be square: 40 x 10 counts as 400 and is served
        // by size 20.
        const qint64 wanted = qint64(size.width()) * size.height();
        int chosen = -1;
        for (int s : sizes_) {
            const qint64 area = qint64(s) * s;
            // Keeps the smallest size that covers the request, or the largest so far while none
            // does. For 18 x 18 (324) with 16, 20 and 24: 16 starts, 20 replaces it because 256 is
            // too small, and 24 loses because 400 already covers 324.
            if (chosen < 0)
                chosen = s;
            else if (const qint64 best = qint64(chosen) * chosen; std::min(best, area) >= wanted)
                chosen = std::min(chosen, s);
            else
                chosen = std::max(chosen, s);
        }
        // With no sizes at all chosen stays -1 and the empty icon is returned. The search keeps a
        // size from being rendered and added twice.
        if (chosen > 0 &&
            std::find(drawnSizes_.begin(), drawnSizes_.end(), chosen) == drawnSizes_.end()) {
            drawn_.addPixmap(render(chosen, draw_));
            drawnSizes_.push_back(chosen);
        }
        return drawn_;
    }

    Draw draw_;
    std::vector<int> sizes_;
    // Changes together with drawn_: a size listed here has its pixmap there.
    std::vector<int> drawnSizes_;
    QIcon drawn_;
};

QIcon iconOf(const Draw& draw, std::initializer_list<int> sizes) {
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new DrawnIconEngine(draw, sizes));
}

// The width is in grid units. Round caps and joins let separately drawn strokes, such as an
// arrow's shaft and head, meet without notches.
QPen pen(const QColor& c, double w = 0.8) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// A sheet of paper with a folded corner.
void sheet(QPainter& p, const QRectF& r, const QColor& fill = Qt::white) {
    // The fold follows the width: a sheet 11 units wide gets a fold of 3.52.
    const double f = r.width() * 0.32;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(kOutline));
    p.setBrush(fill);
    p.drawPath(path);
    // Left open on purpose of the outline: the diagonal edge is already stroked by the sheet's own
    // path, and filling closes the shape by itself.
    QPainterPath corner;
    corner.moveTo(r.right() - f, r.top());
    corner.lineTo(r.right() - f, r.top() + f);
    corner.lineTo(r.right(), r.top() + f);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawPath(corner);
}

void textLines(QPainter& p, double left, double right, double top, int count) {
    p.setPen(pen(QColor(0x80, 0x80, 0x80), 0.7));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 2.0), QPointF(right, top + i * 2.0));
}

// The tab takes the top 2 units of the rectangle and the body the rest, so the height must be more
// than 2. A folder 8.5 units high has a body of 6.5.
void folder(QPainter& p, const QRectF& r, const QColor& fill = kFolder) {
    p.setPen(pen(kFolderEdge));
    p.setBrush(fill.darker(110));
    QPainterPath tab;
    tab.moveTo(r.left(), r.top() + 2);
    tab.lineTo(r.left(), r.top());
    tab.lineTo(r.left() + r.width() * 0.4, r.top());
    tab.lineTo(r.left() + r.width() * 0.5, r.top() + 2);
    tab.closeSubpath();
    p.drawPath(tab);
    p.setBrush(fill);
    p.drawRect(QRectF(r.left(), r.top() + 2, r.width(), r.height() - 2));
}

// A framed landscape: sky, hill and sun.
void picture(QPainter& p, const QRectF& r) {
    p.setPen(pen(kOutline));
    // The gradient is tied to the rectangle's corners, so the sky runs through its full range
    // wherever the picture is placed.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x9c, 0xd0, 0xf5));
    sky.setColorAt(1, QColor(0xe3, 0xf2, 0xfd));
    p.setBrush(sky);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5d, 0xa8, 0x4a));
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.bottom() - r.height() * 0.3);
    hill.quadTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35, r.right(),
                r.bottom() - r.height() * 0.25);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(QColor(0xf2, 0xa9, 0x1f));
    // Taken from the width alone and used for both radii, so the sun stays round in a picture that
    // is not square.
    const double sun = r.width() * 0.12;
    p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.28), sun, sun);
    // The frame is stroked again, without a fill, because the hill covers the inner half of the
    // first outline.
    p.setPen(pen(kOutline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double w = 1.6) {
    p.setPen(pen(c, w));
    p.drawLine(from, to);
    // Runs from the tip backwards. QLineF turns and resizes about its first point, so both head
    // strokes start at the tip: for an arrow to the right the line's angle is 180, and the strokes
    // go out at 215 and 145 degrees. The head stays 3 units long whatever the shaft's length.
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(3.0);
    QLineF b = a;
    a.setAngle(line.angle() + 35);
    b.setAngle(line.angle() - 35);
    p.drawLine(a);
    p.drawLine(b);
}

// r is half the width of the cross, but the round caps reach 0.9 further: around x = 12.5 with r =
// 2.2 it ends at 15.6, just inside the grid.
void cross(QPainter& p, QPointF c, double r, const QColor& color = kRed) {
    p.setPen(pen(color, 1.8));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

void plus(QPainter& p, QPointF c, double r, const QColor& color = kGreen) {
    p.setPen(pen(color, 1.8));
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
}

void checkBox(QPainter& p, const QRectF& r, bool checked) {
    p.setPen(pen(kOutline));
    p.setBrush(Qt::white);
    p.drawRect(r);
    if (checked) {
        p.setPen(pen(kGreen, 1.5));
        // The tick mixes fractions of the box with fixed insets, so one shape serves boxes from
        // 4.5 to 12 units.
        p.drawPolyline(QPolygonF({QPointF(r.left() + r.width() * 0.2, r.center().y()),
                                  QPointF(r.left() + r.width() * 0.45, r.bottom() - 1),
                                  QPointF(r.right() - 0.8, r.top() + 1)}));
    }
}

void monitor(QPainter& p) {
    p.setPen(pen(kOutline));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    // The wallpaper button lays an 11 x 7 picture at (2.5, 3.5) over this screen, which leaves a
    // border of 1 unit on every side; the two must be changed together.
    p.drawRect(QRectF(1.5, 2.5, 13, 9));
    p.drawRect(QRectF(6, 12.5, 4, 1.5));
    p.drawLine(QPointF(4, 14.5), QPointF(12, 14.5));
}

void window(QPainter& p, const QRectF& r) {
    p.setPen(pen(kOutline));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(kBlue);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.2));
}

// Goes from back to front, each frame 1.5 units further left and down and covering part of the one
// before.
void photoStack(QPainter& p) {
    p.setPen(pen(kOutline));
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawRect(QRectF(4.5, 1.5, 10, 8));
    p.drawRect(QRectF(3, 3, 10, 8));
    picture(p, QRectF(1.5, 4.5, 10, 8));
}

void roundArrow(QPainter& p, QPointF c, double r, const QColor& color) {
    p.setPen(pen(color, 1.6));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: the arc starts
    // at 100 degrees and spans 280, which leaves a gap from 20 to 100 for the arrowhead.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 100 * 16, 280 * 16);
    const QPointF tip(c.x() + r * 0.1, c.y() - r);
    // The head's strokes have a fixed length, so a small circle gets a head that is large in
    // proportion.
    p.drawLine(tip, tip + QPointF(-2.2, -1.6));
    p.drawLine(tip, tip + QPointF(-1.6, 2.2));
}

void squares(QPainter& p, int perRow, int rows, double size, double gap, bool lines) {
    p.setPen(pen(kOutline, 0.6));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c) {
            // With lines the columns are a fixed 7 units apart to make room for them. At size 3
            // the squares start at 1.5 and 8.5, and the first line runs from 5.5 to 7.5; the size
            // must stay below 5 for a line to have any length.
            const double x = 1.5 + c * (lines ? 7.0 : size + gap);
            const double y = 1.5 + r * (size + gap);
            p.setBrush(kBlue.lighter(140));
            p.drawRect(QRectF(x, y, size, size));
            if (lines)
                p.drawLine(QPointF(x + size + 1, y + size / 2), QPointF(x + 6, y + size / 2));
        }
}

// Built once, at the first call, and kept for the whole run, so the returned reference stays
// valid. A key ending in "/2" holds the second picture of the button named before the slash.
const QHash<QString, Draw>& toolDrawings() {
    static const QHash<QString, Draw> drawings = {
        {QStringLiteral("btnExit"),
         [](QPainter& p) {
             p.setPen(pen(kOutline));
             p.setBrush(QColor(0xb9, 0x7a, 0x45));
             p.drawRect(QRectF(2.5, 1.5, 7, 13));
             p.setBrush(kOutline);
             p.drawEllipse(QPointF(8, 8), 0.7, 0.7);
             arrow(p, QPointF(9, 8), QPointF(15, 8), kRed);
         }},
        {QStringLiteral("btnFolderCreate"),
         [](QPainter& p) {
             folder(p, QRectF(1, 4, 12, 10));
             plus(p, QPointF(12.5, 3.5), 2.5);
         }},
        {QStringLiteral("btnFolderCopy"),
         [](QPainter& p) {
             folder(p, QRectF(4, 1.5, 11, 8.5));
             folder(p, QRectF(1, 6, 11, 8.5));
         }},
        {QStringLiteral("btnFolderMove"),
         [](QPainter& p) {
             folder(p, QRectF(1, 5, 10, 9));
             arrow(p, QPointF(7, 3), QPointF(15, 3), kBlue);
         }},
        {QStringLiteral("btnFolderDelete"),
         [](QPainter& p) {
             folder(p, QRectF(1, 4, 11, 10));
             cross(p, QPointF(12.5, 4), 2.2);
         }},
        {QStringLiteral("btnWallpaperChange"),
         [](QPainter& p) {
             monitor(p);
             picture(p, QRectF(2.5, 3.5, 11, 7));
         }},
        {QStringLiteral("btnClipCopy"),
         [](QPainter& p) {
             p.setPen(pen(kOutline));
             p.setBrush(QColor(0xb9, 0x7a, 0x45));
             p.drawRoundedRect(QRectF(2, 2, 12, 13.5), 1, 1);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3.5, 4, 9, 10));
             textLines(p, 5, 11, 6.5, 4);
             p.setPen(pen(kOutline));
             p.setBrush(QColor(0xa0, 0xa0, 0xa0));
             p.drawRect(QRectF(5.5, 1, 5, 2.5));
         }},
        {QStringLiteral("btnToolGraphic"),
         [](QPainter& p) {
             picture(p, QRectF(1, 3, 11, 9));
             p.setPen(pen(QColor(0xc0, 0x80, 0x20), 2.2));
             p.drawLine(QPointF(8, 14), QPointF(14.5, 7.5));
             p.setPen(pen(kOutline, 1));
             p.drawLine(QPointF(7.2, 14.8), QPointF(8, 14));
         }},
        {QStringLiteral("btnCheckBox"),
         [](QPainter& p) { checkBox(p, QRectF(2.5, 2.5, 11, 11), true); }},
        {QStringLiteral("btnFile"),
         [](QPainter& p) {
             p.setPen(pen(kOutline));
             p.setBrush(QColor(0xc8, 0xc8, 0xc8));
             p.drawRect(QRectF(2.5, 1.5, 11, 13));
             for (double y : {2.5, 7.0, 11.5 - 1}) {
                 p.setBrush(QColor(0xe4, 0xe4, 0xe4));
                 p.drawRect(QRectF(3.5, y, 9, 3.5));
                 p.drawLine(QPointF(6.5, y + 1.7), QPointF(9.5, y + 1.7));
             }
         }},
        {QStringLiteral("btnArrange"),
         [](QPainter& p) {
             window(p, QRectF(1.5, 1.5, 13, 6));
             window(p, QRectF(1.5, 8.5, 13, 6));
         }},
        {QStringLiteral("btnCacheAutoMode"),
         [](QPainter& p) {
             photoStack(p);
             p.setPen(pen(QColor(0xe0, 0x90, 0x10), 1.1));
             p.setBrush(QColor(0xff, 0xd0, 0x30));
             p.drawPolygon(QPolygonF({QPointF(13, 8), QPointF(10.5, 12), QPointF(12.5, 12),
                                      QPointF(11.5, 15.5), QPointF(15, 11), QPointF(13, 11)}));
         }},
        {QStringLiteral("btnRefresh"),
         [](QPainter& p) { roundArrow(p, QPointF(8, 8.5), 5.2, kGreen); }},
        {QStringLiteral("btnBack"),
         [](QPainter& p) { arrow(p, QPointF(14, 8), QPointF(2.5, 8), kBlue, 2.2); }},
        {QStringLiteral("btnNext"),
         [](QPainter& p) { arrow(p, QPointF(2, 8), QPointF(13.5, 8), kBlue, 2.2); }},
        {QStringLiteral("btnStretch"),
         [](QPainter& p) {
             picture(p, QRectF(3.5, 3.5, 9, 9));
             for (const auto& [a, b] : {std::pair{QPointF(3, 3), QPointF(0.8, 0.8)},
                                        std::pair{QPointF(13, 3), QPointF(15.2, 0.8)},
                                        std::pair{QPointF(3, 13), QPointF(0.8, 15.2)},
                                        std::pair{QPointF(13, 13), QPointF(15.2, 15.2)}}) {
                 p.setPen(pen(kBlue, 1.2));
                 p.drawLine(a, b);
             }
         }},
        {QStringLiteral("btnStretch/2"),
         [](QPainter& p) {
             picture(p, QRectF(1, 1, 14, 14));
             p.setPen(pen(Qt::white, 2.6));
             QFont f;
             // In grid units, scaled by the painter: at icon size 24 the text is 9 pixels high.
             f.setPixelSize(6);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kOutline);
             p.drawText(QRectF(1, 8, 14, 7), Qt::AlignCenter, QStringLiteral("1:1"));
         }},
        {QStringLiteral("btnCheckAll"),
         [](QPainter& p) {
             for (double y : {1.0, 6.0, 11.0}) {
                 checkBox(p, QRectF(1.5, y + 0.5, 4.5, 4.5), true);
                 textLines(p, 8, 14.5, y + 2.7, 1);
             }
         }},
        {QStringLiteral("btnCopy"),
         [](QPainter& p) {
             sheet(p, QRectF(5.5, 1.5, 9, 11));
             sheet(p, QRectF(1.5, 4.5, 9, 11));
             textLines(p, 3, 8.5, 9, 3);
         }},
        {QStringLiteral("btnMove"),
         [](QPainter& p) {
             sheet(p, QRectF(1.5, 3.5, 9, 12));
             textLines(p, 3, 8.5, 8.5, 3);
             arrow(p, QPointF(8, 4), QPointF(15, 4), kBlue);
         }},
        {QStringLiteral("btnDelete"),
         [](QPainter& p) {
             p.setPen(pen(kOutline));
             p.setBrush(QColor(0xb8, 0xc4, 0xcc));
             p.drawRect(QRectF(3.5, 4.5, 9, 10.5));
             p.drawRect(QRectF(2, 2.5, 12, 2));
             p.drawRect(QRectF(6, 1, 4, 1.5));
             for (double x : {6.0, 8.0, 10.0})
                 p.drawLine(QPointF(x, 6.5), QPointF(x, 13));
         }},
        {QStringLiteral("btnRename"),
         [](QPainter& p) {
             p.setPen(pen(kOutline));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1, 4.5, 14, 7));
             QFont f;
             f.setPixelSize(6);
             p.setFont(f);
             p.drawText(QRectF(1.5, 4.5, 9, 7), Qt::AlignCenter, QStringLiteral("ab"));
             p.setPen(pen(kBlue, 1));
             p.drawLine(QPointF(11.5, 3), QPointF(11.5, 13));
             p.drawLine(QPointF(10.3, 3), QPointF(12.7, 3));
             p.drawLine(QPointF(10.3, 13), QPointF(12.7, 13));
         }},
        {QStringLiteral("btnLargeIcon"), [](QPainter& p) { squares(p, 2, 2, 5.5, 1.5, false); }},
        {QStringLiteral("btnSmallIcon"), [](QPainter& p) { squares(p, 2, 3, 3, 1.8, true); }},
        {QStringLiteral("btnList"),
         [](QPainter& p) {
             p.setPen(pen(kOutline, 0.6));
             for (int r = 0; r < 4; ++r) {
                 const double y = 1.5 + r * 3.4;
                 p.setBrush(kBlue.lighter(140));
                 p.drawRect(QRectF(1.5, y, 2.4, 2.4));
                 p.drawLine(QPointF(5, y + 1.2), QPointF(14.5, y + 1.2));
             }
         }},
        {QStringLiteral("btnDetail"),
         [](QPainter& p) {
             p.setPen(pen(kOutline, 0.7));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(QColor(0xd8, 0xd8, 0xd8));
             p.drawRect(QRectF(1.5, 1.5, 13, 2.8));
             for (double y : {6.5, 9.0, 11.5})
                 p.drawLine(QPointF(3, y), QPointF(13, y));
             // Drawn after the header band, which would otherwise cover the top of the column
             // line.
             p.drawLine(QPointF(7, 1.5), QPointF(7, 14.5));
         }},
        {QStringLiteral("btnFulldisp"),
         [](QPainter& p) {
             picture(p, QRectF(1, 1, 11, 9));
             p.setPen(pen(kOutline, 1.2));
             // Partly transparent, so the picture still shows through the lens.
             p.setBrush(QColor(255, 255, 255, 150));
             p.drawEllipse(QPointF(9.5, 9.5), 3.5, 3.5);
             p.setPen(pen(kOutline, 2));
             p.drawLine(QPointF(12, 12), QPointF(15, 15));
         }},
        {QStringLiteral("btnExec"),
         [](QPainter& p) {
             window(p, QRectF(1.5, 2, 13, 12));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(11, 9), QPointF(6, 12)}));
         }},
        {QStringLiteral("btnStack"),
         [](QPainter& p) {
             // Goes from the lowest sheet to the highest so that each covers part of the one
             // below.
             for (double y : {9.0, 6.5, 4.0}) {
                 p.setPen(pen(kOutline));
                 // The exact comparison holds because y is a copy of the same literal in the list;
                 // changing the top position means changing both.
                 p.setBrush(y == 4.0 ? QColor(Qt::white) : QColor(0xe6, 0xe6, 0xe6));
                 p.drawPolygon(QPolygonF({QPointF(1.5, y + 2), QPointF(7, y), QPointF(12.5, y + 2),
                                          QPointF(7, y + 4)}));
             }
             plus(p, QPointF(13, 3), 2.3);
         }},
        {QStringLiteral("btnThumbnailMode"),
         [](QPainter& p) { squares(p, 3, 3, 3.6, 1.2, false); }},
        {QStringLiteral("btnThumbnailMode/2"),
         [](QPainter& p) {
             p.setPen(pen(kOutline, 0.7));
             p.setBrush(kBlue.lighter(140));
             p.drawRect(QRectF(4.5, 4.5, 10, 10));
             arrow(p, QPointF(4.5, 2), QPointF(14.5, 2), kRed, 1);
             arrow(p, QPointF(2, 4.5), QPointF(2, 14.5), kRed, 1);
         }},
        {QStringLiteral("btnCacheMode"), [](QPainter& p) { photoStack(p); }},
        {QStringLiteral("cmdImageMode"),
         [](QPainter& p) {
             p.setPen(pen(kOutline, 0.7));
             // The tree lines come first, so that the folders drawn later cover their ends.
             p.drawLine(QPointF(3.5, 5), QPointF(3.5, 13));
             p.drawLine(QPointF(3.5, 9), QPointF(7, 9));
             p.drawLine(QPointF(3.5, 13), QPointF(7, 13));
             folder(p, QRectF(1, 1, 6, 4.5));
             folder(p, QRectF(7, 7, 6, 4), kBlue.lighter(150));
             folder(p, QRectF(7, 11, 6, 4));
         }},
        {QStringLiteral("btnForceCache"),
         [](QPainter& p) {
             photoStack(p);
             p.setPen(Qt::NoPen);
             // A pale disc mutes the photos underneath, so that the small green arrow stands out.
             p.setBrush(QColor(255, 255, 255, 200));
             p.drawEllipse(QPointF(12, 11.8), 3.9, 3.9);
             roundArrow(p, QPointF(12, 11.8), 2.8, kGreen);
         }},
    };
    return drawings;
}

// The nine file-list pictures on the 16 x 16 grid.
void drawListIcon(QPainter& p, int index) {
    // The numbers are the positions in the array made by ListIcons; 9, like any number without a
    // case, gets the plain sheet.
    switch (index) {
    case 1: // still image
        picture(p, QRectF(1, 2.5, 14, 11));
        break;
    case 2: // icon
        p.setPen(pen(kOutline, 0.6));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                static const QColor colors[4] = {kRed, kGreen, kBlue, QColor(0xf2, 0xa9, 0x1f)};
                // r * 2 + c numbers the four tiles row by row, from 0 to 3, to match the colour
                // table.
                p.setBrush(colors[r * 2 + c]);
                p.drawRoundedRect(QRectF(1.5 + c * 7, 1.5 + r * 7, 6, 6), 1.2, 1.2);
            }
        break;
    case 3: // text
        sheet(p, QRectF(2.5, 1, 11, 14));
        textLines(p, 4.5, 11.5, 5.5, 5);
        break;
    case 4: // MIDI
        sheet(p, QRectF(2.5, 1, 11, 14));
        p.setPen(pen(kOutline, 1));
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(6.3, 11.5), 1.6, 1.2);
        p.drawLine(QPointF(7.8, 11.3), QPointF(7.8, 5));
        p.drawLine(QPointF(7.8, 5), QPointF(10.5, 6.8));
        break;
    case 5: { // WAVE
        sheet(p, QRectF(2.5, 1, 11, 14));
        QPainterPath wave;
        wave.moveTo(3.5, 9);
        // Four arcs end on the middle line at x = 5.6, 7.8, 10 and 12.2. The control point
        // alternates between 5.5 (above) and 12.5 (below), which makes the wave.
        for (int i = 0; i < 4; ++i)
            wave.quadTo(4.5 + i * 2.2, i % 2 ? 12.5 : 5.5, 5.6 + i * 2.2, 9);
        p.setPen(pen(kBlue, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    case 6: // video
        p.setPen(pen(kOutline));
        p.setBrush(QColor(0x33, 0x33, 0x33));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        // Film holes along the top and bottom edges: the fifth starts at 12.6 and ends at 13.9,
        // within the frame that ends at 14.5.
        for (int i = 0; i < 5; ++i) {
            p.drawRect(QRectF(2.2 + i * 2.6, 3.2, 1.3, 1.3));
            p.drawRect(QRectF(2.2 + i * 2.6, 11.5, 1.3, 1.3));
        }
        p.setBrush(QColor(0x9c, 0xd0, 0xf5));
        p.drawRect(QRectF(2.5, 5.2, 11, 5.6));
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF({QPointF(6.8, 6), QPointF(10, 8), QPointF(6.8, 10)}));
        break;
    case 7: // HTML
        sheet(p, QRectF(2.5, 1, 11, 14));
        p.setPen(pen(kBlue, 0.8));
        p.setBrush(QColor(0xc8, 0xe4, 0xfa));
        p.drawEllipse(QPointF(8, 9.5), 3.8, 3.8);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 9.5), 1.6, 3.8);
        p.drawLine(QPointF(4.2, 9.5), QPointF(11.8, 9.5));
        break;
    case 8: // cursor
        p.setPen(pen(Qt::black, 0.8));
        p.setBrush(Qt::white);
        p.drawPolygon(
            QPolygonF({QPointF(4, 1.5), QPointF(4, 13), QPointF(6.8, 10.4), QPointF(8.8, 14.8),
                       QPointF(10.6, 14), QPointF(8.6, 9.7), QPointF(12.2, 9.7)}));
        break;
    default: // unregistered
        sheet(p, QRectF(2.5, 1, 11, 14), QColor(0xf4, 0xf4, 0xf4));
        break;
    }
}

} // namespace

// Position 0 keeps an empty icon, so that the array can be indexed by drawListIcon's numbers, 1 to
// 9, without a shift.
std::array<QIcon, 10> ListIcons() {
    std::array<QIcon, 10> icons;
    // The lambda captures i by value, because the drawing runs only when a size is asked for,
    // after the loop has ended.
    for (int i = 1; i <= 9; ++i)
        icons[static_cast<size_t>(i)] = iconOf([i](QPainter& p) { drawListIcon(p, i); }, {16, 32});
    return icons;
}

// Variant 2 falls back to the plain key when there is no second picture: "btnStretch" finds
// "btnStretch/2", while "btnCopy" finds only itself. An unknown key gives an empty icon.
QIcon ToolIcon(const QString& key, int variant) {
    const auto& drawings = toolDrawings();
    auto it = variant == 2 ? drawings.find(key + QStringLiteral("/2")) : drawings.end();
    if (it == drawings.end())
        it = drawings.find(key);
    if (it == drawings.end())
        return {};
    return iconOf(*it, {16, 20, 24});
}

QIcon ActionIcon(int action) {
    // The actions that have a toolbar button show its picture.
    static const char* const kButtonKeys[] = {
        "btnCopy",     "btnMove",     "btnDelete", "btnRename", "btnWallpaperChange",
        "btnClipCopy", "btnFulldisp", "btnExec",   "btnStack"};
    // Actions 0 to 8 are positions in the key list, so its order must not change: 0 is "btnCopy"
    // and 8 is "btnStack". The bounds check keeps negative and larger numbers out of the array.
    if (action >= 0 && action < static_cast<int>(std::size(kButtonKeys)))
        return ToolIcon(QLatin1String(kButtonKeys[action]));
    if (action == 9) // play
        return iconOf(
            [](QPainter& p) {
                p.setPen(pen(kOutline));
                p.setBrush(kGreen);
                p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(13.5, 8), QPointF(4, 14)}));
            },
            {13, 16, 24});
    if (action == 10) // check mark
        return iconOf([](QPainter& p) { checkBox(p, QRectF(2, 2, 12, 12), true); }, {13, 16, 24});
    // An action number outside 0 to 10 has no picture and gives an empty icon.
    return {};
}

QIcon ChooserCancelIcon() {
    return iconOf(
        [](QPainter& p) {
            // The strokes stop 3.5 units from the edges, which leaves room for the wide pen and
            // its round caps.
            p.setPen(pen(kRed, 2.2));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        },
        {13, 16, 24});
}

QPixmap TitlePicture(int width, int height) {
    // At least one pixel each way, because a painter cannot begin on a null pixmap.
    QPixmap pm(std::max(1, width), std::max(1, height));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, pm.width(), 0);
    bg.setColorAt(0, QColor(0x1d, 0x3f, 0x6e));
    bg.setColorAt(1, QColor(0x3c, 0x8d, 0xbc));
    // Covers every pixel, so the new pixmap needs no clearing first.
    p.fillRect(pm.rect(), bg);
    // a lens over a picture frame, as in the logo
    const double s = pm.height() / 16.0;
    // The logo is drawn in grid units scaled by the height alone, so a wide title does not stretch
    // it; restore() brings back pixels for the text.
    p.save();
    p.translate(s * 1.5, 0);
    p.scale(s, s);
    picture(p, QRectF(1, 3, 11, 9));
    p.setPen(pen(QColor(255, 255, 255, 230), 1.2));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QPointF(9, 10), 3.5, 3.5);
    p.drawLine(QPointF(11.5, 12.5), QPointF(14, 15));
    p.restore();
    // The face the window's Japanese texts use: no font file is opened for the title alone.
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    // Nine sixteenths of the height, but never under 8 pixels: a height of 32 gives 18, and a
    // height of 10 gives 8 instead of 5.
    f.setPixelSize(std::max(8, pm.height() * 9 / 16));
    p.setFont(f);
    p.setPen(Qt::white);
    // The text starts 18 grid units in, to the right of the logo: at height 32 a unit is 2 pixels,
    // so it begins at 36.
    p.drawText(QRectF(s * 18, 0, pm.width() - s * 18, pm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lumivue"));
    return pm;
}

// Renders every size at once, so the function passed in is needed only during the call, unlike the
// drawings kept by iconOf. It is given the same 16 x 16 coordinates.
QIcon GridIcon(const std::function<void(QPainter&)>& draw, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(render(size, draw));
    return icon;
}

} // namespace lmv
