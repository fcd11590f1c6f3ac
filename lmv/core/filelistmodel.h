#pragma once
// The entries of the file list in display order, with the list's one sort setting.

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

namespace lmv {

struct FileEntry {
    QString name;       // the entry's text after its folder (the file name), or all of it
    quint64 size = 0;   // bytes
    qint64 dateKey = 0; // the local last-write time (flist::DateKey)
    // The entry's folder in its list's table of folders (FileListModel::folderOf); 0: none.
    // A search lists many entries of each folder: the folder is kept once for them all.
    quint32 folder = 0;
    quint8 icon = 9; // list icon 1 to 9
    bool checked = false;
};

class FileListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns, in order; SortKey numbers them the same way.
    enum Column { ColFileName, ColSize, ColDate, ColSizeDmy, ColExt, ColumnCount };

    explicit FileListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Removes every entry.
    void clear();
    // Adds a batch of entries given in folder order: at the end, or at their sorted places
    // while sorting is on. Their texts are their names after folder (in path mode, the folder
    // they were listed from; empty: the names are the whole texts).
    void append(std::vector<FileEntry>&& batch, const QString& folder = {});
    // While held, entries appended at the end of an unsorted list are in the list (count(),
    // at()) but not yet announced to the views (rowCount()): a search appends folder after
    // folder, and a view lays out all its rows for every announcement. showAppended()
    // announces them; every other change, and the end of the hold, announces them first.
    void holdAppended(bool hold);
    bool holdsAppended() const { return holdAppended_; }
    void showAppended();
    // Removes the entry at row.
    void removeAt(int row);
    // Gives the entry at row a new text (its place in the list stays).
    void setText(int row, const QString& text);
    // Entry names may be edited in place: the edit offers the name (the part after the last
    // "/" of a full path) and reports the text typed by labelEdited, without changing it.
    void setLabelEdit(bool on) { labelEdit_ = on; }

    const FileEntry& at(int row) const { return entries_[static_cast<size_t>(row)]; }
    // The folder part of an entry's text ("" for none), and its whole text: the file name,
    // or its full path in path mode.
    const QString& folderOf(const FileEntry& e) const { return folders_[e.folder]; }
    QString textOf(const FileEntry& e) const { return folderOf(e) + e.name; }
    QString text(int row) const { return textOf(at(row)); }
    // The list's table of folders, FileEntry::folder its index; the first is "".
    const std::vector<QString>& folders() const { return folders_; }
    // Changes with every change of the entries but rows appended at the end: while it stays
    // the same, the rows a reader has looked at are as they were.
    quint64 revision() const { return revision_; }
    int count() const { return static_cast<int>(entries_.size()); }

    // The folder the entries' names are in (ending in "/"); empty while the entries' texts
    // are full paths (search results).
    const QString& baseFolder() const { return baseFolder_; }
    void setBaseFolder(const QString& folder) { baseFolder_ = folder; }
    // The full path of the entry at row: the base folder followed by the entry's text.
    QString fullPath(int row) const { return baseFolder_ + text(row); }
    // The text of the "Ext" column of an entry.
    static QStringView extOf(const FileEntry& e);

    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    bool checkBoxes() const { return checkBoxes_; }
    void setCheckBoxes(bool shown);

    // Sorting: the key column, on or off, and the one order of all columns. Turning sorting
    // on or changing the key or order sorts the entries at once, keeping the selection.
    int sortKey() const { return sortKey_; }
    bool sorted() const { return sorted_; }
    Qt::SortOrder sortOrder() const { return order_; }
    void setSorting(int key, bool sorted, Qt::SortOrder order);
    // True when a sorts before b under the current setting.
    bool before(const FileEntry& a, const FileEntry& b) const;

    void setIcons(const std::array<QIcon, 10>& icons) { icons_ = icons; }

signals:
    // The user checked or unchecked the entry at a 1-based position.
    void itemChecked(int position);
    // The user finished editing the name of the entry at a 1-based position.
    void labelEdited(int position, const QString& text);

private:
    void resort();

    std::vector<FileEntry> entries_;
    std::vector<QString> folders_{QString()};
    int shown_ = 0; // the rows the views know of
    bool holdAppended_ = false;
    quint64 revision_ = 0;
    QString baseFolder_;
    bool checkBoxes_ = false;
    bool labelEdit_ = false;
    int sortKey_ = ColFileName;
    bool sorted_ = false;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    std::array<QIcon, 10> icons_;
};

// Folder order, as a file system that keeps its names sorted gives them: by name, letter
// case ignored.
void sortByName(std::vector<FileEntry>& entries);

} // namespace lmv
