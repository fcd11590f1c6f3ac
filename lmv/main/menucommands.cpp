/*
 * Carries out menu commands through a host that supplies the list entries, the selection and the
 * windows to open. wire() ties each command to a member function, which runs when the command is
 * triggered. Commands on list entries go from a 1-based position to the entry's text and, where a
 * path is wanted, on to its full path. The external command and the stack drop an RtError
 * silently, while several others put their work into ui::runSteps, whose steps pass results on
 * through local variables captured by reference.
 */
#include "lmv/main/menucommands.h"

#include "common/apppath.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "common/rterror.h"
#include "common/strutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/filecommands.h"
#include "lmv/services/programstart.h"
#include "lmv/services/shfilelib.h"
#include "lmv/services/wallpaper.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

namespace lmv {

// The host is kept by reference and must outlive this object.
MenuCommands::MenuCommands(MenuCommandHost& host) : host_(host) {}

void MenuCommands::wire(CommandTable& table) {
    const std::pair<Cmd, void (MenuCommands::*)()> handlers[] = {
        {Cmd::RunExec, &MenuCommands::mnuRunExec_Click},
        {Cmd::RunStack, &MenuCommands::mnuRunStack_Click},
        {Cmd::RunWallPaperChange, &MenuCommands::mnuRunWallPaperChange_Click},
        {Cmd::RunIetoolbarChange, &MenuCommands::mnuRunIetoolbarChange_Click},
        {Cmd::RunIetoolbarDelete, &MenuCommands::mnuRunIetoolbarDelete_Click},
        {Cmd::ToolFiler, &MenuCommands::mnuToolFiler_Click},
        {Cmd::ToolGraphic, &MenuCommands::mnuToolGraphic_Click},
        {Cmd::ToolOption, &MenuCommands::mnuToolOption_Click},
        {Cmd::ViewArrange, &MenuCommands::mnuViewArrange_Click},
        {Cmd::HelpDoc, &MenuCommands::mnuHelpDoc_Click},
        {Cmd::HelpHomepage, &MenuCommands::mnuHelpHomepage_Click},
        {Cmd::HelpDonation, &MenuCommands::mnuHelpDonation_Click},
        {Cmd::HelpAbout, &MenuCommands::mnuHelpAbout_Click},
    };
    // The handler is copied into the lambda because the array is gone once wire() returns. The
    // lambda also holds this, so the object must live as long as the table can trigger a command.
    for (const auto& [cmd, handler] : handlers)
        table.onTriggered(cmd, [this, handler = handler] { (this->*handler)(); });
}

QString MenuCommands::selectedPath() const {
    // Positions count from 1, so 0 means no selection and gives an empty string, which the callers
    // test before acting.
    const int position = host_.SelectedPosition();
    return position < 1 ? QString() : flist::FullPathOf(host_.ListItemText(position));
}

// --- Run menu ---

void MenuCommands::mnuRunExec_Click() {
    try {
        // No selected file is turned into position 0, so one test covers both cases.
        const int position = host_.FileSelected() ? host_.SelectedPosition() : 0;
        if (position < 1)
            return;
        // Read before the note is shown, so the launcher gets the entry that was selected at the
        // click. It takes the entry's text, not a full path.
        const QString text = host_.ListItemText(position);
        if (host_.ExistCheck())
            SelectedOnlyNote(QStringLiteral("外部コマンド起動"), text, host_.window());
        host_.ExecShow(text);
    } catch (const RtError&) {
        // ends silently
    }
}

void MenuCommands::mnuRunStack_Click() {
    try {
        if (!host_.FileSelected())
            return;
        // Checked entries take precedence over the selected one. With entries 2 and 4 checked and
        // 3 selected, 2 and then 4 are added and 3 is not. The selected entry is used when nothing
        // is checked.
        if (host_.ExistCheck()) {
            for (int n = 1; n <= host_.ListCount(); ++n)
                if (host_.ListItemChecked(n))
                    host_.StackAdd(flist::FullPathOf(host_.ListItemText(n)));
        } else if (const QString path = selectedPath(); !path.isEmpty()) {
            host_.StackAdd(path);
        }
    } catch (const RtError&) {
        // ends silently
    }
}

// The two commands on the selected image are offered only while one is selected; without
// a selected entry they do nothing.
void MenuCommands::mnuRunWallPaperChange_Click() {
    if (const QString path = selectedPath(); !path.isEmpty())
        WallPaperChange(path, IniData());
}

void MenuCommands::mnuRunIetoolbarChange_Click() {
    if (const QString path = selectedPath(); !path.isEmpty())
        IetoolbarChange(path);
}

// Works without a selected entry, unlike the change command above.
void MenuCommands::mnuRunIetoolbarDelete_Click() {
    IetoolbarDelete();
}

// --- Tool menu ---

void MenuCommands::mnuToolFiler_Click() {
    // An unset program ends here with a box, so ProgramStart is not reached with an empty name.
    if (IniData().FileKanriAp.isEmpty()) {
        ui::MsgBox(QStringLiteral("ファイル管理ソフトが設定されていません"), ui::vbExclamation, {},
                   host_.window());
        return;
    }
    // The program with the current folder as its one argument.
    ui::runSteps({[] { ProgramStart(IniData().FileKanriAp, {IniData().CurrentDirectory}); }},
                 host_.window());
}

void MenuCommands::mnuToolGraphic_Click() {
    // Declared outside the steps because the first one sets it and the second one reads it.
    GraphicTarget target = GraphicTarget::DropsOnly;
    ui::runSteps({
                     [this, &target] {
                         // The order decides: with three entries checked and an image selected,
                         // the target is Checked. A selected entry that is not an image falls
                         // through to DropsOnly, and the window still opens.
                         if (host_.ExistCheck())
                             target = GraphicTarget::Checked;
                         else if (host_.SelectedPosition() > 0 && host_.ImageSelected())
                             target = GraphicTarget::Selected;
                         else
                             target = GraphicTarget::DropsOnly;
                     },
                     [this, &target] { host_.GraphicFormatShow(target); },
                 },
                 host_.window());
}

void MenuCommands::mnuToolOption_Click() {
    // The options dialog is modal, so the repaint comes after it has closed and shows the settings
    // as they then stand.
    ui::runSteps({[this] { host_.OptionShow(); }, [this] { host_.Repaint(); }}, host_.window());
}

// --- View menu ---

void MenuCommands::mnuViewArrange_Click() {
    host_.StackArrange();
}

// --- Help menu ---

void MenuCommands::mnuHelpDoc_Click() {
    QString path;
    // Stays false until the second step has seen the file, so the last step opens nothing when the
    // document is absent.
    bool found = false;
    ui::runSteps({
                     [&] { path = PathSepAdd(AppPath()) + QStringLiteral("guide.pdf"); },
                     [&] {
                         found = FileExist(path);
                         if (!found)
                             ui::MsgBox(QStringLiteral("ドキュメントファイルが見つかりません"),
                                        ui::vbExclamation, {}, host_.window());
                     },
                     [&] {
                         if (found)
                             ShellOpen(host_.window(), QuoteAdd(path));
                     },
                 },
                 host_.window());
}

void MenuCommands::mnuHelpHomepage_Click() {
    ui::runSteps({[this] { ShellOpen(host_.window(), QString::fromLatin1(HomePageAddress)); }},
                 host_.window());
}

void MenuCommands::mnuHelpDonation_Click() {
    ui::runSteps({
                     [this] {
                         // The answer is not looked at: the page opens in the next step however
                         // the box was closed.
                         ui::MsgBox(
                             QStringLiteral("本ソフトはフリーウェアですのでご自由にお使いいただけま"
                                            "す。\r\n開発にご支援いただける場合には次に表示されるリ"
                                            "ンクからオンラインショッピング等をお願いします。"),
                             ui::vbOKOnly, {}, host_.window());
                     },
                     [this] { ShellOpen(host_.window(), QString::fromLatin1(DonationAddress)); },
                 },
                 host_.window());
}

void MenuCommands::mnuHelpAbout_Click() {
    host_.AboutShow();
}

} // namespace lmv
