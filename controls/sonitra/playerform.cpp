/*
 * Builds the widgets of the player and sets them out in twips. The constructor makes two
 * containers on the surface: picCtlbase with the buttons, position slider, time labels and the
 * hidden option panel, and picAvi, hidden at first. Every widget has a Qt parent, so they all go
 * when the surface is destroyed. place() moves only the two containers, and what is inside them
 * moves along. The sliders pass mouse input on through callbacks that the owner may set.
 */
#include "controls/sonitra/playerform.h"

#include "platform/ui/twips.h"

#include <QPainter>
#include <QPainterPath>

namespace lmv::sonitra {

namespace {

// The text is read as Latin-1, so captions with other characters cannot go through here;
// pictureButton() reads its tips as UTF-8 for that reason.
QLabel* label(QWidget* parent, const char* text, const TwipsRect& r) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    placeTwips(l, r);
    return l;
}

// Needs a font sized in points, since one sized in pixels reports a point size of -1. A 10 point
// font with factor 0.8 becomes 8 point.
void scaleFont(QWidget* w, double factor) {
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * factor);
    w->setFont(f);
}

enum class Glyph { Stop, Play, Rewind };

QPixmap glyph(Glyph g, const QColor& color) {
    QPixmap pm(24, 16);
    // A new pixmap's contents are undefined until filled; transparent lets the button show around
    // the shape.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPainterPath path;
    switch (g) {
    case Glyph::Stop:
        p.drawRect(QRectF(7, 3, 10, 10));
        break;
    case Glyph::Play:
        // Three corners are enough, because filling closes an open path by itself.
        path.moveTo(8, 2);
        path.lineTo(18, 8);
        path.lineTo(8, 14);
        p.drawPath(path);
        break;
    case Glyph::Rewind:
        p.drawRect(QRectF(4, 3, 2, 10));
        path.moveTo(14, 3);
        path.lineTo(6, 8);
        path.lineTo(14, 13);
        // Starts a second triangle in the same path, so that one drawPath() call fills both.
        path.moveTo(21, 3);
        path.lineTo(13, 8);
        path.lineTo(21, 13);
        p.drawPath(path);
        break;
    }
    return pm;
}

QPushButton* pictureButton(QWidget* parent, Glyph g, const char* tip, int left) {
    auto* b = new QPushButton(parent);
    QIcon icon(glyph(g, Qt::black));
    // The grey picture is used while the button is disabled, in place of one that Qt would derive
    // from the black.
    icon.addPixmap(glyph(g, QColor(0x80, 0x80, 0x80)), QIcon::Disabled);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 16));
    b->setToolTip(QString::fromUtf8(tip));
    placeTwips(b, {left, 0, 600, 360});
    return b;
}

QLabel* timeLabel(QWidget* parent, const TwipsRect& r, const QColor& color) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the black Window colour set below.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(12);
    f.setBold(true);
    l->setFont(f);
    placeTwips(l, r);
    return l;
}

PlayerSlider* slider(QWidget* parent, const TwipsRect& r, int min, int max) {
    auto* s = new PlayerSlider(parent);
    s->setRange(min, max);
    placeTwips(s, r);
    return s;
}

} // namespace

PlayerSlider::PlayerSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
}

void PlayerSlider::mousePressEvent(QMouseEvent* e) {
    // The base class goes first here and in the two handlers below, so a callback sees the
    // slider's state after the event. An unset callback is skipped.
    QSlider::mousePressEvent(e);
    if (onPress)
        onPress();
}

void PlayerSlider::mouseMoveEvent(QMouseEvent* e) {
    QSlider::mouseMoveEvent(e);
    if (onMove)
        onMove();
}

void PlayerSlider::mouseReleaseEvent(QMouseEvent* e) {
    QSlider::mouseReleaseEvent(e);
    if (onRelease)
        onRelease();
}

// The rectangle is relative to the widget's parent, and each of its four values is converted to
// pixels on its own.
void placeTwips(QWidget* w, const TwipsRect& r) {
    w->setGeometry(ui::twipsToPixelsX(r.left), ui::twipsToPixelsY(r.top),
                   ui::twipsToPixelsX(r.width), ui::twipsToPixelsY(r.height));
}

