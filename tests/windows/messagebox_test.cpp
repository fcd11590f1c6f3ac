// The toolkit's message box as the program shows it: the buttons of the error box stand
// in the order Abort, Retry, Ignore and answer their access keys; the window a box or dialog
// opened over has the keyboard again once it closes.
#include "platform/ui/modalreturn.h"
#include "platform/ui/msgbox.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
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

namespace {

// A window with two text boxes, the focus in the second one, and the window active.
struct Opener {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    Opener() {
        window.setObjectName(QStringLiteral("opener"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus();
    }
};

// Whether a window just shown becomes the active one. (A window over an active one counts as
// active to the toolkit's own wait before it is.)
bool becomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Presses Enter on the next message box once it is the active window; owner: the window the
// box stands over.
void enterOnNextBox(QWidget** owner = nullptr) {
    QTimer::singleShot(0, [owner] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(becomesActive(box));
        if (owner)
            *owner = box->parentWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
}

// Where a box shown while a dialog is open over the opener is given to go.
enum class BoxOver {
    Nothing,          // no window given
    NothingWhileLost, // no window given, and no window of the program is active (the window
                      // manager left the focus nowhere)
    TheWindowUnder,   // the opener under the dialog
};

// A dialog over the opener shows a box, and closes once the box is closed. The dialog has
// the keyboard in between.
void boxInDialogThenClose(Opener& o, BoxOver over) {
    QDialog dialog(&o.window);
    auto* name = new QLineEdit(&dialog);
    name->setFocus();
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(becomesActive(&dialog));
        if (over == BoxOver::NothingWhileLost)
            QApplication::setActiveWindow(nullptr);
        enterOnNextBox(&owner);
        ui::WarningBox(QStringLiteral("書き込めません"),
                       over == BoxOver::TheWindowUnder ? &o.window : nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), name); // the dialog has the keyboard again
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(owner, over == BoxOver::TheWindowUnder ? &o.window : &dialog);
}

} // namespace

TEST(ModalReturn, TheWindowUnderAClosedBoxOrDialogIsActiveAgainWithTheSameFocus) {
    ui::installModalReturn();
    auto scripted = ui::setMessageBoxService(nullptr);
    const auto restore = qScopeGuard([&] { ui::setMessageBoxService(std::move(scripted)); });
    const struct {
        const char* name;
        std::function<void(Opener&)> open;
    } cases[] = {
        {"a box over the window",
         [](Opener& o) {
             QWidget* owner = nullptr;
             enterOnNextBox(&owner);
             ui::MsgBox(QStringLiteral("書き込めません"), ui::vbOKOnly, {}, &o.window);
             EXPECT_EQ(owner, &o.window);
         }},
        {"a box given no window opens over the active one",
         [](Opener& o) {
             QWidget* owner = nullptr;
             enterOnNextBox(&owner);
             ui::WarningBox(QStringLiteral("書き込めません"));
             EXPECT_EQ(owner, &o.window);
         }},
        {"a dialog that closes right after its box, as a dialog's OK with an error does",
         [](Opener& o) { boxInDialogThenClose(o, BoxOver::Nothing); }},
        {"a box given no window while no window is active goes over the dialog in front",
         [](Opener& o) { boxInDialogThenClose(o, BoxOver::NothingWhileLost); }},
        {"a box over the window under a dialog gives the keyboard back to the dialog",
         [](Opener& o) { boxInDialogThenClose(o, BoxOver::TheWindowUnder); }},
        {"a progress window shown and hidden by the operation",
         [](Opener& o) {
             QDialog progress(&o.window);
             progress.setWindowModality(Qt::ApplicationModal);
             progress.show();
             EXPECT_TRUE(becomesActive(&progress));
             progress.hide();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Opener opener;
        c.open(opener);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &opener.window);
        EXPECT_EQ(QApplication::focusWidget(), opener.second);
    }
}
