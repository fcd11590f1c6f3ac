#pragma once
// The main window's side of the other windows: the stack window it keeps and what that
// window needs of it, the file list as the conversion tool reads it, the modal windows the
// menus open, and the menu commands that open them.

#include "lmv/main/menucommands.h"
#include "lmv/windows/graphictarget.h"
#include "lmv/windows/stackhost.h"
#include "lmv/windows/stackwindow.h"

#include <optional>

namespace lmv {

class FileListPane;
class FolderPane;
class MainWindowApi;

// The destination chooser shown modally over owner: the chosen folder (ending with "/")
// when it ended with OK and a folder, else nothing.
std::optional<QString> ChooseDestDir(QWidget* owner);

class WindowLinks : public MenuCommandHost, public StackHost, public GraphicTargetList {
public:
    // main: the window; list: the file list's entries; folders: the pane with the tree.
    WindowLinks(MainWindowApi& main, FileListPane& list, FolderPane& folders);
    ~WindowLinks();
    WindowLinks(const WindowLinks&) = delete;
    WindowLinks& operator=(const WindowLinks&) = delete;

    StackWindow& stack() { return stack_; }
    MenuCommands& commands() { return commands_; }

    // --- MenuCommandHost ---
    QWidget* window() override;
    int ListCount() const override;
    QString ListItemText(int position) const override;
    bool FileSelected() const override;
    bool ImageSelected() const override;
    int SelectedPosition() const override;
    bool ListItemChecked(int position) const override;
    bool ExistCheck() const override;
    void StackAdd(const QString& path) override;
    void StackArrange() override;
    void ExecShow(const QString& entryText) override;
    void GraphicFormatShow(GraphicTarget target) override;
    void OptionShow() override;
    void AboutShow() override;
    void Repaint() override;

    // --- StackHost ---
    void progressShow(int maximum) override;
    void progressValue(int value) override;
    void progressHide() override;
    void PlayStop() override;
    void FolderTreeApInit() override;
    std::optional<QString> DestDirSelect(QWidget* owner) override;

    // --- GraphicTargetList (0-based) ---
    int count() const override;
    QString entryText(int index) const override;
    bool entryChecked(int index) const override;
    int selectedIndex() const override;

private:
    MainWindowApi& main_;
    FileListPane& list_;
    FolderPane& folders_;
    StackWindow stack_;
    MenuCommands commands_;
};

} // namespace lmv
