/*
 * Holds the list rules as plain functions on strings that keep no state between calls.
 */
#include "lmv/windows/stacklist.h"

#include "common/textfile.h"
#include "common/vbnum.h"

#include <QHash>

namespace lmv {

QString StackCountText(int count) {
    return vb::strNumber(count) + QStringLiteral(" Files");
}

std::optional<QString> ListFileRefusal(const QStringList& entries) {
    for (const QString& entry : entries)
        if (HoldsLineBreak(entry))
            return entry;
    return std::nullopt;
}

QStringList WithoutHandled(const QStringList& entries, const QStringList& handled) {
    // Counts each path, because the list may hold one twice: entries a, b, a with one handled a
    // leave b, a, as the first match is dropped.
    QHash<QString, int> toDrop;
    for (const QString& path : handled)
        ++toDrop[path];
    QStringList left;
    for (const QString& entry : entries) {
        auto it = toDrop.find(entry);
        if (it != toDrop.end() && it.value() > 0)
            --it.value();
        else
            left.append(entry);
    }
    return left;
}

} // namespace lmv
