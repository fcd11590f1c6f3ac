#pragma once
// The spin control beside a parameter box: two arrow buttons that report a step up or down;
// the window moves the box's number by its own step.

#include <QWidget>

namespace lmv {

class StepArrows : public QWidget {
    Q_OBJECT
public:
    explicit StepArrows(QWidget* parent = nullptr);

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void stepped(int direction);
};

} // namespace lmv
