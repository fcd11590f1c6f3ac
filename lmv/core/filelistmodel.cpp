/*
 * Holds the file list's entries and presents them to Qt views as a table, with sorting, check
 * boxes and name editing. The entries held may run ahead of the rows announced: append can leave
 * new ones waiting while holdAppended is on, and shown_ is the count the views know. Functions
 * that change or reorder rows first announce those waiting, so that row numbers mean the same to
 * model and views. Entries store a folder number instead of the folder's text, and revision_
 * counts up when rows already held may move, vanish or change their text.
 */
#include "lmv/core/filelistmodel.h"

#include "lmv/core/filelistformat.h"
#include "lmv/core/filelistsort.h"

#include <algorithm>
#include <iterator>

namespace lmv {

namespace {

// Texts compare with letter case ignored; names equal but for case keep a fixed order.
int compareText(QStringView a, QStringView b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c : a.compare(b, Qt::CaseSensitive);
}

QStringView extView(QStringView text) {
    // From the end back to the last dot: a slash first means the dot, if any, is a folder's.
    const QChar* const begin = text.constData();
    // "x.tar.gz" gives "gz", while "/a.b/readme" meets the slash first and gives nothing. A text
    // ending in a dot gives an empty extension too.
    for (const QChar* p = begin + text.size(); p != begin;) {
        const char16_t c = (--p)->unicode();
        if (c == u'.')
            return QStringView(p + 1, begin + text.size());
        if (c == u'/')
            break;
    }
    return {};
}

template <typename T> int compareNumber(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareBy(int key, const FileEntry& a, const FileEntry& b,
              const std::vector<QString>& folders) {
    switch (key) {
    case FileListModel::ColSize:
    case FileListModel::ColSizeDmy:
        // by the number: the zero-filled key text would put 100 GB before 99 GB
        return compareNumber(a.size, b.size);
    case FileListModel::ColDate:
        return compareNumber(a.dateKey, b.dateKey);
    case FileListModel::ColExt:
        return compareText(extView(a.name), extView(b.name));
    default:
        // An equal folder number means an equal start of the path, so the names decide and no
        // joined text has to be built.
        if (a.folder == b.folder)
            return compareText(a.name, b.name);
        // Whole paths are compared, not folder and then name, so an entry holding its full path
        // under folder 0 sorts correctly among entries with a separate folder.
        return compareText(folders[a.folder] + a.name, folders[b.folder] + b.name);
    }
}

} // namespace

void sortByName(std::vector<FileEntry>& entries) {
    // No folder table is passed, so this is meant for the entries of a single folder.
    ApplyRowOrder(entries, SortedRows(entries, FileListModel::ColFileName, Qt::AscendingOrder));
}

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent) {}

int FileListModel::rowCount(const QModelIndex& parent) const {
    // Gives the announced rows, not the entries held: a view must not learn of a row before
    // beginInsertRows has told it.
    return parent.isValid() ? 0 : shown_;
}

void FileListModel::holdAppended(bool hold) {
    holdAppended_ = hold;
    if (!hold)
        showAppended();
}

void FileListModel::showAppended() {
    if (shown_ >= count())
        return;
    // With 100 rows shown and 130 entries held, rows 100 to 129 are announced. The count changes
    // between the two calls, as Qt expects of an insertion.
    beginInsertRows({}, shown_, count() - 1);
    shown_ = count();
    endInsertRows();
}

int FileListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QStringView FileListModel::extOf(const FileEntry& e) {
    return extView(e.name); // a folder has no part in it: its last "/" ends the search
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_)
        return {};
    const FileEntry& e = at(index.row());
    switch (role) {
    case Qt::EditRole:
        // The editor gets the file name without its folder: "/a/b.txt" is edited as "b.txt". A
        // name without a slash is taken whole, since lastIndexOf then gives -1. Other columns fall
        // through to their display text.
        if (index.column() == ColFileName)
            return e.name.mid(e.name.lastIndexOf(u'/') + 1);
        [[fallthrough]];
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColFileName:
            return textOf(e);
        case ColSize:
            return flist::SizeText(e.size);
        case ColDate:
            return flist::DateText(flist::FromDateKey(e.dateKey));
        case ColSizeDmy:
            return flist::SizeKeyText(e.size);
        case ColExt:
            return extOf(e).toString();
        default:
            return {};
        }
    case Qt::DecorationRole:
        // An icon number beyond the icons set simply shows no picture.
        if (index.column() == ColFileName && e.icon < icons_.size())
            return icons_[e.icon];
        return {};
    case Qt::CheckStateRole:
        if (index.column() == ColFileName && checkBoxes_)
            return e.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == ColSize)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const char* const names[ColumnCount] = {"FileName", "Size", "Date", "SizeDmy",
                                                       "Ext"};
        if (section >= 0 && section < ColumnCount)
            return QString::fromLatin1(names[section]);
    }
    if (role == Qt::TextAlignmentRole && section == ColSize)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (checkBoxes_ && index.column() == ColFileName)
        f |= Qt::ItemIsUserCheckable;
    if (labelEdit_ && index.column() == ColFileName)
        f |= Qt::ItemIsEditable;
    return f;
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::EditRole) {
        if (!labelEdit_ || !index.isValid() || index.column() != ColFileName)
            return false;
        // The edit is only passed on, with a 1-based position; the entry keeps its old text until
        // setText is called.
        emit labelEdited(index.row() + 1, value.toString());
        return true;
    }
    if (role != Qt::CheckStateRole || !checkBoxes_ || !index.isValid() ||
        index.column() != ColFileName)
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    // Sent only for a change made through setData, so code calling setChecked or setAllChecked
    // does not set it off.
    emit itemChecked(index.row() + 1);
    return true;
}

