/*
 * Stacks two auto-repeating tool buttons without spacing and turns their clicks into one signal,
 * so holding a button down emits a run of steps.
 */
#include "lmv/windows/steparrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace lmv {

StepArrows::StepArrows(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [arrow, direction] :
         {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        // A click leaves the keyboard focus where it was, for instance in the box being stepped.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, d = direction] { emit stepped(d); });
    }
}

} // namespace lmv
