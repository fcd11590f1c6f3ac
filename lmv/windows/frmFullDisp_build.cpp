// The full-size view's construction: its toolbar, its image control, its hosted panel and
// player with their design-time values, its timer, and its Load handling.
#include "lmv/services/medioraproxy.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/widgets/formcontrols.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldispicons.h"
#include "lmv/windows/ticktimer.h"
#include "platform/imaging/imageview.h"
#include "platform/imaging/pointer.h"
#include "platform/olex/container.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QToolBar>

// The design-time values of the view's controls are a resource of the program's library,
// registered before the first control is made.
static void initFullDispResources() {
    Q_INIT_RESOURCE(fulldisp);
}

namespace lmv {

namespace {

const QString kWindow = QStringLiteral("frmFullDisp");

// The toolbar's buttons: key, tool tip and picture of the image list.
struct ToolButton {
    const char* key;
    const char16_t* toolTip;
    int image;
};
constexpr ToolButton kButtons[] = {
    {"btnExit", u"フルサイズ画面を閉じます", 1},
    {"btnCinema", u"一定時間おきに次のファイルを表示します", 2},
    {"btnBefore", u"前のファイルを表示します", 4},
    {"btnNext", u"次のファイルを表示します", 5},
    {"btnToubai", u"画像の縮尺率を100%に戻します", 6},
    {"btnClipCopy", u"画像をクリップボードにコピーします", 7},
    {"btnPrint", u"画像を印刷します", 8},
};

// The slide show's timer as it is stored: stopped, one second.
constexpr int kStoredInterval = 1000;

} // namespace

frmFullDisp::frmFullDisp(FullDispHost& host, std::unique_ptr<TickTimer> timer)
    : QWidget(nullptr), host_(host) {
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("Full Display"));
    // The view is one of the program's windows; closing it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildToolbar();

    LEAD1 = new imaging::ImageView(this);
    LEAD1->setObjectName(QStringLiteral("LEAD1"));
    LEAD1->setMouseIcon(ZoomPointer());
    LEAD1->setMousePointer(imaging::kCustomPointer);
    LEAD1->hide();

    static const bool resources = (initFullDispResources(), true);
    (void)resources;
    mdrSite_ = hostControl(QStringLiteral("mdrFullDisp"));
    mdrFullDisp = new MedioraProxy(mdrSite_, this);
    sntSite_ = hostControl(QStringLiteral("SntFullDisp"));
    SntFullDisp = new SonitraProxy(sntSite_, this);

    Timer1 = timer ? timer.release() : new ClockTickTimer;
    Timer1->setParent(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(kStoredInterval);

    connectEvents();
    Form_Load();
}

frmFullDisp::~frmFullDisp() = default;

void frmFullDisp::buildToolbar() {
    tlbFullDisp = new QToolBar(this);
    tlbFullDisp->setObjectName(QStringLiteral("tlbFullDisp"));
    tlbFullDisp->setMovable(false);
    tlbFullDisp->setFloatable(false);
    tlbFullDisp->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tlbFullDisp->setIconSize(QSize(16, 16));
    for (const ToolButton& b : kButtons) {
        const QString key = QLatin1String(b.key);
        QAction* a = ui::addKeyedButton(tlbFullDisp, key, QString::fromUtf16(b.toolTip));
        a->setIcon(FullToolbarImage(b.image));
        connect(a, &QAction::triggered, this, [this, key] { tlbFullDisp_ButtonClick(key); });
    }
    tlbFullDisp->adjustSize();
}

olex::ControlContainer* frmFullDisp::hostControl(const QString& name) {
    auto* container = new olex::ControlContainer(this, name);
    container->setObjectName(name);
    try {
        LoadFormControl(*container, kWindow, name);
    } catch (const RtError& e) {
        // The load reports the first one; the window works on without that control.
        if (!controlError_)
            controlError_ = e;
    }
    return container;
}

void frmFullDisp::connectEvents() {
    connect(LEAD1, &imaging::ImageView::mousePressed, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF at) {
                LEAD1_MouseDown(b, at.x(), at.y());
            });
    connect(LEAD1, &imaging::ImageView::mouseMoved, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers, QPointF at) {
                LEAD1_MouseMove(b, at.x(), at.y());
            });
    connect(LEAD1, &imaging::ImageView::mouseReleased, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF at) {
                LEAD1_MouseUp(b, at.x(), at.y());
            });
    connect(mdrFullDisp, &MedioraProxy::MouseDown, this,
            [this](qint16&, qint16&, float&, float&) { mdrFullDisp_MouseDown(); });
    connect(mdrFullDisp, &MedioraProxy::MouseUp, this,
            [this](qint16&, qint16&, float&, float&) { mdrFullDisp_MouseUp(); });
    connect(SntFullDisp, &SonitraProxy::Done, this, &frmFullDisp::SntFullDisp_Done);
    connect(Timer1, &TickTimer::Timer, this, &frmFullDisp::Timer1_Timer);
}

void frmFullDisp::Form_Load() {
    BorderHeight = qint32(frameHeight());
    PanFlg = false;
    ZoomRate = 1;
    PanX = 0;
    PanY = 0;
    DispBusyFlg = false;
    ImageLoadFlg = false;
    iniDataRead();
    if (controlError_)
        ui::WarningBox(controlError_->description, this);
}

QAction* frmFullDisp::button(const QString& key) const {
    return ui::buttonByKey(tlbFullDisp, key);
}

olex::ControlContainer* frmFullDisp::site(const QString& name) const {
    if (name == mdrSite_->name())
        return mdrSite_;
    if (name == sntSite_->name())
        return sntSite_;
    return nullptr;
}

} // namespace lmv
