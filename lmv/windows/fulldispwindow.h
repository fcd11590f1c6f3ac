#pragma once
// The full-size view's life in the program. The main window shows it for an entry and
// unloads it when its folder, filter, quick-list choice or history position changes, and at
// exit; the view's own close button and close box unload it too.
//
//   FullDispIndex = the entry's position;    // lmv/windows/fulldispindex.h
//   FullDispShow(host);                      // frmMain.FullDispOpen and the action menu
//   FullDispUnload();                        // every "unload frmFullDisp"

namespace lmv {

class FullDispHost;
class frmFullDisp;

// Shows the view modeless and displays the entry FullDispIndex: a view that is not loaded is
// loaded first (its position and slide-show interval from the settings). A view that is
// shown already displays the new entry; the view displays only when asked, not whenever it
// becomes the active window. host must outlive the view.
void FullDispShow(FullDispHost& host);

// Unloads the view when it is loaded, storing its position in the settings; nothing when it
// is not. Safe to call from any handler, also while the view waits in a message box.
void FullDispUnload();

// The loaded view, or nullptr.
frmFullDisp* FullDispLoaded();

} // namespace lmv
