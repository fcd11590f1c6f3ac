// The File menu's commands on the list's files: Copy, Move and Delete on every checked
// entry (or the selected one), and Rename of the selected entry.
#include "lmv/main/filecommands.h"

#include "common/fileutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/commandtargets.h"
#include "lmv/core/deleterules.h"
#include "lmv/core/filelistformat.h"
#include "lmv/services/shfilelib.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"

#include <QScopeGuard>

namespace lmv {

void FileCommands::mnuFileCopy_Click() {
    fileCommand(Command::Copy);
}

void FileCommands::mnuFileMove_Click() {
    fileCommand(Command::Move);
}

void FileCommands::mnuFileDelete_Click() {
    fileCommand(Command::Delete);
}

// A call that arrives while running_ is up returns before it makes a guard, so it cannot lower the
// flag of the command still at work. The guard lowers the flag even when body throws.
void FileCommands::exclusive(const std::function<void()>& body) {
    if (running_)
        return;
    running_ = true;
    const auto lower = qScopeGuard([this] { running_ = false; });
    body();
}

void FileCommands::fileCommand(Command command) {
    exclusive([&] { fileCommandRun(command); });
}

void FileCommands::fileCommandRun(Command command) {
    const bool changesList = command != Command::Copy;
    if (!host_.SingleViewTabSelected()) {
        if (changesList)
            host_.FileListSummary();
        return;
    }
    // Declared outside the try so that what runTargets records outlives the unwinding and the
    // catch can read it.
    std::optional<BatchStop> stopped;
    try {
        QString destination;
        if (command != Command::Delete) {
            const std::optional<QString> chosen = dialogs_.DestDirSelect(host_.window());
            if (!chosen) {
                if (changesList)
                    host_.FileListSummary();
                return;
            }
            destination = *chosen;
        }
        // Comes after the chooser, so cancelling there leaves playback alone, and before any file
        // is touched, since the playing medium may be one of the targets.
        host_.PlayerStopClose();
        bool done = false;
        {
            // The normal pointer and the hidden progress bar again on every way out.
            ui::BusyPointer busy;
            host_.progressShow(host_.ListCount());
            const auto hide = qScopeGuard([this] { host_.progressHide(); });
            // Events may be delivered here before the work starts; a Copy, Move or Delete click
            // among them is turned away by exclusive.
            ui::yieldOnce();
            done = runTargets(command, destination, stopped);
        }
        // done is false when nothing was selected or the bulk delete was declined; the file
        // commands are then not disabled and the summary is not written again.
        if (done && changesList) {
            host_.FileCommandDisable();
            host_.FileListSummary();
        }
    } catch (const RtError&) {
        // Ends silently, unless a batch stopped part-way: then the user hears what stopped
        // it, and the list shows the disk as it now is.
        if (stopped && stopped->partial) {
            // With three targets, a failure on the third gives partial true and this box; a
            // failure on the first leaves partial false and ends without a message from here.
            ui::WarningBox(stopped->error.description + u'\r' + stopped->path, host_.window());
            try {
                afterBatch(command);
                host_.FileListSummary();
            } catch (const RtError&) {
                // the listing reports its own failures
            }
        }
    }
}

bool FileCommands::runTargets(Command command, const QString& destination,
                              std::optional<BatchStop>& stopped) {
    const int count = host_.ListCount();
    const CommandTargets targets =
        FileCommandTargets(count, host_.ExistCheck(), host_.SelectedPosition(),
                           [this](int n) { return host_.ListItemChecked(n); });
    if (!targets.batch) {
        if (targets.positions.empty())
            return false; // no selected entry: as on an error
        const int position = targets.positions.front();
        singleAction(command, position, flist::FullPathOf(host_.ListItemText(position)),
                     destination);
        return true;
    }
    if (command == Command::Delete &&
        ui::MsgBox(QStringLiteral("チェックされたファイルを一括して削除します。"), ui::vbOKCancel,
                   QStringLiteral("一括削除"), host_.window()) != ui::vbOK)
        return false;
    int handled = 0;
    // next walks targets.positions alongside n, which needs the positions in ascending order. With
    // targets 2 and 4 in a list of 5, Copy and Move step the bar through 1 to 5, while Delete sets
    // it to 2 and 4 only.
    size_t next = 0;
    for (int n = 1; n <= count; ++n) {
        const bool target = next < targets.positions.size() && targets.positions[next] == n;
        if (command != Command::Delete || target)
            host_.progressValue(n);
        if (!target)
            continue;
        ++next;
        // No entry is removed inside the loop, so the positions worked out before it stay valid;
        // entries whose files went leave the list later, in afterBatch.
        const QString path = flist::FullPathOf(host_.ListItemText(n));
        try {
            entryAction(command, path, destination, true);
        } catch (const RtError& e) {
            // The rethrow skips the afterBatch call below; fileCommandRun makes that call from its
            // catch when handled was above zero.
            stopped = BatchStop{e, path, handled > 0};
            throw;
        }
        ++handled;
    }
    if (command != Command::Copy)
        afterBatch(command);
    return true;
}

void FileCommands::entryAction(Command command, const QString& path, const QString& destination,
                               bool batch) {
    QWidget* owner = host_.window();
    switch (command) {
    case Command::Copy:
        ShFileCopy(owner, path, destination);
        return;
    case Command::Move:
        ShFileMove(owner, path, destination);
        return;
    case Command::Delete:
        break;
    }
    // A single delete follows DustBoxMode directly; in a batch BulkDeleteWay chooses anew for each
    // path.
    if (!batch) {
        ShFileDelete(owner, path, IniData().DustBoxMode);
        return;
    }
    switch (BulkDeleteWay(path, IniData().DustBoxMode)) {
    case BulkDelete::TrashSilently:
        ShFileDeleteSilent(owner, path, true);
        break;
    case BulkDelete::AskShell:
        ShFileDelete(owner, path, false);
        break;
    case BulkDelete::Directly:
        FileKill(path);
        break;
    }
}

void FileCommands::singleAction(Command command, int position, const QString& path,
                                const QString& destination) {
    entryAction(command, path, destination, false);
    host_.progressValue(host_.ListCount());
    // A return without an error is not taken as proof that the file went: the disk is asked before
    // the entry is dropped.
    if (command != Command::Copy && !FileExist(path))
        host_.ListItemRemove(position);
}

void FileCommands::afterBatch(Command command) {
    // Copy gets here only from the catch in fileCommandRun, after a batch that stopped part-way,
    // and then the folder is always listed again. For Move and Delete the list's path mode decides
    // between a reload and dropping single entries.
    if (command == Command::Copy ||
        ListUpdateAfterBatch(Session().FullPathListMode()) == ListUpdate::Reload) {
        host_.FileListRefresh();
        return;
    }
    for (int position : VanishedEntries(host_))
        host_.ListItemRemove(position);
}

void SelectedOnlyNote(const QString& command, const QString& entryText, QWidget* owner) {
    ui::MsgBox(command + QStringLiteral("は選択中のファイル(") + entryText +
                   QStringLiteral(")に対してのみ有効です。\rチェックボックスのマークは無視"
                                  "されます。"),
               ui::vbOKOnly, QStringLiteral("ご注意"), owner);
}

void FileCommands::mnuFileRename_Click() {
    try {
        if (!host_.SingleViewTabSelected())
            return;
        const int position = host_.SelectedPosition();
        if (position < 1)
            return;
        const QString text = host_.ListItemText(position);
        // The note only informs: the rename goes on with the selected entry whatever is checked.
        if (host_.ExistCheck())
            SelectedOnlyNote(QStringLiteral("リネーム"), text, host_.window());
        host_.PlayerStopClose();
        if (const std::optional<QString> renamed = dialogs_.Rename(host_.window(), text)) {
            host_.setListItemText(position, *renamed);
            host_.FileCommandDisable();
        }
    } catch (const RtError&) {
        // ends silently
    }
}

} // namespace lmv
