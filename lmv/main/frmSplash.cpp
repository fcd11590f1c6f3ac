#include "lmv/main/frmSplash.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

namespace lmv {

namespace {

std::unique_ptr<frmSplash>& slot() {
    static std::unique_ptr<frmSplash> s;
    return s;
}

// A splash window still loaded when the application goes is destroyed while the window
// system is still there.
void destroyAtExit() {
    slot().reset();
}

// The program's logo: a lens over a picture frame, drawn at load.
QPixmap drawLogo() {
    QPixmap pm(360, 150);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 360, 150);
    bg.setColorAt(0, QColor(0x1d, 0x3f, 0x6e));
    bg.setColorAt(1, QColor(0x3c, 0x8d, 0xbc));
    p.setBrush(bg);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(pm.rect(), 10, 10);
    // picture frame with a mountain and a sun
    p.setBrush(QColor(0xf4, 0xf1, 0xe8));
    p.drawRoundedRect(QRectF(22, 30, 96, 80), 6, 6);
    p.setBrush(QColor(0x6a, 0xa8, 0x4f));
    p.drawPolygon(QPolygonF(
        {QPointF(28, 104), QPointF(62, 58), QPointF(88, 90), QPointF(100, 76), QPointF(112, 104)}));
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    p.drawEllipse(QPointF(96, 50), 9, 9);
    // lens
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 220), 6));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(92, 86), 26, 26);
    p.drawLine(QPointF(111, 105), QPointF(132, 126));
    // name
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(46);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(140, 28, 215, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Lumivue"));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0xdd, 0xe8, 0xf5));
    p.drawText(QRectF(142, 86, 215, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("画像・メディアファイルブラウザ"));
    return pm;
}

} // namespace

frmSplash::frmSplash()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    outer->addWidget(Frame1);
    auto* inner = new QVBoxLayout(Frame1);
    picLogo = new QLabel(Frame1);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(drawLogo());
    inner->addWidget(picLogo, 0, Qt::AlignHCenter);
    lblCompany = new QLabel(QStringLiteral("Pellworth Project"), Frame1);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    inner->addWidget(lblCompany, 0, Qt::AlignRight);
    lblVersion = new QLabel(Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    inner->addWidget(lblVersion, 0, Qt::AlignRight);
    Frame1->installEventFilter(this);
    picLogo->installEventFilter(this);
    Form_Load();
    setFixedSize(sizeHint());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void frmSplash::Form_Load() {
    lblVersion->setText(VersionText(LMV_VERSION_MAJOR, LMV_VERSION_MINOR, LMV_VERSION_PATCH));
}

QString frmSplash::VersionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2%3").arg(major).arg(minor).arg(revision);
}

QPixmap frmSplash::logo() const {
    return picLogo->pixmap();
}

frmSplash* frmSplash::instance() {
    if (!slot()) {
        static const bool registered = (qAddPostRoutine(destroyAtExit), true);
        (void)registered;
        slot() = std::make_unique<frmSplash>();
    }
    return slot().get();
}

bool frmSplash::loaded() {
    return slot() != nullptr;
}

void frmSplash::unload() {
    if (slot()) {
        slot()->hide();
        slot().release()->deleteLater();
    }
}

void frmSplash::keyPressEvent(QKeyEvent*) {
    unload();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Frame1 || watched == picLogo) && event->type() == QEvent::MouseButtonRelease) {
        unload();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lmv
