// The File menu's commands on the current folder: new folder, folder copy, move, delete and
// rename.
#include "lmv/core/browsesession.h"
#include "lmv/core/deleterules.h"
#include "lmv/main/filecommands.h"
#include "lmv/services/shfilelib.h"
#include "platform/shell/shelltext.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

namespace lmv {

namespace {

// A step that is passed over once an earlier step has ended the command.
ui::Step unlessEnded(const bool& ended, ui::Step step) {
    return [&ended, step = std::move(step)] {
        if (!ended)
            step();
    };
}

// The folder commands' trap: the normal pointer first, then Abort, Retry or Ignore.
ui::StepsOutcome runFolderSteps(const bool& ended, std::vector<ui::Step> steps, QWidget* owner) {
    for (ui::Step& s : steps)
        s = unlessEnded(ended, std::move(s));
    return ui::runSteps(steps, owner, [](const RtError&) {
        ui::setBusyPointer(false);
        return ui::ErrorAction::Ask;
    });
}

// The question before a folder command; anything but OK ends it.
bool folderQuestion(const QString& text, QWidget* owner) {
    return ui::MsgBox(text, ui::vbOKCancel, {}, owner) == ui::vbOK;
}

} // namespace

void FileCommands::mnuFileFolderCreate_Click() {
    try {
        dialogs_.MkDir(host_.window(), IniData().CurrentDirectory);
        host_.FolderTreeApInit();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, host_.window());
    }
}

void FileCommands::mnuFileFolderCopy_Click() {
    folderTransfer(false);
}

void FileCommands::mnuFileFolderMove_Click() {
    exclusive([this] { folderTransfer(true); });
}

void FileCommands::folderTransfer(bool move) {
    QWidget* owner = host_.window();
    bool ended = false;
    QString destination;
    std::vector<ui::Step> steps = {
        [&] {
            const std::optional<QString> chosen = dialogs_.DestDirSelect(owner);
            ended = !chosen;
            destination = chosen.value_or(QString());
        },
        [&] {
            ended = !folderQuestion(
                IniData().CurrentDirectory + QStringLiteral("を\r") + destination +
                    (move ? QStringLiteral("に移動します。") : QStringLiteral("にコピーします。")) +
                    QStringLiteral("\rよろしいですか？"),
                owner);
        },
    };
    if (move) {
        // A copy leaves what plays alone and does not wait for the window to paint.
        steps.push_back([&] { host_.PlayerStopClose(); });
        steps.push_back([] { ui::yieldOnce(); });
    }
    steps.push_back([] { ui::setBusyPointer(true); });
    steps.push_back([&] {
        if (move)
            ShFileMove(owner, IniData().CurrentDirectory, destination);
        else
            ShFileCopy(owner, IniData().CurrentDirectory, destination);
    });
    steps.push_back([&] { host_.FolderTreeApInit(); });
    steps.push_back([] { ui::setBusyPointer(false); });
    runFolderSteps(ended, std::move(steps), owner);
}

void FileCommands::mnuFileFolderDelete_Click() {
    exclusive([&] {
        QWidget* owner = host_.window();
        bool ended = false;
        runFolderSteps(
            ended,
            {
                [&] {
                    // The root, a mount point and the home folder (with the folders holding it)
                    // are never offered for deletion.
                    if (const auto why = FolderDeleteRefusal(IniData().CurrentDirectory)) {
                        ui::WarningBox(shell::text::cannot(shell::ShellOp::Delete,
                                                           IniData().CurrentDirectory) +
                                           u'\r' + *why,
                                       owner);
                        ended = true;
                    }
                },
                [&] {
                    ended = !folderQuestion(IniData().CurrentDirectory +
                                                QStringLiteral("を削除します。\rよろしいですか？"),
                                            owner);
                },
                [&] { host_.PlayerStopClose(); },
                [&] { ui::yieldOnce(); },
                [&] { ui::setBusyPointer(true); },
                [&] {
                    ShFileDeleteSilent(owner, IniData().CurrentDirectory, IniData().DustBoxMode);
                },
                [&] { host_.FolderTreeApInit(); },
                [&] { ui::setBusyPointer(false); },
            },
            owner);
    });
}

void FileCommands::mnuFileFolderRename_Click() {
    exclusive([&] {
        QWidget* owner = host_.window();
        bool ended = false;
        runFolderSteps(ended,
                       {
                           [&] { host_.PlayerStopClose(); },
                           [&] { ui::yieldOnce(); },
                           [&] { dialogs_.Rename(owner, IniData().CurrentDirectory); },
                           [&] { host_.FolderTreeApInit(); },
                       },
                       owner);
    });
}

} // namespace lmv
