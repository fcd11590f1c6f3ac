#include "lmv/core/filelistsort.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <string>

namespace lmv {

namespace {

QStringView keyText(const FileEntry& e, int key) {
    return key == FileListModel::ColExt ? FileListModel::extOf(e) : QStringView(e.text);
}

// The code units of a text folded as a comparison with letter case ignored folds them: each
// unit on its own, but the low half of a surrogate pair as the folded code point of the
// pair. Returns false, leaving out unchanged in length, when a folded value does not fit
// Unit.
template <class Unit> bool appendFolded(QStringView text, std::basic_string<Unit>& out) {
    char16_t last = 0;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        char32_t folded;
        if (c < 0x80) {
            folded = c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
        } else {
            const char32_t ucs4 = QChar::isLowSurrogate(c) && QChar::isHighSurrogate(last)
                                      ? QChar::surrogateToUcs4(last, c)
                                      : char32_t(c);
            folded = QChar::toCaseFolded(ucs4);
        }
        if constexpr (sizeof(Unit) < sizeof(char32_t))
            if (folded > 0xFFFF)
                return false;
        out.push_back(static_cast<Unit>(folded));
        last = c;
    }
    return true;
}

template <class Unit> int compareUnits(const Unit* a, size_t an, const Unit* b, size_t bn) {
    const size_t n = std::min(an, bn);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return an < bn ? -1 : (an > bn ? 1 : 0);
}

// Sorts rows by their texts: the folded texts of all rows in one buffer, made once; texts
// equal when folded compare exactly.
template <class Unit, class Sort>
bool sortByText(const std::vector<FileEntry>& entries, int key, const std::vector<int>& rows,
                const Sort& sort) {
    std::basic_string<Unit> folded;
    size_t units = 0;
    for (const int row : rows)
        units += static_cast<size_t>(keyText(entries[static_cast<size_t>(row)], key).size());
    folded.reserve(units);
    std::vector<std::pair<quint32, quint32>> spans(entries.size()); // by row: start, length
    for (const int row : rows) {
        const QStringView text = keyText(entries[static_cast<size_t>(row)], key);
        const auto at = static_cast<quint32>(folded.size());
        if (!appendFolded(text, folded))
            return false;
        spans[static_cast<size_t>(row)] = {at, static_cast<quint32>(text.size())};
    }
    sort([&](int a, int b) {
        const auto& sa = spans[static_cast<size_t>(a)];
        const auto& sb = spans[static_cast<size_t>(b)];
        const int c =
            compareUnits(folded.data() + sa.first, sa.second, folded.data() + sb.first, sb.second);
        if (c != 0)
            return c;
        return keyText(entries[static_cast<size_t>(a)], key)
            .compare(keyText(entries[static_cast<size_t>(b)], key), Qt::CaseSensitive);
    });
    return true;
}

} // namespace

std::vector<int> SortedRows(const std::vector<FileEntry>& entries, int key, Qt::SortOrder order,
                            size_t sortedPrefix) {
    std::vector<int> rows(entries.size());
    std::iota(rows.begin(), rows.end(), 0);
    sortedPrefix = std::min(sortedPrefix, rows.size());
    // Sorts the unsorted rows by a three-way comparison of two rows, then merges them with
    // the sorted ones; stable both ways.
    const auto sort = [&](const auto& compare) {
        const auto less = [&](int a, int b) {
            const int c = compare(a, b);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        };
        const auto mid = rows.begin() + static_cast<std::ptrdiff_t>(sortedPrefix);
        std::stable_sort(mid, rows.end(), less);
        std::inplace_merge(rows.begin(), mid, rows.end(), less);
    };
    // Rows by a number of each entry, taken out once.
    const auto sortByNumber = [&](auto numberOf) {
        std::vector<decltype(numberOf(entries.front()))> numbers;
        numbers.reserve(entries.size());
        for (const FileEntry& e : entries)
            numbers.push_back(numberOf(e));
        sort([&](int a, int b) {
            const auto x = numbers[static_cast<size_t>(a)], y = numbers[static_cast<size_t>(b)];
            return x < y ? -1 : (x > y ? 1 : 0);
        });
    };
    if (entries.empty())
        return rows;
    switch (key) {
    case FileListModel::ColSize:
    case FileListModel::ColSizeDmy:
        // by the number: the zero-filled key text would put 100 GB before 99 GB
        sortByNumber([](const FileEntry& e) { return e.size; });
        break;
    case FileListModel::ColDate:
        sortByNumber([](const FileEntry& e) { return e.dateKey; });
        break;
    case FileListModel::ColExt: {
        // Few extensions among many entries: each distinct one is ranked once, and the rows
        // sort by their rank.
        QHash<QStringView, int> ids;
        std::vector<int> idOfRow(entries.size());
        std::vector<int> firstRow; // a row of each distinct extension, by id
        for (const int row : rows) {
            const QStringView ext = keyText(entries[static_cast<size_t>(row)], key);
            const auto it = ids.constFind(ext);
            if (it != ids.constEnd()) {
                idOfRow[static_cast<size_t>(row)] = *it;
                continue;
            }
            idOfRow[static_cast<size_t>(row)] = static_cast<int>(firstRow.size());
            ids.insert(ext, static_cast<int>(firstRow.size()));
            firstRow.push_back(row);
        }
        std::vector<int> byExt = firstRow;
        const auto ascending = [&](const auto& compare) {
            std::sort(byExt.begin(), byExt.end(), [&](int a, int b) { return compare(a, b) < 0; });
        };
        if (!sortByText<char16_t>(entries, key, firstRow, ascending))
            sortByText<char32_t>(entries, key, firstRow, ascending);
        std::vector<int> rank(firstRow.size());
        for (size_t r = 0; r < byExt.size(); ++r)
            rank[static_cast<size_t>(idOfRow[static_cast<size_t>(byExt[r])])] = static_cast<int>(r);
        sort([&](int a, int b) {
            const int x = rank[static_cast<size_t>(idOfRow[static_cast<size_t>(a)])];
            const int y = rank[static_cast<size_t>(idOfRow[static_cast<size_t>(b)])];
            return x < y ? -1 : (x > y ? 1 : 0);
        });
        break;
    }
    default:
        if (!sortByText<char16_t>(entries, key, rows, sort))
            sortByText<char32_t>(entries, key, rows, sort);
        break;
    }
    return rows;
}

void ApplyRowOrder(std::vector<FileEntry>& entries, const std::vector<int>& rows) {
    // In place, one cycle of the permutation after the other: no second copy of the entries.
    std::vector<int> from = rows; // from[i]: the old row of the entry that goes to row i
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i] < 0 || static_cast<size_t>(from[i]) == i)
            continue;
        FileEntry first = std::move(entries[i]);
        size_t to = i;
        for (;;) {
            const auto src = static_cast<size_t>(from[to]);
            from[to] = -1;
            if (src == i) {
                entries[to] = std::move(first);
                break;
            }
            entries[to] = std::move(entries[src]);
            to = src;
        }
    }
}

} // namespace lmv
