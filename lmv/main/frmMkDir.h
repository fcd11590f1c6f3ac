#pragma once
// The new-folder dialog: one folder name, made in the folder the caller gives.

#include "lmv/main/textprompt.h"

namespace lmv {

class frmMkDir : public TextPrompt {
public:
    // parent: the folder in which the new folder is made.
    explicit frmMkDir(const QString& parent, QWidget* owner = nullptr);

    // Shows the dialog on parent modally over owner and returns when it has closed.
    static void Show(const QString& parent, QWidget* owner);

    QLineEdit* txtNewDirName = nullptr;

private:
    void cmdOk_Click();

    QString parent_;
};

} // namespace lmv
