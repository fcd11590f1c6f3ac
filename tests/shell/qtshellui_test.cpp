// The Qt dialogs of the file operations: which answer each button gives, and the progress
// window that shows for a long operation and cancels it.
#include "platform/shell/progresswindow.h"
#include "platform/shell/qtshellui.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::shell;

namespace {

// Clicks the button with the given text on the modal box, once it is open.
void clickWhenOpen(const QString& buttonText) {
    QTimer::singleShot(0, [buttonText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (buttonText.isEmpty()) {
            box->close(); // the close box
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == buttonText)
                return b->click();
        FAIL() << "no button " << buttonText.toStdString();
    });
}

ProgressWindow* openProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<ProgressWindow*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

} // namespace

TEST(QtShellUi, ReplaceQuestionButtons) {
    const ItemInfo existing{QStringLiteral("/d/a.jpg"), false, 1234,
                            QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))};
    const ItemInfo incoming{QStringLiteral("/s/a.jpg"), false, 99,
                            QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5))};
    const struct {
        QString button;
        ReplaceAnswer answer;
    } cases[] = {
        {QStringLiteral("はい(&Y)"), ReplaceAnswer::Yes},
        {QStringLiteral("すべてはい(&A)"), ReplaceAnswer::YesToAll},
        {QStringLiteral("いいえ(&N)"), ReplaceAnswer::No},
        {QStringLiteral("キャンセル"), ReplaceAnswer::Cancel},
        {QString(), ReplaceAnswer::Cancel},
    };
    QtShellUi ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        clickWhenOpen(c.button);
        EXPECT_EQ(ui.askReplace(nullptr, existing, incoming), c.answer);
    }
}

TEST(QtShellUi, QuestionsAndErrorsGoThroughTheMessageBoxes) {
    QtShellUi ui;
    auto& boxes = test::boxes();
    boxes.clear();
    boxes.answer(ui::vbYes);
    boxes.answer(ui::vbNo);
    EXPECT_TRUE(ui.askCreateFolder(nullptr, QStringLiteral("/x/new")));
    EXPECT_FALSE(ui.confirmDelete(nullptr, QStringLiteral("/x/f.jpg"), false, true));
    ui.showError(nullptr, ShellOp::Copy, QStringLiteral("/x/f.jpg"), QStringLiteral("reason"));
    // Unanswered, the question whether to delete for good keeps the item.
    EXPECT_FALSE(ui.askDeleteForGood(nullptr, QStringLiteral("/x/f.jpg"), QStringLiteral("why")));
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_TRUE(boxes.shown()[0].prompt.contains(QLatin1String("/x/new")));
    EXPECT_EQ(boxes.shown()[0].style & 0xF, ui::vbYesNo);
    EXPECT_TRUE(boxes.shown()[2].prompt.contains(QLatin1String("/x/f.jpg")));
    EXPECT_TRUE(boxes.shown()[2].prompt.contains(QLatin1String("reason")));
    EXPECT_EQ(boxes.shown()[3].style & 0xF, ui::vbYesNo);
    EXPECT_TRUE(boxes.shown()[3].style & ui::vbDefaultButton2);
}

TEST(QtShellUi, ProgressWindowShowsForALongOperationAndCancels) {
    // The operation's clock is the test's: nothing waits, and every step lands exactly on
    // either side of the window's delay (500 ms) and of the interval between the turns of
    // the event loop (50 ms).
    qint64 now = 1'000'000;
    QtShellUi ui([&now] { return now; });
    auto progress = ui.startProgress(nullptr, ShellOp::Copy);
    progress->setTotal(10, 1000);
    progress->setItem(QStringLiteral("/s/a.jpg"), QStringLiteral("/d"));
    const struct {
        qint64 at; // ms since the operation started
        bool turn; // the event loop had its turn
        bool shown;
    } steps[] = {
        {0, false, false},   {49, false, false}, {50, true, false},
        {99, false, false},  {499, true, false}, {500, false, false},
        {548, false, false}, {549, true, true},  {560, false, true},
    };
    int turns = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        now = 1'000'000 + step.at;
        const int before = turns;
        QTimer::singleShot(0, [&turns] { ++turns; });
        EXPECT_TRUE(progress->update(1, 100));
        EXPECT_EQ(turns > before, step.turn);
        EXPECT_EQ(openProgressWindow() != nullptr, step.shown);
        QApplication::processEvents(); // the timer of a step without a turn runs here
    }
    ProgressWindow* window = openProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isModal());
    // Cancel stops the operation at its next update, even one between the turns.
    window->findChild<QPushButton*>()->click();
    now += 1;
    EXPECT_FALSE(progress->update(3, 300));
    progress.reset();
    QApplication::processEvents();
    EXPECT_EQ(openProgressWindow(), nullptr);
}
