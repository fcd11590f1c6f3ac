#pragma once
// The modal progress window of a long file operation, with its Cancel button.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace lmv::shell {

class ProgressWindow : public QDialog {
public:
    ProgressWindow(QWidget* owner, const QString& title);

    // The item in work, where it goes (empty for deletes) and the share done in 1/1000
    // (below 0: not known).
    void showState(const QString& item, const QString& dest, int permille);
    bool cancelled() const { return cancelled_; }

protected:
    // Cancel, Esc and the close box: the operation stops at its next step, and closes the
    // window itself.
    void reject() override;

private:
    QLabel* item_;
    QLabel* dest_;
    QProgressBar* bar_;
    bool cancelled_ = false;
};

} // namespace lmv::shell