PlayerForm::PlayerForm(QWidget* surface) {
    picCtlbase = new QWidget(surface);
    picCtlbase->setObjectName(QStringLiteral("picCtlbase"));
    // Starts where the three buttons end: they are 600 twips wide and stand at 0, 600 and 1200.
    sldPos = slider(picCtlbase, {1800, 0, 2055, 375}, 0, 10);
    sldPos->setObjectName(QStringLiteral("sldPos"));
    sldPos->setTickPosition(QSlider::NoTicks); // a tick a millisecond would be a solid bar
    RewindCheckBox = new QCheckBox(QStringLiteral("AutoRewind"), picCtlbase);
    RewindCheckBox->setObjectName(QStringLiteral("RewindCheckBox"));
    RewindCheckBox->setToolTip(QStringLiteral("再生終了後自動巻き戻し"));
    placeTwips(RewindCheckBox, {120, 900, 1695, 255});
    cmdStop = pictureButton(picCtlbase, Glyph::Stop, "停止", 0);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdPlay = pictureButton(picCtlbase, Glyph::Play, "再生", 600);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPrev = pictureButton(picCtlbase, Glyph::Rewind, "巻き戻し", 1200);
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    Label5 = label(picCtlbase, "Total Time", {120, 555, 900, 255});
    Label6 = label(picCtlbase, "Position", {2160, 550, 700, 255});
    lblTotalTime = timeLabel(picCtlbase, {1080, 480, 975, 345}, QColor(0x00, 0xC0, 0x00));
    lblTotalTime->setObjectName(QStringLiteral("lblTotalTime"));
    lblCurrentTime = timeLabel(picCtlbase, {2865, 480, 975, 345}, QColor(0x00, 0xC0, 0xC0));
    lblCurrentTime->setObjectName(QStringLiteral("lblCurrentTime"));

    picOpPanel = new QWidget(picCtlbase);
    picOpPanel->setObjectName(QStringLiteral("picOpPanel"));
    placeTwips(picOpPanel, {0, kOpPanelTop, 3930, kOpPanelHeight});
    picOpPanel->hide();
    VolumeBar = slider(picOpPanel, {840, 120, 1470, 270}, 0, 1000);
    VolumeBar->setObjectName(QStringLiteral("VolumeBar"));
    // Over the range 0 to 1000 this gives 11 ticks.
    VolumeBar->setTickInterval(100);
    PlaySpeedBar = slider(picOpPanel, {840, 600, 1470, 270}, -5, 5);
    PlaySpeedBar->setObjectName(QStringLiteral("PlaySpeedBar"));
    // The default page step of 10 would carry the slider from -5 to 5 in one click on its groove.
    PlaySpeedBar->setPageStep(1);
    // The two radio buttons share this box as parent, which makes them exclusive: checking one
    // unchecks the other.
    ScrnSizeGroup = new QGroupBox(QStringLiteral("Size"), picOpPanel);
    placeTwips(ScrnSizeGroup, {2400, 120, 1455, 810});
    NormalScrnOptionButton = new QRadioButton(QStringLiteral("Normal"), ScrnSizeGroup);
    NormalScrnOptionButton->setObjectName(QStringLiteral("NormalScrnOptionButton"));
    NormalScrnOptionButton->setToolTip(QStringLiteral("ウィンドウ内表示"));
    NormalScrnOptionButton->setChecked(true);
    placeTwips(NormalScrnOptionButton, {60, 240, 1380, 255});
    FullScrnOptionButton = new QRadioButton(QStringLiteral("Full Screen"), ScrnSizeGroup);
    FullScrnOptionButton->setObjectName(QStringLiteral("FullScrnOptionButton"));
    FullScrnOptionButton->setToolTip(QStringLiteral("全画面表示"));
    placeTwips(FullScrnOptionButton, {60, 500, 1380, 255});
    Label1[0] = label(picOpPanel, "Volume", {60, 150, 750, 255});
    // The small captions sit right under their sliders: 120 + 270 = 390 here, and 600 + 270 = 870
    // for Slow and Fast.
    Label1[1] = label(picOpPanel, "min", {840, 390, 400, 200});
    Label1[2] = label(picOpPanel, "max", {1950, 390, 400, 200});
    Label7 = label(picOpPanel, "Speed", {60, 630, 750, 255});
    Label8 = label(picOpPanel, "Slow", {840, 870, 450, 200});
    Label3 = label(picOpPanel, "Fast", {1950, 870, 400, 200});
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[1], Label1[2], Label8, Label3})
        scaleFont(w, 0.8);
    for (QWidget* w : std::initializer_list<QWidget*>{NormalScrnOptionButton, FullScrnOptionButton})
        scaleFont(w, 0.9);

    // Made after picCtlbase, so it lies above it where the two overlap.
    picAvi = new QWidget(surface);
    picAvi->setObjectName(QStringLiteral("picAvi"));
    picAvi->setAutoFillBackground(true);
    picAvi->hide();
    // Comes last because both containers must exist by then.
    place();
}

// Has to be called again after ctlbase or avi changes, as nothing here watches them.
void PlayerForm::place() {
    placeTwips(picCtlbase, ctlbase);
    placeTwips(picAvi, avi);
}

} // namespace lmv::sonitra
