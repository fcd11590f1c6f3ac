#pragma once
// The rename dialog: offers RenameSource for editing and renames that file (or the current
// folder) to the text typed. RenameDone and RenameResult tell the caller what was done.

#include "lmv/main/textprompt.h"

namespace lmv {

class frmRename : public TextPrompt {
public:
    explicit frmRename(QWidget* owner = nullptr);

    // Shows the dialog modally over owner and returns when it has closed.
    static void Show(QWidget* owner);

    // The dialog's OK on a typed text: renames RenameSource by it (the current folder's
    // CurrentDirectory follows, with its "/"). False, after a box that says why, when the
    // text names nothing: the dialog then stays open.
    static bool Apply(const QString& text, QWidget* owner);

    QLineEdit* txtFileName = nullptr;

private:
    void cmdOk_Click();
};

} // namespace lmv
