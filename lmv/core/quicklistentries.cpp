/*
 * Keeps the entries as spans of one UTF-8 buffer and serves them to Qt views as a flat list. load
 * splits a file into spans and sets undecodable lines aside, fileBytes writes the spans back
 * followed by the lines the caller kept, and text decodes one span on request. Changes to the rows
 * run between Qt's begin and end calls, which keep attached views in step with index_.
 */
#include "lmv/core/quicklistentries.h"

#include "common/strutil.h"

namespace lmv {

void QuickListEntries::appendBytes(QByteArrayView bytes, bool addSeparator) {
    const auto start = quint32(text_.size());
    text_.append(bytes.data(), bytes.size());
    if (addSeparator)
        text_.append('/');
    // The length includes an added separator: "a/b" put at offset 10 with one gives the span {10,
    // 4}.
    index_.push_back({start, quint32(text_.size()) - start});
}

void QuickListEntries::load(const QByteArray& file, QByteArrayList* notText) {
    beginResetModel();
    text_.clear();
    index_.clear();
    text_.reserve(file.size());
    const qsizetype n = file.size();
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QByteArrayView line(file.constData() + start, end - start);
        if (line.isEmpty())
            return; // an empty line names no folder
        if (!decodeUtf8(line))
            notText->append(line.toByteArray());
        else
            appendBytes(line, !line.endsWith('/'));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = file.at(i);
        if (c != '\r' && c != '\n')
            continue;
        take(i);
        // CR LF is one line end: in "a\r\nb" the CR at 1 ends "a", the LF is skipped and the next
        // line starts at 3.
        if (c == '\r' && i + 1 < n && file.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end still counts.
    if (start < n)
        take(n);
    text_.squeeze();
    index_.shrink_to_fit();
    endResetModel();
}

QByteArray QuickListEntries::fileBytes(const QByteArrayList& kept) const {
    QByteArray out;
    qsizetype size = 0;
    for (const Span& s : index_)
        size += s.length + 2;
    for (const QByteArray& line : kept)
        size += line.size() + 2;
    out.reserve(size);
    for (const Span& s : index_) {
        out.append(text_.constData() + s.start, s.length);
        out.append("\r\n");
    }
    for (const QByteArray& line : kept) {
        out.append(line);
        out.append("\r\n");
    }
    return out;
}

QString QuickListEntries::text(int row) const {
    if (row < 0 || row >= count())
        return {};
    const Span& s = index_[size_t(row)];
    return QString::fromUtf8(text_.constData() + s.start, s.length);
}

void QuickListEntries::append(const QString& folder) {
    beginInsertRows({}, count(), count());
    // Unlike load, this adds no "/", so the caller's text must already end in one.
    appendBytes(folder.toUtf8(), false);
    endInsertRows();
}

void QuickListEntries::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    // The bytes stay in text_, because closing the gap would shift the start of later spans; the
    // next load drops them.
    index_.erase(index_.begin() + row);
    endRemoveRows();
}

int QuickListEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant QuickListEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return text(index.row());
}

} // namespace lmv
