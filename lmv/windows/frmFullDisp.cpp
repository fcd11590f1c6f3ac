// The full-size view's display of the entry FullDispIndex, and its unload.
#include "lmv/windows/frmFullDisp.h"

#include "common/apppath.h"
#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/services/htmlfile.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/windows/fulldispgeometry.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/ticktimer.h"
#include "platform/imaging/imageview.h"
#include "platform/olex/container.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <cmath>
#include <new>

namespace lmv {

namespace {

// The HTML work page through which a GIF image is shown.
const QString kWorkPage = QStringLiteral("$$dmy.htm");

// The window's outer size for files the panel shows by an icon or a canvas.
constexpr double kOtherWidth = 3000;
constexpr double kOtherHeight = 1800;
// Room under the player.
constexpr double kPlayerMargin = 50;

// A place in twips as the container takes it.
int twipsOf(double twips) {
    return int(std::lround(twips));
}

} // namespace

frmFullDisp::Running::Running(frmFullDisp& form) : form_(form) {
    ++form_.running_;
}

frmFullDisp::Running::~Running() {
    if (--form_.running_ == 0 && form_.unloadPending_)
        form_.finishUnload();
}

void frmFullDisp::PicDisp() {
    // A display asked for while one runs (from a timer or an event under its message box)
    // would pull the controls from under it: the running one goes on alone.
    if (displayRunning_ || unloaded_)
        return;
    const Running running(*this);
    const QScopedValueRollback<bool> displaying(displayRunning_, true);
    // Whatever way the display ends, the layout is not left blocked.
    const QScopedValueRollback<bool> busy(DispBusyFlg);
    try {
        HtmlSizeFlg = false;
        const QString page = PathSepAdd(AppPath()) + kWorkPage;
        host_.SingleViewStop();
        stopPlayer();
        if (isMinimized())
            return;
        if (FullDispIndex < 1 || FullDispIndex > host_.ListCount())
            throw RtError(err::IndexOutOfBounds);
        const QString text = host_.ListItemText(FullDispIndex);
        const QString path =
            Session().FullPathListMode() ? text : IniData().CurrentDirectory + text;
        DispBusyFlg = true;
        const FileTypeCode code = host_.FileTypeOf(path);
        shownPath_ = path;
        shownCode_ = code;
        if (code == ft::Image || (code == ft::Gif && !IniData().Gif2HtmlMode))
            showImage(path);
        else if (code == ft::Gif)
            showPage(host_.FileTypeOf(page), page, path);
        else if (code == ft::RichText || code == ft::Text || code == ft::Html)
            showPage(code, path, {});
        else if (isPlayableType(code))
            showMedium(code, path);
        else
            showOther(code, path);
        Form_Resize();
    } catch (const RtError& e) {
        reportError(e);
    } catch (const std::bad_alloc&) {
        reportError(RtError(err::OutOfMemory));
    }
}

void frmFullDisp::reportError(const RtError& error) {
    ui::MsgBox(error.description, ui::vbExclamation | ui::vbOKOnly, {}, this);
}

void frmFullDisp::stopPlayer() {
    // A player that could not be created plays nothing.
    if (SntFullDisp->container() && SntFullDisp->container()->object())
        SntFullDisp->StopClose();
    // The medium that played is closed: no Done will come for it, and the slide show must
    // not wait for one.
    MediaPlayFlg = false;
}

void frmFullDisp::setImageCommands(bool enabled) {
    button(QStringLiteral("btnClipCopy"))->setEnabled(enabled);
    button(QStringLiteral("btnPrint"))->setEnabled(enabled);
}

void frmFullDisp::showImage(const QString& path) {
    mdrSite_->hide();
    sntSite_->hide();
    LEAD1->hide();
    LEAD1->setAutoRects(true);
    LEAD1->setAutoRepaint(true);
    loadImage(path);
    ImageLoadFlg = true;
    if (normalState()) {
        BorderHeight = qint32(frameHeight());
        setOuterSize(fulldisp::imageWindowWidth(ZoomRate, LEAD1->bitmapWidth()),
                     fulldisp::imageWindowHeight(ZoomRate, LEAD1->bitmapHeight(), BorderHeight,
                                                 toolbarHeight()));
    }
    PanX = 0;
    PanY = 0;
    LEAD1->show();
    DispBusyFlg = false;
    setImageCommands(true);
}

void frmFullDisp::loadImage(const QString& path) {
    imagePath_ = path;
    // Only as many pixels as the zoom shows are decoded; at 100 % and above, every one.
    QSizeF fit;
    if (ZoomRate < 1) {
        const QSizeF own = imaging::ImageView::fileImageSize(path);
        fit = QSizeF(std::ceil(own.width() * ZoomRate), std::ceil(own.height() * ZoomRate));
    }
    LEAD1->load(path, fit);
}

void frmFullDisp::keepImageDetail() {
    if (!ImageLoadFlg || imagePath_.isEmpty() || LEAD1->buffer().isNull())
        return;
    const QSize held = LEAD1->buffer().pixels().size();
    const QSize own = LEAD1->buffer().size();
    const double shown = std::min(ZoomRate, 1.0) * own.width();
    if (held == own || shown <= held.width() + 1)
        return;
    try {
        loadImage(imagePath_);
    } catch (const RtError& e) {
        reportError(e);
    }
}

void frmFullDisp::placePanel() {
    const double top = toolbarHeight();
    mdrSite_->Move(0, twipsOf(top), twipsOf(innerWidth()),
                   twipsOf(std::max(0.0, innerHeight() - top)));
    mdrSite_->show();
}

void frmFullDisp::showPage(FileTypeCode code, const QString& path, const QString& wrappedImage) {
    if (normalState())
        setOuterSize(IniData().HtmlWidth, IniData().HtmlHeight);
    HtmlSizeFlg = true;
    showInPanel(code, path, wrappedImage);
}

void frmFullDisp::showOther(FileTypeCode code, const QString& path) {
    if (normalState())
        setOuterSize(kOtherWidth, kOtherHeight);
    showInPanel(code, path, {});
}

void frmFullDisp::showInPanel(FileTypeCode code, const QString& path, const QString& wrappedImage) {
    LEAD1->hide();
    sntSite_->hide();
    placePanel();
    if (!wrappedImage.isEmpty())
        HtmlFileMake(wrappedImage, path);
    mdrFullDisp->setExtentionType(code);
    mdrFullDisp->setFilename(path);
    DispBusyFlg = false;
    setImageCommands(false);
}

void frmFullDisp::showMedium(FileTypeCode code, const QString& path) {
    MediaPlayFlg = true;
    LEAD1->hide();
    mdrSite_->hide();
    sntSite_->show();
    // The player keeps the sizes of its last successful open: cleared first, they tell
    // whether this one opened. A medium that did not open never reports its end, so the
    // slide show must not wait for it.
    const qint32 lastHeight = SntFullDisp->NeedHeight();
    const qint32 lastWidth = SntFullDisp->NeedWidth();
    SntFullDisp->setNeedHeight(0);
    SntFullDisp->setNeedWidth(0);
    SntFullDisp->setExtentionType(code);
    SntFullDisp->setFilename(path);
    const qint32 height = SntFullDisp->NeedHeight();
    const qint32 width = SntFullDisp->NeedWidth();
    if (height == 0 && width == 0) {
        MediaPlayFlg = false;
        SntFullDisp->setNeedHeight(lastHeight);
        SntFullDisp->setNeedWidth(lastWidth);
    }
    // A medium that did not open needs no room, whatever the one before it needed (the
    // picture area of a video would stay above the controls, black): the window is sized for
    // it as when it is the first one shown.
    const double top = toolbarHeight();
    sntSite_->Move(0, twipsOf(top), width, height);
    if (normalState())
        setOuterSize(sntSite_->Width() + frameWidth(),
                     top + sntSite_->Height() + frameHeight() + kPlayerMargin);
    DispBusyFlg = false;
    setImageCommands(false);
}

void frmFullDisp::Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    iniDataWrite();
    Timer1->setEnabled(false);
    hide();
    if (running_ > 0)
        unloadPending_ = true;
    else
        finishUnload();
}

void frmFullDisp::finishUnload() {
    unloadPending_ = false;
    // The medium stops with the window; this runs when a handler ends, where nothing may be
    // thrown, and the player reports its own device failures.
    try {
        stopPlayer();
    } catch (const RtError&) {
    }
    deleteLater();
}

void frmFullDisp::closeEvent(QCloseEvent* event) {
    const Running running(*this);
    Unload();
    event->accept();
}

} // namespace lmv
