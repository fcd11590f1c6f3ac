/*
 * Builds a one-line prompt dialog and steers the keyboard through it. Neither button is connected
 * here: a derived class reads the entry through textBox() and gives the buttons their effect.
 */
#include "lmv/main/textprompt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lmv {

TextPrompt::TextPrompt(QWidget* owner, const QString& name, const QString& title,
                       const QString& prompt, const QString& textName)
    : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(title);
    Label1 = new QLabel(prompt, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    text_ = new QLineEdit(this);
    text_->setObjectName(textName);
    text_->setMinimumWidth(320);
    text_->installEventFilter(this);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    // Taken last, when the layout holds all the widgets; a longer prompt set later does not widen
    // the dialog.
    setFixedSize(sizeHint());
}

bool TextPrompt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key, Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk->setFocus();
            // Consumed, since QDialog would otherwise answer Enter by clicking its default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TextPrompt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Repeated at each show, so a reused dialog starts in the box again.
    text_->setFocus();
}

} // namespace lmv
