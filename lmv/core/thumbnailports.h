#pragma once
// What the thumbnail page fill, the forced rewrite and the batch catalog need of the main
// window: the cells of the grid, the file list's entries and the progress bar. The grid
// pane implements them over its preview panels, tests over recording stand-ins.

#include <QString>

namespace lmv {

// One thumbnail cell: a preview panel with the host's extender properties.
class ThumbnailCell {
public:
    virtual ~ThumbnailCell() = default;
    // The panel's operations, called in this order; assigning Filename displays the file.
    virtual void setCacheMode(bool on) = 0;
    virtual void setCacheFileName(const QString& name) = 0;
    virtual void setExtentionType(int code) = 0;
    virtual void setFilename(const QString& path) = 0;
    // Writes the catalog image of the file shown; returns 0 or the error number.
    virtual int SaveFile(const QString& saveFileName, int saveFileType) = 0;
    // The host's properties of the cell.
    virtual void setVisible(bool visible) = 0;
    virtual void setToolTipText(const QString& text) = 0;
};

// The entries of the file list, 1-based, as their texts (names, or full paths while the
// list shows search results).
class EntryList {
public:
    virtual ~EntryList() = default;
    virtual int ListCount() const = 0;
    virtual QString ListItemText(int position) const = 0;
};

// The common progress bar.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    virtual void progressShow(int maximum) = 0;
    virtual void progressValue(int value) = 0;
    virtual void progressHide() = 0;
};

// The thumbnail grid: its cells made so far, 0 to LoadMaxIndex, and the progress bar.
class ThumbnailGrid : public ProgressDisplay {
public:
    virtual ThumbnailCell& cell(int index) = 0;
    // The highest index of the cells made so far (ThumbnailLoadMaxIndex): a cell once made
    // stays until the grid goes.
    virtual int LoadMaxIndex() const = 0;
};

} // namespace lmv
