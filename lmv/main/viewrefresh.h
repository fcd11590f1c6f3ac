#pragma once
// The general refresh of the main window's view and the list refresh after bulk moves and
// deletes, over what they need of the window.

#include <QString>

class QWidget;

namespace lmv {

class ViewRefreshPorts {
public:
    virtual ~ViewRefreshPorts() = default;
    // The owner of the question.
    virtual QWidget* window() = 0;
    // A search or batch catalog walk is running.
    virtual bool walkRunning() const = 0;
    // The search started again from CurrentDirectory (the search start button's click).
    virtual void searchAgain() = 0;
    // CurrentDirectory listed again by plain names.
    virtual void listCurrentFolder() = 0;
    // The listed search results whose files are gone removed; the others stay.
    virtual void dropVanishedEntries() = 0;
    // The thumbnail pane is shown, and its procedures.
    virtual bool thumbnailPaneShown() const = 0;
    virtual void ThumbnailSizeCheck() = 0;
    virtual void ThumbnailArrange() = 0;
    virtual void ThumbnailDisp(int StartIndex) = 0;
};

// The view refreshed: while search results are listed, the question whether to search
// again (OK searches again, Cancel leaves the list); otherwise the current folder listed
// again. Then a shown thumbnail page is drawn again from its start. While a walk runs,
// search results are left as they are and no second walk is offered.
void ViewRefresh(ViewRefreshPorts& ports, bool searchResults);

// After bulk moves and deletes: the current folder listed again, or, while search results
// are listed (the folder's own listing would not give them back, and its names would not
// be full paths), the entries whose files went removed. Then the thumbnail page as above.
void ListRefresh(ViewRefreshPorts& ports, bool searchResults);

} // namespace lmv
