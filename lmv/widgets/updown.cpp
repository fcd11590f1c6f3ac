/*
 * Stacks two arrow buttons whose clicks, repeated while held down, go through step, which rewrites
 * the buddy's text. Until setBuddy is called they do nothing.
 */
#include "lmv/widgets/updown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lmv {

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        // With their size hints ignored, the buttons share whatever height the control is given.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, d = delta] { step(d); });
    }
}

void UpDown::setBuddy(QLineEdit* buddy, int min, int max) {
    buddy_ = buddy;
    min_ = min;
    max_ = max;
}

void UpDown::step(int delta) {
    if (!buddy_ || !buddy_->isEnabled())
        return;
    bool ok = false;
    const int value = buddy_->text().trimmed().toInt(&ok);
    // With 1..10, stepping up from 10 stays at 10, 50 stepped down becomes 10, and text that is no
    // whole number becomes 1.
    buddy_->setText(QString::number(std::clamp(ok ? value + delta : min_, min_, max_)));
}

} // namespace lmv
