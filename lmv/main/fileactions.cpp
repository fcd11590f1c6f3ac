// The per-file actions: the action menu's choice carried out on one file, the left click
// on a preview (full size) and on a thumbnail (as SingleClickMode says).
#include "common/filetype.h"
#include "common/fileutil.h"
#include "lmv/core/actiontable.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/commandtargets.h"
#include "lmv/core/filelistformat.h"
#include "lmv/main/filecommands.h"
#include "lmv/services/programstart.h"
#include "lmv/services/shfilelib.h"
#include "lmv/services/wallpaper.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

namespace lmv {

// Both are kept as references and must outlive this object; MainFileCommands ensures that by
// declaring its commands last.
FileCommands::FileCommands(FileCommandHost& host, CommandDialogs& dialogs)
    : host_(host), dialogs_(dialogs) {}

// Works in two runs of steps: the first finds the file's type, the action's row and the list
// entry, the second carries the action out. Between them lie the checks that can end the call with
// nothing done to the file. The player is stopped in the first run, so it stops even if the action
// is then refused.
void FileCommands::RightMenuClick(int action, const QString& Filename, int FromMode, int Index) {
    FileTypeCode code = ft::None;
    std::optional<ActionRow> row;
    std::optional<int> entry;
    const ui::StepsOutcome start =
        ui::runSteps({
                         [&] { code = FileTypeGet(Filename); },
                         [&] { host_.PlayerStopClose(); },
                         [&] { row = ActionOf(action); },
                         [&] {
                             // The entry is worked out once, before any dialog could change the
                             // list; a cell that shows another file than the list holds there acts
                             // on nothing.
                             if (row)
                                 entry =
                                     ActionEntry(host_, Filename, FromMode, Index,
                                                 FromMode == 1 ? host_.ThumbnailScrollValue() : 0);
                         },
                     },
                     host_.window());
    if (start == ui::StepsOutcome::Aborted || !row || !entry)
        return;
    if (!TypeFits(row->need, code)) {
        ui::WarningBox(row->wrongType.toString(), host_.window());
        return;
    }
    // From here on the actions use this position, which is 1-based as in the file list, and do not
    // search for the file again.
    const int position = *entry;
    QWidget* owner = host_.window();
    // The disk decides, not the outcome of the operation: if a move or delete was cancelled or
    // failed and the file is still there, its entry stays in the list.
    const auto removeIfGone = [this, &Filename, position, FromMode] {
        if (!FileExist(Filename))
            removeGoneEntry(position, FromMode);
    };
    // What the copy's and the move's chooser gave; the rename dialog's text and its result.
    std::optional<QString> destination;
    QString source;
    std::optional<QString> renamed;
    // The steps capture the locals above by reference and pass results to one another through
    // them, so they have to be run before this method returns.
    std::vector<ui::Step> steps;
    switch (row->action) {
    case ActionCopy:
        steps = {[&] { destination = dialogs_.DestDirSelect(owner); },
                 [&] {
                     // An empty destination means that the chooser gave no folder, and the copy is
                     // skipped.
                     if (destination)
                         ShFileCopy(owner, Filename, *destination);
                 }};
        break;
    case ActionMove:
        steps = {[&] { destination = dialogs_.DestDirSelect(owner); },
                 [&] {
                     if (destination)
                         ShFileMove(owner, Filename, *destination);
                 },
                 [&] {
                     // Without a destination nothing was moved, so the entry is not examined
                     // either.
                     if (destination)
                         removeIfGone();
                 }};
        break;
    case ActionDelete:
        steps = {[&] { ShFileDelete(owner, Filename, IniData().DustBoxMode); }, removeIfGone};
        break;
    case ActionRename:
        // The dialog gets the entry's text as the list holds it, which can be a bare name or a
        // full path, and its answer replaces that text in the same form.
        steps = {[&] { source = host_.ListItemText(position); },
                 [&] { renamed = dialogs_.Rename(owner, source); },
                 [&] {
                     // This leaves only the current step; a closing disable step appended below is
                     // still in the sequence.
                     if (!renamed)
                         return;
                     host_.setListItemText(position, *renamed);
                     if (FromMode == 1)
                         host_.ThumbnailRebuild();
                 }};
        break;
    case ActionWallpaper:
        steps = {[&] { WallPaperChange(Filename, IniData()); }};
        break;
    case ActionClipboard:
        steps = {[&] { host_.ClipCopy(FromMode, Index); }};
        break;
    case ActionFullSize:
        steps = {[&] { host_.FullDispShow(position); }};
        break;
    case ActionExec:
        steps = {[&] { host_.ExecShow(host_.ListItemText(position)); }};
        break;
    case ActionStack:
        steps = {[&] { host_.StackAdd(Filename); }};
        break;
    case ActionPlay:
        // Uses the type found in the first run, so the file is not examined a second time.
        steps = {[&] { host_.PlayerPlay(code, Filename); }};
        break;
    case ActionCheck:
        steps = {[&] { host_.setListItemChecked(position, !host_.ListItemChecked(position)); },
                 [&] {
                     // Tested after the flip, so that unchecking the last checked entry is already
                     // taken into account.
                     if (host_.ExistCheck())
                         host_.FileCommandEnable();
                     else
                         host_.FileCommandDisable();
                 }};
        break;
    case ActionCancel:
        break;
    }
    // Appended last, so for such a row the file commands end up disabled whatever the steps before
    // it did.
    if (row->endsWithDisable)
        steps.push_back([&] { host_.FileCommandDisable(); });
    ui::runSteps(steps, owner);
}

void FileCommands::removeGoneEntry(int position, int FromMode) {
    // The entry must leave the list before the grid is rebuilt, or the cells would be filled with
    // the removed entry still counted.
    host_.ListItemRemove(position);
    if (FromMode == 1)
        host_.ThumbnailRebuild();
}

void FileCommands::externalView(const QString& path) {
    // The path is one argument, whatever it holds.
    ProgramStart(IniData().ExtViewerAp, {path});
}

void FileCommands::FullDispOpen() {
    fullSizeOpen(true);
}

void FileCommands::mnuRunFulldisp_Click() {
    fullSizeOpen(false);
}

// The two callers differ only in imagesOnly: FullDispOpen ignores files that are not images, while
// the menu command takes any type.
void FileCommands::fullSizeOpen(bool imagesOnly) {
    try {
        if (!host_.FileSelected())
            return;
        const int position = host_.SelectedPosition();
        // Positions start at 1, so a smaller value means that no entry is selected.
        if (position < 1)
            return;
        const QString text = host_.ListItemText(position);
        if (imagesOnly && !isImageType(FileTypeGet(text)))
            return;
        // The external viewer needs a full path, which is made from the entry's text; the built-in
        // view takes the position and reads the list through its host.
        if (IniData().ExtViewerMode != 0)
            externalView(flist::FullPathOf(text));
        else
            host_.FullDispShow(position);
    } catch (const RtError&) {
        // ends silently
    }
}

void FileCommands::ThumbnailClickAction(const QString& path, int Index) {
    // An empty path means that there is no file to act on.
    if (path.isEmpty())
        return;
    try {
        // The 1 stands for the thumbnail grid, as FromMode does in RightMenuClick. No entry comes
        // back if the cell no longer matches the list, and the click then does nothing.
        const auto entry = ActionEntry(host_, path, 1, Index, host_.ThumbnailScrollValue());
        if (!entry)
            return;
        // The values follow the order of the click mode commands: 0 full size, 1 external command,
        // 2 stack. Any other value leaves the click without effect, and only mode 0 stops the
        // player first.
        switch (IniData().SingleClickMode) {
        case 0:
            host_.PlayerStopClose();
            if (IniData().ExtViewerMode != 0)
                externalView(path);
            else
                host_.FullDispShow(*entry);
            break;
        case 1:
            host_.ExecShow(host_.ListItemText(*entry));
            break;
        case 2:
            host_.StackAdd(path);
            break;
        default:
            break;
        }
    } catch (const RtError&) {
        // ends silently
    }
}

} // namespace lmv
