#include "lmv/core/desthistory.h"

#include "common/pathutil.h"

#include <algorithm>

namespace lmv {

DestDirChoice DestDirFromText(const QString& text) {
    if (text.isEmpty())
        return {std::nullopt, DestDirRefusal::Empty};
    const std::optional<QString> folder = FullFolderPath(text);
    return {folder, folder ? DestDirRefusal::Empty : DestDirRefusal::NotAbsolute};
}

void DestDirHistoryAdd(std::array<QString, DestDirMax>& list, qint16& count,
                       const QString& folder) {
    // A count read from a hand-edited settings file is kept within the list.
    count = static_cast<qint16>(std::clamp<int>(count, 0, DestDirMax));
    int found = -1;
    for (int k = 0; k < count && found < 0; ++k)
        if (list[static_cast<size_t>(k)] == folder)
            found = k;
    if (found == 0)
        return;
    // The entries before the found one (or all but the last slot) move one place back.
    const int last = found > 0 ? found : DestDirMax - 1;
    for (int k = last; k > 0; --k)
        list[static_cast<size_t>(k)] = list[static_cast<size_t>(k - 1)];
    list[0] = folder;
    if (found < 0 && count < DestDirMax)
        ++count;
}

} // namespace lmv
