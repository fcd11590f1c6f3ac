#include "lmv/windows/fulldispwindow.h"

#include "lmv/windows/frmFullDisp.h"

#include <QPointer>

namespace lmv {

namespace {

QPointer<frmFullDisp>& loaded() {
    static QPointer<frmFullDisp> view;
    return view;
}

} // namespace

frmFullDisp* FullDispLoaded() {
    frmFullDisp* view = loaded().data();
    return view && !view->unloaded() ? view : nullptr;
}

void FullDispShow(FullDispHost& host) {
    if (frmFullDisp* view = FullDispLoaded()) {
        view->show();
        view->raise();
        view->activateWindow();
        view->PicDisp();
        return;
    }
    // The first display runs before the window is on the screen, so that it appears at the
    // size of what it shows.
    QPointer<frmFullDisp> view = new frmFullDisp(host);
    loaded() = view;
    view->PicDisp();
    if (view && !view->unloaded()) {
        view->show();
        view->raise();
        view->activateWindow();
    }
}

void FullDispUnload() {
    if (frmFullDisp* view = FullDispLoaded())
        view->Unload();
}

} // namespace lmv
