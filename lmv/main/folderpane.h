#pragma once
// The folder pane (picPanelDirSelect): the title picture, the place of the file list's
// filter, and the tab strip tabDirSelect with its three pages: the folder tree Foldra with
// its quick-list and icon-style buttons, the quick list, and the search page.

#include "common/rterror.h"
#include "lmv/core/browsesession.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;

namespace lmv {

class FoldraProxy;
class MainWindowApi;
class QuickList;
class TabStrip;

class FolderPane : public QWidget {
    Q_OBJECT
public:
    FolderPane(MainWindowApi& main, QWidget* parent);
    ~FolderPane() override;

    // The file list's filter list, which stands under the title picture.
    void setFilterBox(QWidget* box);

    // The start-up's part: the tree given the shown folder, its icon style and quick mode,
    // then moved there by ApInit (which reports the folder at once).
    void TreeInit();
    // A hosted control that could not be created, reported once by the load.
    std::optional<RtError> takeControlError() { return std::exchange(controlError_, {}); }

    // The hosted folder tree.
    FoldraProxy* folderTree() const { return foldra_.get(); }

    // A click on the title picture: the version box, modally.
    void picTitle_Click();
    // The tab strip's click handling: the chosen page shown, the others hidden.
    void tabDirSelect_Click();
    // The layout of the pane (picPanelDirSelect.Resize), also run when the title picture is
    // shown or hidden.
    void picPanelDirSelect_Resize();

    QuickList& quickList() const { return *quickList_; }

    // Controls, named as the system names them.
    QWidget* picTitle = nullptr;
    TabStrip* tabDirSelect = nullptr;
    std::array<QWidget*, 3> picPanelTabDirSelect{};
    QWidget* Foldra = nullptr;
    QPushButton* cmdQuickListAdd = nullptr;
    QPushButton* cmdImageMode = nullptr;
    QListView* lstQuickList = nullptr;
    QPushButton* cmdQuickListDel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblCurDir = nullptr;
    QPushButton* cmdSearchStart = nullptr;
    QPushButton* cmdSearchStop = nullptr;

    // A quick-list or history jump has set CurrentDirectory: the Folder tab moves the tree.
    bool DirJumpFlg = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTreePage(QWidget* page);
    void buildSearchPage(QWidget* page);
    void picPanelTabDirSelect_Resize(int Index);

    // the folder tree's events and its icon-style button (folderpane_tree.cpp)
    QWidget* createFoldra(QWidget* page);
    void Foldra_ChangeDirectory();
    // The shown folder changed: the tree keeps it as its folder, and after a quick-list or
    // history jump moves there when the Folder tab is next chosen.
    void followFolder(const QString& folder, FolderEntry how);
    void Foldra_BeforeLabelEdit(qint16& Cancel);
    void Foldra_AfterLabelEdit(qint16& Cancel, QString& NewString);
    void cmdImageMode_Click();

    MainWindowApi& main_;
    std::unique_ptr<FoldraProxy> foldra_;
    std::unique_ptr<QuickList> quickList_;
    QWidget* filterBox_ = nullptr;
    std::optional<RtError> controlError_; // the tree could not be created
    bool changeDirFallback_ = false;      // the folder-change handling is falling back
    bool built_ = false;                  // every control exists: the layout may run
};

} // namespace lmv
