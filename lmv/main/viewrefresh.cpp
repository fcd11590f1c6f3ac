/*
 * Brings the file list up to date through the ports, then draws a shown thumbnail page again from
 * list position 0, even when the list was left as it was.
 */
#include "lmv/main/viewrefresh.h"

#include "platform/ui/msgbox.h"

namespace lmv {

namespace {

void thumbnailPageAgain(ViewRefreshPorts& ports) {
    if (!ports.thumbnailPaneShown())
        return;
    // The layout works from the sizes checked here, and the fill needs the cells laid out, so the
    // order matters.
    ports.ThumbnailSizeCheck();
    ports.ThumbnailArrange();
    ports.ThumbnailDisp(0);
}

} // namespace

void ViewRefresh(ViewRefreshPorts& ports, bool searchResults) {
    if (!searchResults)
        ports.listCurrentFolder();
    else if (!ports.walkRunning() &&
             ui::MsgBox(QStringLiteral("再検索を実行しますか？"), ui::vbOKCancel | ui::vbQuestion,
                        {}, ports.window()) == ui::vbOK)
        ports.searchAgain();
    thumbnailPageAgain(ports);
}

void ListRefresh(ViewRefreshPorts& ports, bool searchResults) {
    if (searchResults)
        ports.dropVanishedEntries();
    else
        ports.listCurrentFolder();
    thumbnailPageAgain(ports);
}

} // namespace lmv