void FileListModel::clear() {
    ++revision_;
    beginResetModel();
    entries_.clear();
    // Slot 0 stays: it is the number of entries that have no separate folder.
    folders_.resize(1);
    shown_ = 0;
    endResetModel();
}

void FileListModel::append(std::vector<FileEntry>&& batch, const QString& folder) {
    if (batch.empty())
        return;
    // A search hands over one folder after the other: its folder is new or the last one.
    quint32 id = 0;
    if (!folder.isEmpty()) {
        // Only the last folder is compared. One that comes back later gets a second number, which
        // does no harm, as compareBy then compares the joined paths.
        if (folders_.back() != folder)
            folders_.push_back(folder);
        id = static_cast<quint32>(folders_.size() - 1);
    }
    for (FileEntry& e : batch)
        e.folder = id;
    const auto mid = static_cast<std::ptrdiff_t>(entries_.size());
    // Rows added at the end of an unsorted list are announced as such, so a view lays out
    // only the new rows; a first listing or a sorted list is taken whole.
    const bool atEnd = mid > 0 && !sorted_;
    if (!atEnd) {
        // Waiting rows must be announced before the reset begins, because an insertion cannot be
        // announced inside one.
        showAppended();
        beginResetModel();
    }
    if (entries_.empty()) {
        entries_ = std::move(batch); // taken as it is: no second copy of a large listing
    } else {
        // The room grows by doubling: a search appends one folder's files at a time, and an
        // exact reserve would copy the whole list at every folder.
        const size_t needed = entries_.size() + batch.size();
        // With room for 1000 and a need of 1010, the room becomes 2000; a batch needing more than
        // double gets exactly what it needs.
        if (needed > entries_.capacity())
            entries_.reserve(std::max(needed, entries_.capacity() * 2));
        std::move(batch.begin(), batch.end(), std::back_inserter(entries_));
    }
    if (atEnd) {
        // The entries are already stored at this point, but rowCount still gives the old number,
        // so views notice nothing until showAppended runs.
        if (!holdAppended_)
            showAppended();
        return;
    }
    if (sorted_) {
        ++revision_; // the new rows are merged in among the others
        // The entries before mid are already in order; mid tells SortedRows where the new ones
        // start.
        ApplyRowOrder(entries_,
                      SortedRows(entries_, sortKey_, order_, static_cast<size_t>(mid), folders_));
    }
    shown_ = count();
    endResetModel();
}

void FileListModel::removeAt(int row) {
    showAppended();
    if (row < 0 || row >= count())
        return;
    ++revision_;
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    shown_ = count();
    endRemoveRows();
}

void FileListModel::setText(int row, const QString& text) {
    showAppended();
    if (row < 0 || row >= count())
        return;
    ++revision_;
    FileEntry& e = entries_[static_cast<size_t>(row)];
    // The text given replaces folder and name together, so an entry that had a separate folder
    // needs its full path here. The row keeps its place even in a sorted list.
    e.folder = 0;
    e.name = text;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FileListModel::setChecked(int row, bool checked) {
    showAppended();
    if (row < 0 || row >= count())
        return;
    entries_[static_cast<size_t>(row)].checked = checked;
    const QModelIndex i = index(row, ColFileName);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void FileListModel::setAllChecked(bool checked) {
    showAppended();
    for (FileEntry& e : entries_)
        e.checked = checked;
    // One signal covers the whole column instead of one for each row; an empty list has no first
    // or last index to name.
    if (!entries_.empty())
        emit dataChanged(index(0, ColFileName), index(count() - 1, ColFileName),
                         {Qt::CheckStateRole});
}

void FileListModel::setCheckBoxes(bool shown) {
    showAppended();
    if (shown == checkBoxes_)
        return;
    // The flags change with the boxes: the views take them again from a new layout.
    emit layoutAboutToBeChanged();
    checkBoxes_ = shown;
    emit layoutChanged();
}

bool FileListModel::before(const FileEntry& a, const FileEntry& b) const {
    const int c = compareBy(sortKey_, a, b, folders_);
    // Descending turns the test round instead of negating it, so equal entries are before each
    // other in neither direction, as a strict ordering requires.
    return order_ == Qt::AscendingOrder ? c < 0 : c > 0;
}

void FileListModel::setSorting(int key, bool sorted, Qt::SortOrder order) {
    const bool changed = key != sortKey_ || sorted != sorted_ || order != order_;
    sortKey_ = key;
    sorted_ = sorted;
    order_ = order;
    // Switching sorting off leaves the rows as they are; only later appends behave differently.
    // The new settings are stored first because resort reads them.
    if (changed && sorted_)
        resort();
}

void FileListModel::resort() {
    showAppended();
    ++revision_;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> order = SortedRows(entries_, sortKey_, order_, 0, folders_);
    std::vector<int> newRow(entries_.size());
    // Turns the order round: order gives the old row for each new place, newRow the new place of
    // each old row. Order {2, 0, 1} gives newRow {1, 2, 0}.
    for (size_t i = 0; i < order.size(); ++i)
        newRow[static_cast<size_t>(order[i])] = static_cast<int>(i);
    // Read only after layoutAboutToBeChanged, since views may save their selection as persistent
    // indexes in answer to it. Without the mapping below, selection and current row would stay at
    // their old row numbers and point to other files.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to.append(index(newRow[static_cast<size_t>(i.row())], i.column()));
    ApplyRowOrder(entries_, order);
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace lmv
