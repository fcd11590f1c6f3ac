#pragma once
// The common toolbar's progress bar pbGeneral, and the one port every part that shows
// progress on it goes through (the grid's page fill, the file commands, the stack window).

#include "lmv/core/thumbnailports.h"

#include <QProgressBar>

namespace lmv {

class ProgressBar : public QProgressBar, public ProgressDisplay {
public:
    explicit ProgressBar(QWidget* parent);

    // Shown from 0 to maximum (a negative maximum counts as 0), at 0.
    void progressShow(int maximum) override;
    void progressValue(int value) override;
    void progressHide() override;
};

} // namespace lmv
