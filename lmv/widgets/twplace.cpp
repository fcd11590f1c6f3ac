/*
 * Converts widget places between pixels and twips, with a separate conversion for each axis.
 * Positions are relative to the widget's parent, in reading and in setting.
 */
#include "lmv/widgets/twplace.h"

#include "platform/ui/toolbarkeys.h"
#include "platform/ui/twips.h"

#include <QToolBar>
#include <QWidget>

namespace lmv {

double twX(int pixels) {
    return ui::pixelsToTwipsX(pixels);
}

double twY(int pixels) {
    return ui::pixelsToTwipsY(pixels);
}

TwRect twRect(const QWidget* w) {
    return {twX(w->x()), twY(w->y()), twX(w->width()), twY(w->height())};
}

void place(QWidget* w, const TwRect& r) {
    w->setGeometry(ui::twipsToPixelsX(r.left), ui::twipsToPixelsY(r.top),
                   ui::twipsToPixelsX(r.width), ui::twipsToPixelsY(r.height));
}

TwRect buttonRect(QToolBar* toolbar, const QString& key) {
    const QWidget* w = toolbar->widgetForAction(ui::buttonByKey(toolbar, key));
    // An action without a widget on the toolbar gives the all-zero rectangle.
    return w ? twRect(w) : TwRect{};
}

} // namespace lmv
