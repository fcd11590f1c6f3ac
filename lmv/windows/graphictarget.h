#pragma once
// What the conversion tool reads of the main window's file list: its entries' texts (a name
// in CurrentDirectory, or a full path while search results are listed), their check marks
// and the selected entry. The main window gives the tool an implementation.

#include <QString>

namespace lmv {

// What the conversion tool converts besides the files dropped on it: nothing, the file
// list's selected entry, or its checked entries.
enum class GraphicTarget { DropsOnly = 0, Selected = 1, Checked = 2 };

class GraphicTargetList {
public:
    virtual ~GraphicTargetList() = default;
    virtual int count() const = 0;
    // Entry i, 0-based.
    virtual QString entryText(int index) const = 0;
    virtual bool entryChecked(int index) const = 0;
    // The selected entry, or -1 when none is.
    virtual int selectedIndex() const = 0;
};

} // namespace lmv
