#include "lmv/core/filelistsort.h"

#include "common/prefetch.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace lmv {

namespace {

// The text an entry sorts by, in its two parts: its folder (empty but for a full path) and
// its name; or, for the extension column, no folder and the extension.
struct KeyText {
    QStringView folder, name;
};

KeyText keyText(const FileEntry& e, int key, const std::vector<QString>& folders) {
    if (key == FileListModel::ColExt)
        return {{}, FileListModel::extOf(e)};
    return {e.folder < folders.size() ? QStringView(folders[e.folder]) : QStringView(), e.name};
}

// Two texts each in two parts compared exactly, unit by unit, as the joined texts would.
int compareExact(const KeyText& a, const KeyText& b) {
    if (a.folder.data() == b.folder.data() && a.folder.size() == b.folder.size())
        return a.name.compare(b.name, Qt::CaseSensitive);
    const qsizetype an = a.folder.size() + a.name.size(), bn = b.folder.size() + b.name.size();
    const auto unit = [](const KeyText& t, qsizetype i) {
        return i < t.folder.size() ? t.folder[i].unicode() : t.name[i - t.folder.size()].unicode();
    };
    for (qsizetype i = 0, n = std::min(an, bn); i < n; ++i) {
        const char16_t x = unit(a, i), y = unit(b, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return an < bn ? -1 : (an > bn ? 1 : 0);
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

// The first units of a text after the part all texts share, packed into a number that
// orders as the units do (a text that ends sorts before any unit: no unit is 0).
template <class Unit> quint64 headOf(std::basic_string_view<Unit> units, size_t shared) {
    constexpr size_t kUnits = sizeof(quint64) / sizeof(Unit);
    quint64 head = 0;
    for (size_t i = 0; i < kUnits; ++i) {
        const size_t at = shared + i;
        head = (head << (8 * sizeof(Unit))) | (at < units.size() ? quint64(units[at]) : 0);
    }
    return head;
}

// Orders rows (given in their present order, the first sortedPrefix of them in order
// already) by their texts: the folded texts of all rows in one buffer, made once, each with
// its first distinguishing units as a number, so that most comparisons compare two numbers;
// texts equal when folded compare exactly; equal texts keep their order. Returns false,
// leaving rows as they were, when a folded unit does not fit Unit.
template <class Unit>
bool sortByText(const std::vector<FileEntry>& entries, const std::vector<QString>& folders, int key,
                Qt::SortOrder order, size_t sortedPrefix, std::vector<int>& rows) {
    const size_t n = rows.size();
    const auto textAt = [&](size_t pos) {
        return keyText(entries[static_cast<size_t>(rows[pos])], key, folders);
    };
    size_t total = 0;
    for (size_t pos = 0; pos < n; ++pos) {
        const KeyText t = textAt(pos);
        total += static_cast<size_t>(t.folder.size() + t.name.size());
    }
    std::basic_string<Unit> folded;
    folded.reserve(total);
    std::vector<quint32> start(n + 1); // by position: where the folded text begins
    for (size_t pos = 0; pos < n; ++pos) {
        if (pos + kTextPrefetchAhead < n)
            prefetchText(entries[static_cast<size_t>(rows[pos + kTextPrefetchAhead])].name);
        start[pos] = static_cast<quint32>(folded.size());
        // A folder ends in "/": no surrogate pair spans the two parts.
        const KeyText t = textAt(pos);
        if (!appendFolded(t.folder, folded) || !appendFolded(t.name, folded))
            return false;
    }
    start[n] = static_cast<quint32>(folded.size());
    const auto unitsAt = [&](size_t pos) {
        return std::basic_string_view<Unit>(folded.data() + start[pos],
                                            start[pos + 1] - start[pos]);
    };
    size_t shared = n > 0 ? unitsAt(0).size() : 0;
    for (size_t pos = 1; pos < n && shared > 0; ++pos) {
        const auto first = unitsAt(0), other = unitsAt(pos);
        const size_t limit = std::min(shared, other.size());
        size_t k = 0;
        while (k < limit && first[k] == other[k])
            ++k;
        shared = k;
    }
    // Two numbers of units: names that differ only after the first few (a camera's numbered
    // names) are still told apart without reading their texts.
    struct Item {
        quint64 head, next;
        quint32 pos;
    };
    constexpr size_t kHeadUnits = sizeof(quint64) / sizeof(Unit);
    std::vector<Item> items(n);
    for (size_t pos = 0; pos < n; ++pos)
        items[pos] = {headOf(unitsAt(pos), shared), headOf(unitsAt(pos), shared + kHeadUnits),
                      static_cast<quint32>(pos)};
    const auto compare = [&](const Item& a, const Item& b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        if (a.next != b.next)
            return a.next < b.next ? -1 : 1;
        const auto x = unitsAt(a.pos), y = unitsAt(b.pos);
        const int c = compareUnits(x.data(), x.size(), y.data(), y.size());
        return c != 0 ? c : compareExact(textAt(a.pos), textAt(b.pos));
    };
    const auto less = [&](const Item& a, const Item& b) {
        const int c = compare(a, b);
        if (c != 0)
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        return a.pos < b.pos;
    };
    const auto mid = items.begin() + static_cast<std::ptrdiff_t>(std::min(sortedPrefix, n));
    std::sort(mid, items.end(), less);
    std::inplace_merge(items.begin(), mid, items.end(), less);
    std::vector<int> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = rows[items[i].pos];
    rows = std::move(sorted);
    return true;
}

} // namespace

std::vector<int> SortedRows(const std::vector<FileEntry>& entries, int key, Qt::SortOrder order,
                            size_t sortedPrefix, const std::vector<QString>& folders) {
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
            if (static_cast<size_t>(row) + kTextPrefetchAhead < entries.size())
                prefetchText(entries[static_cast<size_t>(row) + kTextPrefetchAhead].name);
            const QStringView ext = FileListModel::extOf(entries[static_cast<size_t>(row)]);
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
        if (!sortByText<char16_t>(entries, folders, key, Qt::AscendingOrder, 0, byExt))
            sortByText<char32_t>(entries, folders, key, Qt::AscendingOrder, 0, byExt);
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
        if (!sortByText<char16_t>(entries, folders, key, order, sortedPrefix, rows))
            sortByText<char32_t>(entries, folders, key, order, sortedPrefix, rows);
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
