// The order of the file list's entries under each sort column: tricky names (letter cases
// of many scripts, characters outside the basic plane, names without or with an empty
// extension, dotted folders in full paths) sort exactly as a comparison of the two texts
// with letter case ignored, then exactly, and entries that compare equal keep their order.
#include "lmv/core/filelistmodel.h"
#include "lmv/core/filelistsort.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace lmv;

namespace {

std::vector<FileEntry> entriesOf(const QStringList& texts) {
    std::vector<FileEntry> out;
    qint64 n = 0;
    for (const QString& t : texts) {
        FileEntry e;
        e.name = t;
        e.size = static_cast<quint64>((n * 7919) % 13); // sizes and dates with ties
        e.dateKey = 20030704090500 + (n * 31) % 5;
        ++n;
        out.push_back(e);
    }
    return out;
}

QStringList textsOf(const std::vector<FileEntry>& entries) {
    QStringList out;
    for (const FileEntry& e : entries)
        out << e.name;
    return out;
}

// The order as a plain comparison of the two texts (or numbers) would give it.
std::vector<int> referenceRows(const std::vector<FileEntry>& entries, int key,
                               Qt::SortOrder order) {
    const auto compare = [key](const FileEntry& a, const FileEntry& b) {
        switch (key) {
        case FileListModel::ColSize:
        case FileListModel::ColSizeDmy:
            return a.size < b.size ? -1 : (a.size > b.size ? 1 : 0);
        case FileListModel::ColDate:
            return a.dateKey < b.dateKey ? -1 : (a.dateKey > b.dateKey ? 1 : 0);
        default: {
            const QStringView x =
                key == FileListModel::ColExt ? FileListModel::extOf(a) : QStringView(a.name);
            const QStringView y =
                key == FileListModel::ColExt ? FileListModel::extOf(b) : QStringView(b.name);
            const int c = x.compare(y, Qt::CaseInsensitive);
            return c != 0 ? c : x.compare(y, Qt::CaseSensitive);
        }
        }
    };
    std::vector<int> rows(entries.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int c = compare(entries[static_cast<size_t>(a)], entries[static_cast<size_t>(b)]);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    return rows;
}

const QStringList kTricky = {
    QStringLiteral("b.TXT"),
    QStringLiteral("a.txt"),
    QStringLiteral("c.Jpg"),
    QStringLiteral("d.jpg"),
    QStringLiteral("noext"),
    QStringLiteral("e."),
    QStringLiteral(".bashrc"),
    QStringLiteral("f.tar.gz"),
    QStringLiteral("Äpfel.ÄÖÜ"),
    QStringLiteral("äpfel.äöü"),
    QStringLiteral("straße.ß"),
    QStringLiteral("STRASSE.SS"),
    QStringLiteral("Σίσυφος.Σ"),
    QStringLiteral("σίσυφος.ς"),
    QStringLiteral("İstanbul.İ"),
    QStringLiteral("ıstanbul.ı"),
    QStringLiteral("istanbul.i"),
    QStringLiteral("\U00010400.\U00010400"), // Deseret capital letter
    QStringLiteral("\U00010428.\U00010428"), // its small letter
    QStringLiteral("\U0001F600.\U0001F600"), // outside the basic plane, no case
    QStringLiteral("ǅ.ǅ"),                   // title case
    QStringLiteral("ǆ.ǆ"),
    QStringLiteral("ﬀ.ﬀ"),
    QStringLiteral("\u212A.\u212A"), // the Kelvin sign, which folds to "k"
    QStringLiteral("k.k"),
    QStringLiteral("K.K"),
    QStringLiteral("写真.JPG"),
    QStringLiteral("写真.jpg"),
    QStringLiteral("_under.jpg"),
    QStringLiteral("[bracket].jpg"),
    QStringLiteral("Zeta.jpg"),
    QStringLiteral("zeta.JPG"),
    QStringLiteral("a.txt"), // the same text twice (two search results)
    QStringLiteral("/photos.2024/noext"),
    QStringLiteral("/photos.2024/x.Png"),
    QStringLiteral("/a/b.png"),
};

// Names that share a long beginning and end within a few characters of it: a camera's.
const QStringList kSharedStart = {
    QStringLiteral("IMG_0001.jpg"),       QStringLiteral("img_0001.JPG"),
    QStringLiteral("IMG_0001"),           QStringLiteral("IMG_000"),
    QStringLiteral("IMG_0001.jpg"),       QStringLiteral("IMG_00010.jpg"),
    QStringLiteral("IMG_0001.jpeg"),      QStringLiteral("IMG_0002.jpg"),
    QStringLiteral("IMG_0001.Jpg"),       QStringLiteral("IMG_00"),
    QStringLiteral("IMG_0001ä"),          QStringLiteral("IMG_0001Ä"),
    QStringLiteral("IMG_0001\U00010400"),
};

// Sorting turned on, and a second batch merged into the sorted entries (the search adds one
// folder at a time): the order a plain comparison gives to all of them.
void mergeAsAPlainComparisonWould(const std::vector<FileEntry>& all) {
    const auto half = static_cast<std::ptrdiff_t>(all.size() / 2);
    for (int key : {FileListModel::ColFileName, FileListModel::ColExt, FileListModel::ColSize}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            FileListModel model;
            model.append(std::vector<FileEntry>(all.begin(), all.begin() + half));
            model.setSorting(key, true, order);
            model.append(std::vector<FileEntry>(all.begin() + half, all.end()));
            // the reference: the first batch sorted, then the second merged after its equals
            std::vector<FileEntry> first(all.begin(), all.begin() + half);
            ApplyRowOrder(first, referenceRows(first, key, order));
            std::vector<FileEntry> second(all.begin() + half, all.end());
            ApplyRowOrder(second, referenceRows(second, key, order));
            first.insert(first.end(), second.begin(), second.end());
            ApplyRowOrder(first, referenceRows(first, key, order));
            QStringList shown;
            for (int r = 0; r < model.count(); ++r)
                shown << model.text(r);
            EXPECT_EQ(shown, textsOf(first)) << "key " << key << " order " << order;
        }
    }
}

} // namespace

