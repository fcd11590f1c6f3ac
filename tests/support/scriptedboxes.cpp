/*
 * Records each box before answering it, so a box without a queued answer is in the record too.
 */
#include "tests/support/scriptedboxes.h"

namespace lmv::ui {

int ScriptedMessageBoxes::show(QWidget*, const QString& prompt, int style, const QString& title) {
    shown_.push_back({prompt, style, title});
    if (next_ < answers_.size())
        return answers_[next_++];
    ++unscripted_;
    return defaultButtonOf(style);
}

} // namespace lmv::ui
