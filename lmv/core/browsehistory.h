#pragma once
// The browse history: the folders left (Back) and the folders stepped back over (Next),
// newest first, at most ten of each.

#include <QString>
#include <array>

namespace lmv {

class BrowseHistory {
public:
    static constexpr qint16 MaxEntries = 10;

    // Empties both histories (HistoryTableInit).
    void clear();
    // Inserts a folder as the newest entry of the Back or the Next history.
    void backAdd(const QString& PathName);
    void nextAdd(const QString& PathName);
    // Removes the DelNum newest entries of the Back or the Next history (at most all of
    // them). Slots above the new count keep their old text; nothing reads them.
    void backRemove(qint16 DelNum);
    void nextRemove(qint16 DelNum);
    // An ordinary change of folder: the folder left goes onto the Back history and the Next
    // history is emptied.
    void push(const QString& folder);
    void clearNext();

    // Slots 1 to the count are in use, newest first.
    std::array<QString, 12> BackTable;
    std::array<QString, 12> NextTable;
    qint16 BackCount = 0;
    qint16 NextCount = 0;
};

} // namespace lmv
