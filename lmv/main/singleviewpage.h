#pragma once
// The single-view page of the file pane (picPanelView 0): the toolbar tlbSingleView, the
// file-list pane, the single-view splitter, and the two data panes that hold the preview
// panel mdrSingleView and the player SntSingleView at the same place. The previews are built
// with their issues; until then their places stay empty and hidden.

#include <QIcon>
#include <QWidget>
#include <array>

class QToolBar;

namespace lmv {

class CommandTable;
class FileListPane;
class MainWindowApi;
class SplitterDrag;

class SingleViewPage : public QWidget {
    Q_OBJECT
public:
    // splitterMoveFlg: the window's one flag for a splitter drag in progress.
    SingleViewPage(MainWindowApi& main, const CommandTable& commands, bool& splitterMoveFlg,
                   QWidget* parent);

    // "btnStretch" pressed with its second picture for real size, released for a fit.
    void showStretchMode();
    // The button's command: fit and real size alternate.
    void btnStretch_Click();
    // The preview panel's size mode (built with the preview panel; nothing yet).
    void mdrSingleView_DataSize(int mode);

    // The page's layout (picPanelView.Resize with Index 0), also run at the end of a drag of
    // its splitter and by the view tabs.
    void picPanelView_Resize();

    QToolBar* tlbSingleView = nullptr;
    FileListPane* fileList = nullptr; // picPanelSingleViewList
    SplitterDrag* splitter = nullptr; // imgSplitterSingleView, picSplitterSingleView
    std::array<QWidget*, 2> picPanelSingleViewData{};
    QWidget* mdrSingleView = nullptr;
    QWidget* SntSingleView = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QIcon, 2> stretchIcons_;
};

} // namespace lmv
