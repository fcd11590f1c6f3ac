#pragma once
// A message-box service that answers from a script and records every box it was asked to
// show, so that no test ever waits on a modal box.

#include "platform/ui/msgbox.h"

#include <vector>

namespace lmv::ui {

class ScriptedMessageBoxes : public MessageBoxService {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };

    // Queues the answer for the next box.
    void answer(int result) { answers_.push_back(result); }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() {
        shown_.clear();
        answers_.clear();
        next_ = 0;
        unscripted_ = 0;
    }
    // Boxes that found no scripted answer and got their default button.
    int unscripted() const { return unscripted_; }

    int show(QWidget* parent, const QString& prompt, int style, const QString& title) override;

private:
    std::vector<Shown> shown_;
    std::vector<int> answers_;
    size_t next_ = 0;
    int unscripted_ = 0;
};

} // namespace lmv::ui