TEST(FileListSort, EveryColumnAndOrderAsAPlainComparisonWouldSort) {
    for (const QStringList& texts : {kTricky, kSharedStart}) {
        const std::vector<FileEntry> entries = entriesOf(texts);
        for (int key : {FileListModel::ColFileName, FileListModel::ColSize, FileListModel::ColDate,
                        FileListModel::ColSizeDmy, FileListModel::ColExt})
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
                EXPECT_EQ(SortedRows(entries, key, order), referenceRows(entries, key, order))
                    << "key " << key << " order " << order << " " << texts.first().toStdString();
    }
}

TEST(FileListSort, ExtensionsByCaseThenExactlyWithTiesInListOrder) {
    const struct {
        QStringList texts;
        Qt::SortOrder order;
        QStringList sorted;
    } cases[] = {
        {{QStringLiteral("b.TXT"), QStringLiteral("a.txt"), QStringLiteral("c.Jpg"),
          QStringLiteral("d.jpg"), QStringLiteral("noext"), QStringLiteral("e.")},
         Qt::AscendingOrder,
         // no extension first (listing order among them); "Jpg" before "jpg", "TXT"
         // before "txt": equal but for case, exactly by the code of the letters
         {QStringLiteral("noext"), QStringLiteral("e."), QStringLiteral("c.Jpg"),
          QStringLiteral("d.jpg"), QStringLiteral("b.TXT"), QStringLiteral("a.txt")}},
        {{QStringLiteral("1.jpg"), QStringLiteral("2.png"), QStringLiteral("3.jpg"),
          QStringLiteral("4.png"), QStringLiteral("5.jpg")},
         Qt::DescendingOrder,
         // equal extensions keep the order they had, in either direction
         {QStringLiteral("2.png"), QStringLiteral("4.png"), QStringLiteral("1.jpg"),
          QStringLiteral("3.jpg"), QStringLiteral("5.jpg")}},
        {{QStringLiteral("/a.b/c"), QStringLiteral("/x/y.a"), QStringLiteral("/x/z.C")},
         Qt::AscendingOrder,
         // a dot in a folder's name is no extension
         {QStringLiteral("/a.b/c"), QStringLiteral("/x/y.a"), QStringLiteral("/x/z.C")}},
    };
    for (const auto& c : cases) {
        std::vector<FileEntry> entries = entriesOf(c.texts);
        ApplyRowOrder(entries, SortedRows(entries, FileListModel::ColExt, c.order));
        EXPECT_EQ(textsOf(entries), c.sorted) << c.texts.join(u' ').toStdString();
    }
}

