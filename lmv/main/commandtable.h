#pragma once
// The main window's commands: one QAction each, made once from one table and shared by the
// menus and the toolbars that offer the command. Code names a command by its enum; the
// buttons keep the keys the system gives them (the action's object name), by which the
// toolbars are still searched ("btnFulldisp" stands on two toolbars for two commands).

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <variant>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace lmv {

enum class Cmd {
    // File menu
    FileCopy,
    FileMove,
    FileDelete,
    FileRename,
    FileFolderCreate,
    FileFolderCopy,
    FileFolderMove,
    FileFolderDelete,
    FileFolderRename,
    FileExit,
    // Run menu
    RunCopy,
    RunFulldisp,
    RunExec,
    RunStack,
    RunClickFulldisp, // the click modes, mnuRunClickMode(0) to (2), in this order
    RunClickExec,
    RunClickStack,
    RunWallPaperChange,
    RunIetoolbarChange,
    RunIetoolbarDelete,
    // Tool menu
    ToolFiler,
    ToolGraphic,
    ToolOption,
    // View menu
    ViewArrange,
    ViewToolbar,
    ViewStatusbar,
    ViewTitle,
    ViewLargeIcon, // the list view modes, mnuViewListviewMode(0) to (3), in this order
    ViewSmallIcon,
    ViewList,
    ViewDetail,
    ViewRefresh,
    // Help menu
    HelpDoc,
    HelpHomepage,
    HelpDonation,
    HelpAbout,
    // toolbar buttons without a menu item
    Back,
    Next,
    CheckBox,
    CacheAutoMode,
    Stretch,
    CheckAll,
    ThumbnailMode,
    CacheMode,
    ForceCache,
    // Tool menu: the batch catalog
    ToolCatMake,
    ToolCatStop,
    Count
};

// The click mode and list view mode commands by their index.
Cmd clickModeCommand(int index);
Cmd listViewModeCommand(int index);
constexpr int ClickModeCount = 3;
constexpr int ListViewModeCount = 4;

class CommandTable : public QObject {
    Q_OBJECT
public:
    // The actions belong to the window (their shortcuts act within it).
    explicit CommandTable(QWidget* window);

    QAction* action(Cmd c) const { return actions_[static_cast<size_t>(c)]; }
    // Runs handler when the command is chosen, from a menu, a button or a shortcut, unless
    // the gate refuses the command at that moment.
    void onTriggered(Cmd c, std::function<void()> handler);
    // What may run now: a command the gate answers false for does nothing.
    void setGate(std::function<bool(Cmd)> gate) { gate_ = std::move(gate); }
    // True when a handler has been given to the command of this action.
    bool isWired(const QAction* a) const;

    // The menu bar: File, View, Run, Tool and Help with their items.
    void fillMenuBar(QMenuBar* bar);
    // A menu of the bar by its name ("mnuFile", "mnuView", "mnuRun", "mnuRunClick", "mnuTool",
    // "mnuHelp").
    QMenu* menu(const QString& name) const;

    // What stands on a toolbar: a command's button, a separator, or a placeholder (room of a
    // width in pixels over which the window lays another control).
    struct Separator {};
    struct Placeholder {
        const char* key;
        int width;
    };
    using ToolbarItem = std::variant<Cmd, Separator, Placeholder>;
    void fillToolbar(QToolBar* toolbar, std::initializer_list<ToolbarItem> items) const;

private:
    QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption);
    void addItems(QMenu* menu, std::initializer_list<Cmd> items) const;

    std::array<QAction*, static_cast<size_t>(Cmd::Count)> actions_{};
    std::array<bool, static_cast<size_t>(Cmd::Count)> wired_{};
    std::vector<QMenu*> menus_;
    std::function<bool(Cmd)> gate_;
};

} // namespace lmv
