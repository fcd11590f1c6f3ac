/*
 * Turns mouse events on the grab area into a drag of the bar, with the position kept in twips of
 * the parent. A press sets the shared flag, moves shift the bar while it is set, and the release
 * runs the owner's layout before the flag falls. frameWidth has to be assigned before the first
 * drag, because a move calls it without a check.
 */
#include "lmv/main/splitterdrag.h"

#include "lmv/main/framelayout.h"
#include "lmv/widgets/formparts.h"
#include "lmv/widgets/twplace.h"
#include "platform/ui/twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace lmv {

SplitterDrag::SplitterDrag(QWidget* parent, const QString& grabName, const QString& barName,
                           double minPane, bool& moving)
    : QObject(parent), minPane_(minPane), moving_(moving) {
    grab = panel(parent, grabName);
    grab->resize(ui::twipsToPixelsX(frame::GrabWidth), grab->height());
    grab->setCursor(Qt::SplitHCursor);
    grab->installEventFilter(this);
    grab->lower();

    bar = panel(parent, barName);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    bar->setPalette(pal);
    bar->resize(ui::twipsToPixelsX(frame::SplitterBarWidth), bar->height());
    bar->setVisible(false);
}

void SplitterDrag::setPosition(double twips) {
    // The twips are kept as given; the bar itself lands on whole pixels, so its x() may differ
    // slightly.
    position_ = twips;
    bar->move(ui::twipsToPixelsX(twips), bar->y());
}

void SplitterDrag::MouseDown() {
    // The bar shows over the grab area, half as wide.
    const TwRect r = frame::dragBar(twRect(grab));
    place(bar, r);
    bar->raise();
    bar->setVisible(true);
    moving_ = true;
    position_ = r.left;
}

void SplitterDrag::MouseMove(double X) {
    // Adding the grab area's left to X gives a place in the parent.
    if (moving_)
        setPosition(
            frame::dragPosition(twX(grab->x()) + X, twX(grab->width()), frameWidth(), minPane_));
}

void SplitterDrag::MouseUp() {
    // Called with the flag still set, so the layout can tell that a drag is ending.
    if (onRelease)
        onRelease();
    bar->setVisible(false);
    moving_ = false;
}

bool SplitterDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grab)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        MouseDown();
        return true;
    case QEvent::MouseMove:
        MouseMove(static_cast<QMouseEvent*>(event)->position().x() * ui::twipsPerPixelX());
        return true;
    case QEvent::MouseButtonRelease:
        MouseUp();
        return true;
    default:
        return false;
    }
}

} // namespace lmv
