// The full-size view's toolbar, zoom and pan with the mouse, the cursor preview on the panel,
// and the slide show.
#include "lmv/services/systemcursor.h"
#include "lmv/windows/frmFullDisp.h"
#include "lmv/windows/fulldispgeometry.h"
#include "lmv/windows/fulldisphost.h"
#include "lmv/windows/fulldispicons.h"
#include "lmv/windows/fulldispindex.h"
#include "lmv/windows/ticktimer.h"
#include "platform/imaging/imageview.h"
#include "platform/imaging/pointer.h"

#include <QAction>

namespace lmv {

namespace {

// The slide-show button's pictures in the toolbar's image list.
constexpr int kCinemaStopped = 2;
constexpr int kCinemaRunning = 3;

} // namespace

void frmFullDisp::tlbFullDisp_ButtonClick(const QString& key) {
    // Unload called from here, by btnExit or under a message box, finds running_ above 0 and only
    // marks itself pending; this guard's destructor then finishes it, so the window outlives the
    // handler.
    const Running running(*this);
    if (key == QLatin1String("btnExit")) {
        Unload();
    } else if (key == QLatin1String("btnCinema")) {
        QAction* cinema = button(key);
        if (Timer1->Enabled()) {
            Timer1->setEnabled(false);
            cinema->setIcon(FullToolbarImage(kCinemaStopped));
        } else {
            Timer1->setEnabled(true);
            cinema->setIcon(FullToolbarImage(kCinemaRunning));
            // Cleared so that the first tick moves on even if a medium is still playing when the
            // show starts.
            MediaPlayFlg = false;
        }
    } else if (key == QLatin1String("btnBefore")) {
        FullDispIndex = FullDispIndexBefore(FullDispIndex, host_.ListCount());
        PicDisp();
    } else if (key == QLatin1String("btnNext")) {
        FullDispIndex = FullDispIndexNext(FullDispIndex, host_.ListCount());
        PicDisp();
    } else if (key == QLatin1String("btnToubai")) {
        // PicDisp rather than Form_Resize, since showImage also zeroes the pan and fits the window
        // to the new zoom.
        ZoomRate = 1;
        PicDisp();
    } else if (key == QLatin1String("btnClipCopy")) {
        PicClipCopy();
    } else if (key == QLatin1String("btnPrint")) {
        PicPrint();
    }
}

void frmFullDisp::LEAD1_MouseDown(Qt::MouseButton, double x, double y) {
    MouseLastX = float(x);
    MouseLastY = float(y);
    LEAD1->setMousePointer(imaging::kSizeAllPointer);
}

void frmFullDisp::LEAD1_MouseMove(Qt::MouseButtons buttons, double x, double y) {
    // An exact match: with a second button held as well, nothing is panned.
    if (buttons != Qt::LeftButton)
        return;
    // The step runs from the last point handled, not from the press: moves to x 110 and 115 after
    // a press at 100 pass 10, then 5.
    const fulldisp::ZoomPan moved =
        fulldisp::panStep({ZoomRate, PanX, PanY}, x - MouseLastX, y - MouseLastY);
    PanX = moved.PanX;
    PanY = moved.PanY;
    MouseLastX = float(x);
    MouseLastY = float(y);
    // Besides stopping the zoom on release, this makes Form_Resize leave the control's geometry
    // alone during the drag.
    PanFlg = true;
    Form_Resize();
}

void frmFullDisp::LEAD1_MouseUp(Qt::MouseButton button, double, double) {
    const Running running(*this);
    LEAD1->setMousePointer(imaging::kCustomPointer);
    if (PanFlg) {
        PanFlg = false; // a drag never zooms
        return;
    }
    const fulldisp::ZoomPan zoomed = fulldisp::zoomClick({ZoomRate, PanX, PanY}, button);
    ZoomRate = zoomed.ZoomRate;
    PanX = zoomed.PanX;
    PanY = zoomed.PanY;
    // Needs the new ZoomRate and comes before the layout. An image 4000 wide, decoded to 1000
    // pixels at 0.25, is decoded again at 0.5, which shows 2000.
    keepImageDetail();
    Form_Resize();
}

void frmFullDisp::mdrFullDisp_MouseDown() {
    if (shownCode_ == ft::Icon || shownCode_ == ft::Cursor || shownCode_ == ft::AniCursor)
        SystemCursorChange(1, shownPath_);
}

void frmFullDisp::mdrFullDisp_MouseUp() {
    SystemCursorChange(0, QString());
}

void frmFullDisp::SntFullDisp_Done() {
    // The next entry comes with the next timer tick, not at once.
    MediaPlayFlg = false;
}

void frmFullDisp::Timer1_Timer() {
    // A tick while a display (or its message box) runs is passed over, as one while a
    // medium plays.
    if (displayRunning_ || MediaPlayFlg || unloaded_)
        return;
    const Running running(*this);
    FullDispIndex = FullDispIndexNext(FullDispIndex, host_.ListCount());
    PicDisp();
}

} // namespace lmv
