// The toolkit's message box as the program shows it: the buttons of the error box stand
// in the order Abort, Retry, Ignore and answer their access keys.
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

// Shows a box of the style with the toolkit's service; once it is up, reads its buttons
// left to right and sends it a key. Returns the box's answer.
int showAndPress(int style, QStringList& buttonsLeftToRight, int key,
                 Qt::KeyboardModifiers modifiers) {
    auto scripted = ui::setMessageBoxService(nullptr);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        auto buttons = box->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* b : buttons)
            buttonsLeftToRight << b->text();
        QTest::keyClick(box, static_cast<Qt::Key>(key), modifiers);
        // An access key presses its button as a click shown on the screen, a moment later.
        if (!QTest::qWaitFor([box] { return !box->isVisible(); })) {
            ADD_FAILURE() << "the key left the box open";
            box->done(0);
        }
    });
    const int answer = ui::MsgBox(QStringLiteral("書き込めません"), style);
    ui::setMessageBoxService(std::move(scripted));
    return answer;
}

} // namespace

TEST(MessageBox, AbortRetryIgnoreStandInThatOrderAndAnswerTheirAccessKeys) {
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    } presses[] = {
        {"Alt+A", Qt::Key_A, Qt::AltModifier, ui::vbAbort},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, ui::vbRetry},
        {"Alt+I", Qt::Key_I, Qt::AltModifier, ui::vbIgnore},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, ui::vbAbort},
        {"Enter: the first button is the default", Qt::Key_Return, Qt::NoModifier, ui::vbAbort},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        QStringList order;
        EXPECT_EQ(
            showAndPress(ui::vbAbortRetryIgnore | ui::vbExclamation, order, p.key, p.modifiers),
            p.answer);
        EXPECT_EQ(order, (QStringList{QStringLiteral("中止(&A)"), QStringLiteral("再試行(&R)"),
                                      QStringLiteral("無視(&I)")}));
    }
}

TEST(MessageBox, TheSecondButtonIsTheDefaultWhenTheStyleSaysSo) {
    QStringList order;
    EXPECT_EQ(showAndPress(ui::vbAbortRetryIgnore | ui::vbDefaultButton2, order, Qt::Key_Return,
                           Qt::NoModifier),
              ui::vbRetry);
    EXPECT_EQ(
        showAndPress(ui::vbYesNo | ui::vbDefaultButton2, order, Qt::Key_Return, Qt::NoModifier),
        ui::vbNo);
}
