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

    // Shows model's entries; the model belongs to the caller and outlives the view.
    explicit FileListView(FileListModel& model, QWidget* parent = nullptr);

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
    // Gives the entry at position n a new text.
    void setListItemText(int n, const QString& text);
    // Removes every entry and builds the columns anew, each as wide as the list.
    void ListClear();

    const FileListModel& entries() const { return *model_; }
    FileListModel& entries() { return *model_; }

    // --- the view ---
    int View() const { return view_; }
    void setView(int mode);
    bool CheckBoxes() const;
    void setCheckBoxes(bool shown);

    // Lays out the shown view's rows now when a change of the entries left it to do (the
    // views lay out at their next paint or pass of the event loop): the list then painted
    // shows the change at once, and only that painting is needed.
    void layOutNow();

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
    // The user clicked the entry at position n, or moved to it with the keyboard.
    void ItemClick(int n);
    // The user finished editing the name of the entry at position n (a click on the
    // selected entry or F2 starts an edit; Escape ends it without this). The entry takes
    // NewString as its text unless a handler sets Cancel.
    void AfterLabelEdit(int n, qint16& Cancel, QString& NewString);
    // A mouse button was released over the entries.
    void MouseUp(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int widestRow(int column) const;
    // The widest row of a column found so far, kept while only rows are appended (a search
    // adds folder after folder, and each folder fits the columns again).
    struct Widest {
        quint64 revision = 0;
        int scanned = 0; // the rows looked at
        int row = -1;
        double width = -1;
        QFont font;
    };
    void checkPosition(int n) const;
    void labelEdited(int n, const QString& text);

    FileListModel* model_;
    QItemSelectionModel* selection_;
    QStackedLayout* stack_;
    QTreeView* report_;
    QListView* icons_;
    int view_ = Report;
    bool labelEditRunning_ = false;
    bool keyMoving_ = false; // a key press is being handled by a view
    // The checks changed by the user, counted; and the count when a mouse button was last
    // released over the entries (a click that changed it ticked a check box).
    quint64 userChecks_ = 0;
    quint64 checksAtRelease_ = 0;
    mutable std::array<Widest, FileListModel::ColumnCount> widest_{};
};

} // namespace lmv
