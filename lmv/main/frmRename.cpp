#include "lmv/main/frmRename.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/renamerules.h"
#include "lmv/services/globals.h"
#include "lmv/services/shfilelib.h"
#include "platform/ui/msgbox.h"

#include <QLineEdit>
#include <QPushButton>

namespace lmv {

frmRename::frmRename(QWidget* owner)
    : TextPrompt(owner, QStringLiteral("frmRename"), QStringLiteral("リネーム"),
                 QStringLiteral("ファイル名を入力して下さい"), QStringLiteral("txtFileName")) {
    txtFileName = textBox();
    txtFileName->setText(RenameSource);
    RenameResult.clear();
    RenameDone = false;
    // An empty name renames nothing.
    cmdOk->setEnabled(!RenameSource.isEmpty());
    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdOk->setEnabled(!t.isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, &frmRename::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRename::Show(QWidget* owner) {
    frmRename dialog(owner);
    dialog.exec();
}

bool frmRename::Apply(const QString& text, QWidget* owner) {
    const auto plan = RenamePlan(RenameSource, text);
    if (!plan) {
        const bool folder = RenameSource == IniData().CurrentDirectory;
        ui::WarningBox(QStringLiteral("「") + text +
                           (folder ? QStringLiteral("」はフォルダ名に使えません。")
                                   : QStringLiteral("」はファイル名に使えません。")),
                       owner);
        return false;
    }
    // A rename the shell refuses has been reported by it; the dialog closes anyway.
    if (ShFileRename(owner, plan->from, plan->to) == 0) {
        if (plan->currentFolder)
            Session().EnterFolder(PathSepAdd(text), FolderEntry::Rename);
        RenameResult = text;
        RenameDone = true;
    }
    return true;
}

void frmRename::cmdOk_Click() {
    try {
        if (!Apply(txtFileName->text(), this))
            return;
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
    accept();
}

} // namespace lmv