TEST(FileListSort, TheModelSortsAndMergesNewEntriesInTheSameOrder) {
    for (const QStringList& texts : {kTricky, kSharedStart})
        mergeAsAPlainComparisonWould(entriesOf(texts));
}

TEST(FileListSort, ApplyRowOrderMovesEveryEntryOnce) {
    const struct {
        std::vector<int> rows;
        QStringList result;
    } cases[] = {
        {{0, 1, 2, 3}, {"a", "b", "c", "d"}}, {{3, 2, 1, 0}, {"d", "c", "b", "a"}},
        {{1, 2, 3, 0}, {"b", "c", "d", "a"}}, // one cycle of four
        {{1, 0, 3, 2}, {"b", "a", "d", "c"}}, // two cycles of two
        {{0, 3, 2, 1}, {"a", "d", "c", "b"}}, // fixed points around a cycle
    };
    for (const auto& c : cases) {
        std::vector<FileEntry> entries = entriesOf({"a", "b", "c", "d"});
        ApplyRowOrder(entries, c.rows);
        EXPECT_EQ(textsOf(entries), c.result);
    }
}

// Search results: each entry's full path kept as its folder (once per folder, in the list's
// table) and its name. Sorted by the full path, or merged in folder by folder, they come in
// the order a plain comparison of the joined paths gives, also where a folder's path is the
// beginning of another's or differs from it in letter case only.
TEST(FileListSort, EntriesKeptAsFolderAndNameSortAsTheirFullPaths) {
    const QStringList paths = {
        QStringLiteral("/p/zz.jpg"),         QStringLiteral("/p/sub/a.jpg"),
        QStringLiteral("/p/Sub.jpg"),        QStringLiteral("/p/sub"),
        QStringLiteral("/P/sub/b.jpg"),      QStringLiteral("/p/Sub/a.jpg"),
        QStringLiteral("/p.x/a.jpg"),        QStringLiteral("/p/sub/A.jpg"),
        QStringLiteral("/p/\U00010400.jpg"), QStringLiteral("/p/\U00010428/x.jpg"),
        QStringLiteral("/p/sub/a.JPG"),      QStringLiteral("/p/su"),
    };
    // In a search's order: each folder's entries together, the folders one after the other.
    std::vector<std::pair<QString, std::vector<FileEntry>>> batches;
    for (const FileEntry& e : entriesOf(paths)) {
        const qsizetype slash = e.name.lastIndexOf(u'/') + 1;
        const QString folder = e.name.left(slash);
        if (batches.empty() || batches.back().first != folder)
            batches.push_back({folder, {}});
        FileEntry named = e;
        named.name = e.name.mid(slash);
        batches.back().second.push_back(named);
    }
    std::vector<FileEntry> joined;
    for (const auto& [folder, batch] : batches)
        for (FileEntry e : batch) {
            e.name = folder + e.name;
            joined.push_back(e);
        }
    for (int key : {FileListModel::ColFileName, FileListModel::ColExt})
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            for (const bool sortFirst : {true, false}) {
                FileListModel model;
                if (sortFirst)
                    model.setSorting(key, true, order);
                for (const auto& [folder, batch] : batches)
                    model.append(std::vector<FileEntry>(batch), folder);
                if (!sortFirst)
                    model.setSorting(key, true, order);
                std::vector<FileEntry> expected = joined;
                ApplyRowOrder(expected, referenceRows(expected, key, order));
                QStringList shown;
                for (int r = 0; r < model.count(); ++r)
                    shown << model.text(r);
                EXPECT_EQ(shown, textsOf(expected))
                    << "key " << key << " order " << order << " sorted first " << sortFirst;
            }
}
