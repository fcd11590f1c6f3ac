#include "lmv/main/frmSplash.h"

#include "lmv/widgets/splashpicture.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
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

} // namespace

// An ordinary window, not one kept above the others: a message box that the start-up shows
// while the splash is up (a damaged data file, a failed step) opens over it, where the user
// sees it and can answer it.
frmSplash::frmSplash() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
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
    picLogo->setPixmap(SplashLogo());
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
    lblVersion->setText(ProgramVersionText());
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
