/*
 * Asks the user the questions of a file operation, shows its errors and reports its progress, all
 * with Qt widgets. Questions block until answered and come back as plain values, so the engine
 * sees no widget. Progress is pushed instead: the operation stores totals and the current item,
 * then calls update often, which limits its own work by the clock, runs the event loop and returns
 * false after a cancel. Because events run inside update, other code of the program can run in the
 * middle of an operation.
 */
#include "platform/shell/qtshellui.h"

#include "common/vbnum.h"
#include "platform/shell/progresswindow.h"
#include "platform/shell/shelltext.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <chrono>

namespace lmv::shell {

namespace {

// The window shows only for an operation that runs longer than this; the event loop gets
// its turn at most this often.
constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kYieldEveryMs = 50;

QString describe(const ItemInfo& item) {
    return QStringLiteral("%1 バイト    %2")
        .arg(vb::groupedNumber(quint64(item.size)),
             item.modified.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

class QtProgress : public ShellProgress {
public:
    QtProgress(QWidget* owner, ShellOp op, QtShellUi::Clock clock)
        : owner_(owner), op_(op), clock_(std::move(clock)), start_(clock_()) {}
    // Hiding takes effect at once, while the deletion waits for the event loop. The pointer is
    // already null if the owner was destroyed first and took its child window along.
    ~QtProgress() override {
        if (window_) {
            window_->hide();
            window_->deleteLater();
        }
    }

    void setTotal(qint64 items, qint64 bytes) override {
        totalItems_ = items;
        totalBytes_ = bytes;
    }
    // Only stores the texts; they reach the window at the next update that is not held back, so
    // quick items may never be seen.
    void setItem(const QString& path, const QString& destination) override {
        item_ = path;
        dest_ = destination;
    }
    bool update(qint64 itemsDone, qint64 bytesDone) override {
        const qint64 now = clock_() - start_;
        // Between turns the call costs only a clock reading, yet still reports an earlier cancel.
        // With turns at 480 ms and calls at 510 and 530 ms, the first returns here (30 < 50) and
        // the second goes on and opens the window.
        if (now - lastYield_ < kYieldEveryMs)
            return !cancelled();
        lastYield_ = now;
        // Widgets need a QApplication; under a bare QCoreApplication the operation runs without a
        // window and so cannot be cancelled here.
        if (!window_ && now >= kShowAfterMs &&
            qobject_cast<QApplication*>(QCoreApplication::instance())) {
            window_ = new ProgressWindow(owner_, text::progressTitle(op_));
            window_->setWindowModality(Qt::ApplicationModal);
            window_->show();
        }
        if (window_)
            window_->showState(item_, dest_, permille(itemsDone, bytesDone));
        // Until the modal window stands in front, the user's clicks and keys wait for the
        // end of the operation, as with the owner window disabled; repaints and timers run.
        QCoreApplication::processEvents(window_ ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
        return !cancelled();
    }

private:
    bool cancelled() const { return window_ && window_->cancelled(); }
    // Share done in 1/1000, by bytes when their total is known, else by items, as for a deletion,
    // which sets a byte total of 0. 1500 of 6000 bytes gives 250. The cap holds the bar at its end
    // if more is done than was counted; with no totals, -1 selects the busy display.
    int permille(qint64 items, qint64 bytes) const {
        if (totalBytes_ > 0)
            return int(qMin<qint64>(1000, bytes * 1000 / totalBytes_));
        if (totalItems_ > 0)
            return int(qMin<qint64>(1000, items * 1000 / totalItems_));
        return -1;
    }

    // Guarded pointer: the owner may be destroyed while update processes events, and the window
    // then opens without a parent.
    QPointer<QWidget> owner_;
    ShellOp op_;
    QtShellUi::Clock clock_;
    // Must stay declared after clock_, since members are initialised in declaration order and
    // start_ calls clock_.
    qint64 start_;
    qint64 lastYield_ = 0;
    qint64 totalItems_ = 0;
    qint64 totalBytes_ = 0;
    QString item_;
    QString dest_;
    QPointer<ProgressWindow> window_;
};

} // namespace

// The existing item alone decides between the folder and the file wording; sizes and dates appear
// only for a file.
ReplaceAnswer QtShellUi::askReplace(QWidget* owner, const ItemInfo& existing,
                                    const ItemInfo& incoming) {
    const QFileInfo where(existing.path);
    QMessageBox box(ui::boxOwner(owner));
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    QString prompt;
    if (existing.isFolder) {
        box.setWindowTitle(QStringLiteral("フォルダの置き換えの確認"));
        prompt = QStringLiteral(
                     "このフォルダには既に「%1」という名前のフォルダがあります。\r%2\r\r"
                     "中身をこのフォルダへまとめますか？\r"
                     "同じ名前のファイルがあるときは、そのつど置き換えるかどうかを確認します。")
                     .arg(where.fileName(), where.path());
    } else {
        box.setWindowTitle(QStringLiteral("ファイルの置き換えの確認"));
        // All four values go into one arg call, so a file name that itself contains "%3" is not
        // taken for a place marker.
        prompt = QStringLiteral("このフォルダには既に「%1」という名前のファイルがあります。\r%2\r\r"
                                "今あるファイル:    %3\r新しいファイル:    %4\r\r"
                                "今あるファイルを新しいファイルで置き換えますか？")
                     .arg(where.fileName(), where.path(), describe(existing), describe(incoming));
    }
    box.setText(prompt.replace(u'\r', u'\n'));
    // Two buttons share YesRole, so the answer is told by comparing button pointers, not roles.
    QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* yesToAll = box.addButton(QStringLiteral("すべてはい(&A)"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes)
        return ReplaceAnswer::Yes;
    if (clicked == yesToAll)
        return ReplaceAnswer::YesToAll;
    if (clicked == no)
        return ReplaceAnswer::No;
    // Esc and the close box act as the escape button, and whatever is not one of the three answers
    // above also ends as Cancel.
    return ReplaceAnswer::Cancel;
}

bool QtShellUi::askCreateFolder(QWidget* owner, const QString& folder) {
    return ui::MsgBox(
               QStringLiteral("送り先のフォルダ %1 がありません。\r作成しますか？").arg(folder),
               ui::vbYesNo | ui::vbQuestion, QStringLiteral("フォルダの作成"), owner) == ui::vbYes;
}

// The wording depends on both flags, and a deletion for good gets the warning icon in place of the
// question mark. Anything but Yes counts as a refusal.
bool QtShellUi::confirmDelete(QWidget* owner, const QString& path, bool isFolder, bool toTrash) {
    QString prompt;
    if (toTrash)
        prompt = isFolder ? QStringLiteral("フォルダ %1 とその中身をすべてごみ箱へ移しますか？")
                          : QStringLiteral("%1 をごみ箱へ移しますか？");
    else
        prompt = isFolder
                     ? QStringLiteral("フォルダ %1 とその中身をすべて完全に削除しますか？\r"
                                      "削除したものは元に戻せません。")
                     : QStringLiteral("%1 を完全に削除しますか？\r削除したものは元に戻せません。");
    const QString title =
        isFolder ? QStringLiteral("フォルダの削除の確認") : QStringLiteral("ファイルの削除の確認");
    return ui::MsgBox(prompt.arg(path),
                      ui::vbYesNo | (toTrash ? ui::vbQuestion : ui::vbExclamation), title,
                      owner) == ui::vbYes;
}

bool QtShellUi::askDeleteForGood(QWidget* owner, const QString& path, const QString& reason) {
    QString prompt = QStringLiteral("%1 はごみ箱へ移せません。").arg(path);
    // Appended after the path was filled in, so a percent sign in the reason stays literal.
    if (!reason.isEmpty())
        prompt += u'\r' + reason;
    prompt +=
        QStringLiteral("\r\rごみ箱を使わずに完全に削除しますか？\r削除したものは元に戻せません。");
    // The second button, No, is the default here, so pressing Enter by habit does not delete for
    // good.
    return ui::MsgBox(prompt, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
                      QStringLiteral("ファイルの削除の確認"), owner) == ui::vbYes;
}

void QtShellUi::showError(QWidget* owner, ShellOp op, const QString& path, const QString& reason) {
    ui::MsgBox(text::cannot(op, path) + u'\r' + reason, ui::vbOKOnly | ui::vbCritical,
               text::errorTitle(op), owner);
}

QtShellUi::QtShellUi(Clock clock) : clock_(std::move(clock)) {
    // A steady clock is used because a change of the system time must not disturb the waiting
    // times.
    if (!clock_)
        clock_ = [] {
            using namespace std::chrono;
            return qint64(
                duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
}

// Each operation gets its own object, whose 500 ms wait starts at this call.
std::unique_ptr<ShellProgress> QtShellUi::startProgress(QWidget* owner, ShellOp op) {
    return std::make_unique<QtProgress>(owner, op, clock_);
}

} // namespace lmv::shell
