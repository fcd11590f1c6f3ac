/*
 * Asks for a folder name and passes it with the parent folder to DirMake when OK is pressed;
 * Cancel closes the dialog without making anything.
 */
#include "lmv/main/frmMkDir.h"

#include "lmv/services/shfilelib.h"
#include "platform/ui/steprunner.h"

#include <QLineEdit>
#include <QPushButton>

namespace lmv {

frmMkDir::frmMkDir(const QString& parent, QWidget* owner)
    : TextPrompt(owner, QStringLiteral("frmMkDir"), QStringLiteral("新規フォルダ作成"),
                 QStringLiteral("新しいフォルダ名を入力して下さい"),
                 QStringLiteral("txtNewDirName")),
      parent_(parent) {
    txtNewDirName = textBox();
    connect(cmdOk, &QPushButton::clicked, this, &frmMkDir::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Blocks until the dialog closes and reports no result, so the caller cannot tell from it whether
// a folder was made.
void frmMkDir::Show(const QString& parent, QWidget* owner) {
    frmMkDir dialog(parent, owner);
    dialog.exec();
}

void frmMkDir::cmdOk_Click() {
    // A folder that cannot be made has been reported by DirMake; the dialog closes anyway.
    ui::runSteps({[this] { DirMake(parent_, txtNewDirName->text()); }, [this] { accept(); }}, this);
}

} // namespace lmv
