#pragma once
// The new-folder dialog: one folder name, made in MkDirParent.

#include "lmv/main/textprompt.h"

namespace lmv {

class frmMkDir : public TextPrompt {
public:
    explicit frmMkDir(QWidget* owner = nullptr);

    // Shows the dialog modally over owner and returns when it has closed.
    static void Show(QWidget* owner);

    QLineEdit* txtNewDirName = nullptr;

private:
    void cmdOk_Click();
};

} // namespace lmv
