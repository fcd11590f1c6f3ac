/*
 * Reads a bounded head of a file and trims text at its first overlong line, so a view's cost stays
 * limited.
 */
#include "platform/richtext/filehead.h"

#include <QFile>
#include <algorithm>

namespace lmv::richtext {

std::optional<FileHead> readFileHead(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    FileHead head;
    // Never asks for more than limit, so a huge file costs no more than its head.
    head.bytes = file.read(std::min(size, limit));
    if (head.bytes.size() != std::min(size, limit))
        return std::nullopt; // a read error, or the file shrank under the read
    head.cut = size > head.bytes.size();
    return head;
}

bool cutLongLine(QString& text, qsizetype longestLine) {
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r') {
            lineStart = i + 1;
        } else if (i - lineStart >= longestLine) {
            // With longestLine 3, "ab\nabcd" becomes "ab\nabc"; any later lines go too.
            text.truncate(c.isLowSurrogate() ? i - 1 : i); // a pair stays whole
            return true;
        }
    }
    return false;
}

} // namespace lmv::richtext
