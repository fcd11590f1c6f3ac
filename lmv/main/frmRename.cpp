/*
 * Renames a file or the current folder to a typed text. OK hands the text to Apply, which has
 * RenamePlan check it, asks the shell for the rename and moves the session along when the current
 * folder was renamed. The outcome decides whether the dialog stays open, and the new text reaches
 * the caller only after a successful rename.
 */
#include "lmv/main/frmRename.h"

#include "common/pathutil.h"
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/renamerules.h"
#include "lmv/services/shfilelib.h"
#include "platform/ui/msgbox.h"

#include <QLineEdit>
#include <QPushButton>

namespace lmv {

frmRename::frmRename(const QString& source, QWidget* owner)
    : TextPrompt(owner, QStringLiteral("frmRename"), QStringLiteral("リネーム"),
                 QStringLiteral("ファイル名を入力して下さい"), QStringLiteral("txtFileName")),
      source_(source) {
    txtFileName = textBox();
    // Set before textChanged is connected, so the OK button's first state has to be set by hand
    // below.
    txtFileName->setText(source_);
    // An empty name renames nothing.
    cmdOk->setEnabled(!source_.isEmpty());
    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdOk->setEnabled(!t.isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, &frmRename::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> frmRename::Rename(const QString& source, QWidget* owner) {
    frmRename dialog(source, owner);
    dialog.exec();
    return dialog.renamed();
}

frmRename::Outcome frmRename::Apply(const QString& source, const QString& text, QWidget* owner) {
    const auto plan = RenamePlan(source, text);
    if (!plan) {
        // Chooses only the wording of the warning; whether the current folder is being renamed is
        // decided by the plan.
        const bool folder = source == IniData().CurrentDirectory;
        ui::WarningBox(QStringLiteral("「") + text +
                           (folder ? QStringLiteral("」はフォルダ名に使えません。")
                                   : QStringLiteral("」はファイル名に使えません。")),
                       owner);
        return Outcome::Refused;
    }
    // A rename the shell refuses has been reported by it; the dialog closes anyway.
    if (ShFileRename(owner, plan->from, plan->to) != 0)
        return Outcome::NotRenamed;
    // Reached only once the rename has succeeded. The text serves as the whole new path, not a
    // bare name: "/pics/new" enters "/pics/new/".
    if (plan->currentFolder)
        Session().EnterFolder(PathSepAdd(text), FolderEntry::Rename);
    return Outcome::Renamed;
}

void frmRename::cmdOk_Click() {
    const QString text = txtFileName->text();
    try {
        switch (Apply(source_, text, this)) {
        case Outcome::Refused:
            // The name box takes the keys again, its text selected to be typed over.
            txtFileName->setFocus(Qt::OtherFocusReason);
            txtFileName->selectAll();
            return;
        // Leaves only the switch, so the dialog still closes through accept() below with renamed_
        // empty, as it does after an RtError.
        case Outcome::NotRenamed:
            break;
        case Outcome::Renamed:
            renamed_ = text;
            break;
        }
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
    accept();
}

} // namespace lmv
