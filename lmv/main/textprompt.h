#pragma once
// The small modal dialog that asks for one text: a prompt, a text box, OK and Cancel. The
// text box has the focus when the dialog opens; Enter in it moves the focus to OK (a
// second Enter presses OK).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lmv {

class TextPrompt : public QDialog {
public:
    TextPrompt(QWidget* owner, const QString& name, const QString& title, const QString& prompt,
               const QString& textName);

    QLabel* Label1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    QLineEdit* textBox() const { return text_; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* text_ = nullptr;
};

} // namespace lmv
