// The full-size view's layout, its size and place on the screen, and its position in the
// settings. The window's arithmetic is in twips, as the settings and the controls take it.
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldispgeometry.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/ticktimer.h"
#include "platform/imaging/imageview.h"
#include "platform/olex/container.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QScreen>
#include <QToolBar>
#include <cmath>

namespace lmv {

namespace {

int pixelsX(double twips) {
    return ui::twipsToPixelsX(twips);
}
int pixelsY(double twips) {
    return ui::twipsToPixelsY(twips);
}
double twipsX(int pixels) {
    return ui::pixelsToTwipsX(pixels);
}
double twipsY(int pixels) {
    return ui::pixelsToTwipsY(pixels);
}

} // namespace

void frmFullDisp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmFullDisp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The first display sizes the window before the window manager has framed it: the first
    // time it comes up framed, the frame too is kept within the screen's free room.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !framePlaced_ &&
        frameGeometry() != geometry()) {
        framePlaced_ = true;
        if (normalState())
            keepWindowOnScreen();
    }
}

void frmFullDisp::placeToolbar() {
    tlbFullDisp->setGeometry(0, 0, width(), tlbFullDisp->sizeHint().height());
}

double frmFullDisp::toolbarHeight() const {
    return twipsY(tlbFullDisp->sizeHint().height());
}

double frmFullDisp::innerWidth() const {
    return twipsX(width());
}

double frmFullDisp::innerHeight() const {
    return twipsY(height());
}

// The frame is known once the window is on the screen; before that it counts as none, and
// the sizes set then are the window's inner sizes.
double frmFullDisp::frameWidth() const {
    return twipsX(frameGeometry().width() - width());
}

double frmFullDisp::frameHeight() const {
    return twipsY(frameGeometry().height() - height());
}

bool frmFullDisp::normalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void frmFullDisp::setOuterSize(double width, double height) {
    const QRect frame = frameGeometry();
    const QSize extra(frame.width() - this->width(), frame.height() - this->height());
    const QRect wanted(frame.topLeft(), QSize(pixelsX(width), pixelsY(height)));
    const QRect kept =
        fulldisp::keepOnScreen(wanted, screen()->availableGeometry(), leastSize() + extra);
    resize(kept.size() - extra);
    if (kept.topLeft() != frame.topLeft())
        move(kept.topLeft());
}

void frmFullDisp::keepWindowOnScreen() {
    const QRect frame = frameGeometry();
    const QSize extra(frame.width() - width(), frame.height() - height());
    const QRect kept =
        fulldisp::keepOnScreen(frame, screen()->availableGeometry(), leastSize() + extra);
    if (kept.size() != frame.size())
        resize(kept.size() - extra);
    if (kept.topLeft() != frame.topLeft())
        move(kept.topLeft());
}

// The window never gets narrower than its whole toolbar or lower than the toolbar and a
// line under it, so that every button (Next among them) stays at hand: a medium that never
// opened has no size to give it.
QSize frmFullDisp::leastSize() const {
    const QSize toolbar = tlbFullDisp->sizeHint();
    return {toolbar.width(), toolbar.height() + fontMetrics().lineSpacing()};
}

QString frmFullDisp::entryText() const {
    // The list may have changed since the display: an entry that is gone has no text.
    if (FullDispIndex < 1 || FullDispIndex > host_.ListCount())
        return {};
    return host_.ListItemText(FullDispIndex);
}

void frmFullDisp::Form_Resize() {
    placeToolbar();
    if (DispBusyFlg || isMinimized())
        return;
    const double top = toolbarHeight();
    if (ImageLoadFlg) {
        LEAD1->setAutoRects(false);
        LEAD1->setAutoRepaint(false);
        LEAD1->setScrolling(false);
        if (!PanFlg)
            LEAD1->setGeometry(0, pixelsY(top), width(), pixelsY(std::abs(innerHeight() - top)));
        const QRectF at = fulldisp::imagePlace({ZoomRate, PanX, PanY},
                                               QSizeF(LEAD1->bitmapWidth(), LEAD1->bitmapHeight()),
                                               QSizeF(LEAD1->innerWidth(), LEAD1->innerHeight()));
        LEAD1->setDestinationRect(at);
        LEAD1->setDestinationClip(at);
        LEAD1->repaintImage();
    }
    if (innerHeight() - top > 0)
        mdrSite_->setHeight(int(std::lround(innerHeight() - top)));
    mdrSite_->setWidth(int(std::lround(innerWidth())));
    if (HtmlSizeFlg) {
        const QRect frame = frameGeometry();
        IniData().HtmlHeight = qint32(vb::roundHalfEven(twipsY(frame.height())));
        IniData().HtmlWidth = qint32(vb::roundHalfEven(twipsX(frame.width())));
    }
    setWindowTitle(fulldisp::caption(entryText(), ZoomRate));
}

void frmFullDisp::iniDataRead() {
    move(pixelsX(IniData().FullLeft), pixelsY(IniData().FullTop));
    keepWindowOnScreen();
    Timer1->setInterval(fulldisp::cinemaInterval(IniData().CinemaTimer));
}

void frmFullDisp::iniDataWrite() {
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    IniData().FullTop = qint32(twipsY(frame.top()));
    IniData().FullLeft = qint32(twipsX(frame.left()));
}

} // namespace lmv
