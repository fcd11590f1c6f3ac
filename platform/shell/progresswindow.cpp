/*
 * Displays the item in work, its destination and a progress bar, and remembers a request to
 * cancel. The caller feeds it through showState and polls cancelled(); the window itself neither
 * stops the work nor closes.
 */
#include "platform/shell/progresswindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lmv::shell {

ProgressWindow::ProgressWindow(QWidget* owner, const QString& title) : QDialog(owner) {
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    item_ = new QLabel(this);
    dest_ = new QLabel(this);
    for (QLabel* label : {item_, dest_}) {
        // A file name that looks like markup must appear as it is, not be rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(420);
        layout->addWidget(label);
    }
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    layout->addWidget(bar_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(cancel, &QPushButton::clicked, this, &ProgressWindow::reject);
    layout->addWidget(buttons);
}

void ProgressWindow::showState(const QString& item, const QString& dest, int permille) {
    const QFontMetrics metrics(item_->font());
    item_->setText(metrics.elidedText(item, Qt::ElideMiddle, item_->width()));
    dest_->setText(dest.isEmpty() ? QString()
                                  : metrics.elidedText(QStringLiteral("送り先: ") + dest,
                                                       Qt::ElideMiddle, dest_->width()));
    if (permille < 0) {
        bar_->setRange(0, 0);
    } else {
        // The range is set again before the value, because an earlier unknown share left it at 0
        // to 0, the busy display.
        bar_->setRange(0, 1000);
        bar_->setValue(permille);
    }
}

// QDialog::reject is not called, so the window stays up until its creator removes it. The flag is
// never cleared.
void ProgressWindow::reject() {
    cancelled_ = true;
}

} // namespace lmv::shell
