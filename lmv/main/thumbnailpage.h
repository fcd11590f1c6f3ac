#pragma once
// The thumbnail page of the file pane (picPanelView 1): the toolbar tlbMultiView with the
// row, column and cell-size fields laid over its placeholders, the scroll bar vsbMultiView
// and the grid of preview-panel cells mdrThumbnail that shows the file list one page at a
// time, from the catalog where it can.

#include "common/rterror.h"

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QScrollBar;
class QToolBar;

namespace lmv {

class CommandTable;
class EntryList;
class MainWindowApi;
class MedioraProxy;
class ThumbnailCellSet;
class ThumbnailGrid;
struct ThumbnailLayout;
class UpDown;
namespace imaging {
class DecodeAheadPool;
}

class ThumbnailPage : public QWidget {
    Q_OBJECT
public:
    ThumbnailPage(MainWindowApi& main, const CommandTable& commands, QWidget* parent);
    ~ThumbnailPage() override;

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
    // Rewrites the catalog images of the page shown.
    void btnForceCache_Click();

    // The grid's procedures, called in this order where the fields may have changed:
    // the four fields checked and stored, the cells laid out (made as needed), the page
    // that starts at list position StartIndex (0-based) filled.
    void ThumbnailSizeCheck();
    // nextPage: the page that the fill will start at next, whose pictures are decoded while
    // the cells are made.
    void ThumbnailArrange(std::optional<int> nextPage = std::nullopt);
    void ThumbnailDisp(int StartIndex);
    // The grid of an empty list: no cell shown.
    void ThumbnailClear();
    // A mouse button released on cell Index showing Filename (Button 1 left, 2 right): the
    // left click's action as SingleClickMode says, or the action menu.
    void CellAction(int Index, qint16 Button, const QString& Filename);
    // Rewrites the catalog images of the page that starts at StartIndex.
    void CachePageSave(int StartIndex);
    // The image shown by cell Index to the clipboard (its result is not looked at).
    void CellClipCopy(int Index);

    // While the batch catalog goes through the folder just listed, the pictures whose
    // catalog images it will write are decoded ahead; forgetDecodeAhead() ends that.
    void expectCatalogPictures();
    void forgetDecodeAhead();

    // The page's layout (picPanelView.Resize with Index 1): only while the page is shown.
    void picPanelView_Resize();

    // The clock the layout's frames are counted on, in milliseconds (a steady clock unless
    // replaced).
    void setFrameClock(std::function<qint64()> clock) { frameClock_ = std::move(clock); }

    // The page fill's view of the grid and of the file list (for the batch catalog).
    ThumbnailGrid& grid();
    const EntryList& entries() const;
    // The number of threads that decode a page's new pictures.
    int decodeThreads() const;
    // A cell that could not be created when the page was made, reported by the load.
    std::optional<RtError> takeControlError();

    QToolBar* tlbMultiView = nullptr;
    QLineEdit* txtTate = nullptr;
    QLineEdit* txtYoko = nullptr;
    QLineEdit* txtSizeTate = nullptr;
    QLineEdit* txtSizeYoko = nullptr;
    UpDown* udTate = nullptr;
    UpDown* udYoko = nullptr;
    QScrollBar* vsbMultiView = nullptr;
    std::vector<QWidget*> mdrThumbnail; // the cells' sites; cell 0 is part of the window
    // The cells' panels, by the same index.
    MedioraProxy* panel(int Index) const;

    // A change of vsbMultiView made by the program fills no thumbnail page.
    bool ScrollLockFlg = false;

signals:
    // A page was filled, starting at list position StartIndex.
    void pageFilled(int StartIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class ListEntries;
    void vsbMultiView_Change();
    // The pictures of the page at StartIndex started on the decoding threads, within the box
    // of the first cell laid out by the plan.
    void decodePageAhead(int StartIndex, const ThumbnailLayout& plan);
    // The page fill with the pictures it shows from their files decoded ahead.
    void fillWithDecodeAhead(int StartIndex, bool allFromFiles, const std::function<void()>& fill);
    void mdrThumbnail_MouseUp(int Index, int Button);
    void mdrThumbnail_OLEDragOver(QObject* Data, qint32& Effect) const;
    void mdrThumbnail_OLEDragDrop(QObject* Data, qint32& Effect);
    // A folder walk runs: the action menu and drops on cells are refused.
    static bool busy();

    MainWindowApi& main_;
    std::array<QIcon, 2> modeIcons_;
    std::unique_ptr<ListEntries> entries_;
    std::unique_ptr<ThumbnailCellSet> cells_;
    std::unique_ptr<imaging::DecodeAheadPool> decodeAhead_;
    bool arranging_ = false; // the layout yields between cells: no second one meanwhile
    std::function<qint64()> frameClock_;
};

} // namespace lmv
