#pragma once
// The Run, Tool, View and Help menu commands of the main window that open other windows or
// programs: the external command and the stack on the chosen entries, the wallpaper and
// the toolbar background, the file manager, the conversion tool, the options dialog, the
// arrangement with the stack window, and the help items with the version box. What they
// need of the main window reaches them through MenuCommandHost.

#include "lmv/core/thumbnailports.h"
#include "lmv/windows/graphictarget.h"

#include <QString>

class QWidget;

namespace lmv {

class CommandTable;

// What the commands need of the main window: the file list's entries (EntryList, 1-based),
// the selection, and the windows they open.
class MenuCommandHost : public EntryList {
public:
    // The owner of the boxes and windows.
    virtual QWidget* window() = 0;

    // A list entry is selected (FileSelected), and it is a still image or a GIF.
    virtual bool FileSelected() const = 0;
    virtual bool ImageSelected() const = 0;
    // The selected entry's position, 0 for none.
    virtual int SelectedPosition() const = 0;
    virtual bool ListItemChecked(int position) const = 0;
    // The list shows check boxes and at least one entry is checked.
    virtual bool ExistCheck() const = 0;

    // The stack window: a full path added (the window shown), and the window placed under
    // the main window, as wide as it, and shown.
    virtual void StackAdd(const QString& path) = 0;
    virtual void StackArrange() = 0;
    // The modal windows: the launcher on a list entry's text, the conversion tool on its
    // target, the options dialog, the version box.
    virtual void ExecShow(const QString& entryText) = 0;
    virtual void GraphicFormatShow(GraphicTarget target) = 0;
    virtual void OptionShow() = 0;
    virtual void AboutShow() = 0;
    // The main window repainted: the view settings applied again.
    virtual void Repaint() = 0;

protected:
    ~MenuCommandHost() = default;
};

class MenuCommands {
public:
    // The maker's web pages, opened by the Help menu.
    static constexpr const char* HomePageAddress = "https://lumivue.example.org/";
    static constexpr const char* DonationAddress = "https://lumivue.example.org/donation/";

    explicit MenuCommands(MenuCommandHost& host);

    // Each command wired to its handler.
    void wire(CommandTable& table);

    // Run menu
    void mnuRunExec_Click();
    void mnuRunStack_Click();
    void mnuRunWallPaperChange_Click();
    void mnuRunIetoolbarChange_Click();
    void mnuRunIetoolbarDelete_Click();
    // Tool menu
    void mnuToolFiler_Click();
    void mnuToolGraphic_Click();
    void mnuToolOption_Click();
    // View menu
    void mnuViewArrange_Click();
    // Help menu
    void mnuHelpDoc_Click();
    void mnuHelpHomepage_Click();
    void mnuHelpDonation_Click();
    void mnuHelpAbout_Click();

private:
    // The selected entry's full path, or nothing when no entry is selected.
    QString selectedPath() const;

    MenuCommandHost& host_;
};

} // namespace lmv
