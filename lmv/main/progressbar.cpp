/*
 * Puts a Qt progress bar behind the ProgressDisplay port; a maximum of 0 or less turns it into a
 * busy indicator.
 */
#include "lmv/main/progressbar.h"

#include <algorithm>

namespace lmv {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {}

void ProgressBar::progressShow(int maximum) {
    setRange(0, std::max(maximum, 0));
    setValue(0);
    show();
}

void ProgressBar::progressValue(int value) {
    setValue(value);
}

void ProgressBar::progressHide() {
    hide();
}

} // namespace lmv
