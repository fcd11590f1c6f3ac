#pragma once
// The file pane (picPanelFileView): the view tab strip tabViewType over its two pages, the
// single view with the file list and the thumbnail grid.

#include <QWidget>
#include <array>

namespace lmv {

class CommandTable;
class MainWindowApi;
class SingleViewPage;
class TabStrip;
class ThumbnailPage;

class FileViewPane : public QWidget {
    Q_OBJECT
public:
    FileViewPane(MainWindowApi& main, const CommandTable& commands, bool& splitterMoveFlg,
                 QWidget* parent);

    // The view tabs' click handling: the chosen page shown; the thumbnail page starts at the
    // selected entry and the single view is cleared; the Run menu's items follow the page.
    void tabViewType_Click();

    TabStrip* tabViewType = nullptr;
    SingleViewPage* singleView = nullptr; // picPanelView 0
    ThumbnailPage* thumbnails = nullptr;  // picPanelView 1
    std::array<QWidget*, 2> picPanelView{};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void picPanelFileView_Resize();

    MainWindowApi& main_;
    const CommandTable& commands_;
};

} // namespace lmv
