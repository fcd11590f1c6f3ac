#pragma once
// The thumbnail page of the file pane (picPanelView 1): the toolbar tlbMultiView with the
// row, column and cell-size fields laid over its placeholders, the scroll bar and the cells
// mdrThumbnail. The grid itself is built with its issue; until then the cells stay empty.

#include <QIcon>
#include <QWidget>
#include <array>
#include <vector>

class QLineEdit;
class QScrollBar;
class QToolBar;

namespace lmv {

class CommandTable;
class MainWindowApi;
class UpDown;

class ThumbnailPage : public QWidget {
    Q_OBJECT
public:
    ThumbnailPage(MainWindowApi& main, const CommandTable& commands, QWidget* parent);

    // After a listing: the scroll bar back at the top without filling a page, its maximum
    // the number of entries.
    void scrollToTop(int entries);

    // "btnThumbnailMode" pressed with its second picture and the size fields enabled for a
    // fixed cell size; released, with the count fields enabled, for a fixed count.
    void showThumbnailMode();
    // The paint step's part: the size mode, the four fields' values and "btnCacheMode".
    void applySettings();

    // The buttons' commands.
    void btnThumbnailMode_Click();
    void btnCacheMode_Click();

    // The grid's procedures (built with the thumbnail grid; they do nothing yet).
    void ThumbnailSizeCheck();
    void ThumbnailArrange();
    void ThumbnailDisp(int StartIndex);
    // The image shown by cell Index to the clipboard (its result is not looked at).
    void CellClipCopy(int Index);

    // The page's layout (picPanelView.Resize with Index 1): only while the page is shown.
    void picPanelView_Resize();

    QToolBar* tlbMultiView = nullptr;
    QLineEdit* txtTate = nullptr;
    QLineEdit* txtYoko = nullptr;
    QLineEdit* txtSizeTate = nullptr;
    QLineEdit* txtSizeYoko = nullptr;
    UpDown* udTate = nullptr;
    UpDown* udYoko = nullptr;
    QScrollBar* vsbMultiView = nullptr;
    std::vector<QWidget*> mdrThumbnail; // cell 0 is part of the window

    // A change of vsbMultiView made by the program fills no thumbnail page.
    bool ScrollLockFlg = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void vsbMultiView_Change();

    MainWindowApi& main_;
    std::array<QIcon, 2> modeIcons_;
};

} // namespace lmv
