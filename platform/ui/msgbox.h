#pragma once
// The message-box service: every message box of the program goes through MsgBox, and tests
// replace the service with scripted answers so that no test ever waits on a modal box.

#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace lmv::ui {

// Buttons, icons and default-button flags, combined into one style value.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button a box was closed with.
enum MsgResult : int { vbOK = 1, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo };

// The application's title, shown on message boxes.
QString AppTitle();

// Shows a message box; lines joined with a carriage return are shown as separate lines.
// An empty title gives the application's title.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {},
           QWidget* parent = nullptr);

// The window a box opens over: the one given, else the modal window in front (a box of a
// helper while a dialog is open goes over the dialog), else the active window.
QWidget* boxOwner(QWidget* given);

// A warning box: the text, the exclamation icon, OK and the application's title.
void WarningBox(const QString& text, QWidget* parent = nullptr);

// The answer of a box closed without a click on a button: OK for a box with OK alone, Abort
// for Abort/Retry/Ignore, No for Yes/No, else Cancel.
MsgResult closedAnswerOf(int style);

// While set, no box is shown: each gets its closed answer at once and its text goes to the
// log. The program sets it when the desktop session ends, so that no question holds up its
// end. Shared by every library of the process.
void setUnattended(bool on);
bool unattended();

// The buttons of a style, in the order they stand in the box.
std::vector<MsgResult> buttonsOf(int style);
// The result of the default button of a style.
MsgResult defaultButtonOf(int style);

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual int show(QWidget* parent, const QString& prompt, int style, const QString& title) = 0;
};

// Installs a service (nullptr restores the Qt one) and returns the previous one. The
// control libraries of the process show their boxes through it too.
std::unique_ptr<MessageBoxService> setMessageBoxService(std::unique_ptr<MessageBoxService> s);

} // namespace lmv::ui
