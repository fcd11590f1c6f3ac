#pragma once
// The report list of the file list (lvwFileName): one set of entries shown as large icons,
// small icons, a list or a report with columns, with optional check boxes and one sort
// setting. Entries are numbered by their 1-based position in display order. The owner gives
// the entries their pictures (entries().setIcons).

#include "lmv/core/filelistmodel.h"

#include <QFont>
#include <QWidget>
#include <array>

class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;

namespace lmv {

class FileListView : public QWidget {
    Q_OBJECT
public:
    // The views, numbered as ListViewMode numbers them.
    enum ViewMode { LargeIcon = 0, SmallIcon = 1, List = 2, Report = 3 };

    explicit FileListView(QWidget* parent = nullptr);

    // --- the entries, for every window that works on listed files ---
    // The number of entries.
    int ListCount() const;
    // The text of the entry at position n (1-based): its file name, or its full path while
    // the list shows search results. RtError 35600 for a position outside 1..ListCount.
    QString ListItemText(int n) const;
    // Whether the entry at position n is checked (kept while the boxes are hidden).
    bool ListItemChecked(int n) const;
    void setListItemChecked(int n, bool checked);
    // The selected entry's position; 0 when none is selected.
    int SelectedPosition() const;
    // Selects the entry at position n (0 clears the selection); raises nothing.
    void setSelectedPosition(int n);
    // Removes the entry at position n.
    void ListItemRemove(int n);
    // Removes every entry and builds the columns anew, each as wide as the list.
    void ListClear();

    const FileListModel& entries() const { return *model_; }
    FileListModel& entries() { return *model_; }

    // --- the view ---
    int View() const { return view_; }
    void setView(int mode);
    bool CheckBoxes() const;
    void setCheckBoxes(bool shown);

    // Report columns: one column given a width, or sized to its widest entry.
    void setColumnWidth(int column, int width);
    void fitColumn(int column);
    int columnWidth(int column) const;

    QTreeView* reportView() const { return report_; }
    QListView* iconView() const { return icons_; }

signals:
    // A click on a column header: the column's 1-based index.
    void ColumnClick(int column);
    // The user checked or unchecked the entry at position n.
    void ItemCheck(int n);
    // The user clicked the entry at position n.
    void ItemClick(int n);

private:
    int widestRow(int column) const;
    int measureWidestRow(int column) const;
    void checkPosition(int n) const;

    // The widest row of each column, kept while the entries and the font stay the same: the
    // window's paint handling fits the columns again and again.
    struct Widest {
        quint64 revision = 0;
        QFont font;
        int row = -1;
        bool known = false;
    };
    mutable std::array<Widest, FileListModel::ColumnCount> widest_;

    FileListModel* model_;
    QItemSelectionModel* selection_;
    QStackedLayout* stack_;
    QTreeView* report_;
    QListView* icons_;
    int view_ = Report;
};

} // namespace lmv
