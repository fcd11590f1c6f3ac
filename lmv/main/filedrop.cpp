// Files dropped from other programs are copied into the current folder after a question.
#include "common/rterror.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/droprules.h"
#include "lmv/main/filecommands.h"
#include "lmv/services/shfilelib.h"
#include "platform/ui/msgbox.h"

namespace lmv {

void FileCommands::FileDropCopy(const QStringList& files) {
    if (files.isEmpty())
        return;
    QWidget* owner = host_.window();
    const QString folder = IniData().CurrentDirectory;
    if (ui::MsgBox(DropQuestion(folder), ui::vbOKCancel | ui::vbQuestion, {}, owner) != ui::vbOK)
        return;
    // A file dropped from the current folder itself is not copied onto itself: the shell
    // layer refuses that and says so.
    for (const QString& file : files)
        ShFileCopy(owner, file, folder);
    try {
        host_.mnuViewRefresh_Click();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, owner);
    }
}

} // namespace lmv
