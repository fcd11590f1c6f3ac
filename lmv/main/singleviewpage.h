#pragma once
// The single-view page of the file pane (picPanelView 0): the toolbar tlbSingleView, the
// file-list pane, the single-view splitter, and the two data panes that hold the preview
// panel mdrSingleView and the player SntSingleView at the same place, both hosted by their
// class with the design-time values of the main window's form resource. What the page shows
// is decided by the selection (selection.h); the page only holds and places.

#include "common/rterror.h"

#include <QIcon>
#include <QWidget>
#include <array>
#include <optional>

class QToolBar;

namespace lmv {

namespace olex {
class ControlContainer;
}
class CommandTable;
class FileListPane;
class MainWindowApi;
class MedioraProxy;
class SonitraProxy;
class SplitterDrag;

class SingleViewPage : public QWidget {
    Q_OBJECT
public:
    // splitterMoveFlg: the window's one flag for a splitter drag in progress.
    SingleViewPage(MainWindowApi& main, const CommandTable& commands, bool& splitterMoveFlg,
                   QWidget* parent);
    ~SingleViewPage() override;

    // "btnStretch" pressed with its second picture for real size, released for a fit.
    void showStretchMode();
    // The button's command: fit and real size alternate.
    void btnStretch_Click();
    // The preview panel's size mode (fit 0, real size 1); only stored until the next display.
    void mdrSingleView_DataSize(int mode);

    // A hosted control that could not be created, reported once by the load.
    std::optional<RtError> takeControlError() { return std::exchange(controlError_, {}); }

    // The page's layout (picPanelView.Resize with Index 0), also run at the end of a drag of
    // its splitter and by the view tabs.
    void picPanelView_Resize();

    QToolBar* tlbSingleView = nullptr;
    FileListPane* fileList = nullptr; // picPanelSingleViewList
    SplitterDrag* splitter = nullptr; // imgSplitterSingleView, picSplitterSingleView
    std::array<QWidget*, 2> picPanelSingleViewData{};
    olex::ControlContainer* mdrSite = nullptr; // where the panel stands in data pane 0
    olex::ControlContainer* sntSite = nullptr; // where the player stands in data pane 1
    MedioraProxy* mdrSingleView = nullptr;
    SonitraProxy* SntSingleView = nullptr;

signals:
    // A mouse button was released over data pane Index itself (not over its control).
    void picPanelSingleViewData_MouseUp(int Index, Qt::MouseButton button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    olex::ControlContainer* hostControl(QWidget* pane, const QString& name);

    std::array<QIcon, 2> stretchIcons_;
    std::optional<RtError> controlError_; // the first control that could not be created
};

} // namespace lmv
