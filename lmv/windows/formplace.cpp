#include "lmv/windows/formplace.h"

#include "platform/ui/twips.h"

#include <QWidget>

namespace lmv {

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(ui::twipsToPixelsX(left), ui::twipsToPixelsY(top),
                        ui::twipsToPixelsX(width), ui::twipsToPixelsY(height));
}

} // namespace lmv
