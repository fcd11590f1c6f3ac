#pragma once
// The file-type editor: the file-type table as a list, to which extensions with their type
// are added and from which rows are deleted; OK writes the list into the table and has the
// main window list its folder again. Putting back the built-in table takes effect at once.
//
// The caller (the options dialog) shows the editor modally (exec()).

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace lmv {

class frmFileTypeEdit : public QDialog {
    Q_OBJECT
public:
    // refreshView: the main window's general refresh, run when OK has written the table.
    explicit frmFileTypeEdit(std::function<void()> refreshView, QWidget* parent = nullptr);

    void FileTypeComboInit();
    // The table into the list.
    void FileTypeListDisp();
    // The list, in its order, into the table.
    void FileTypeListSave();

    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdDefault_Click();
    // Sorts by the column (0-based), flipping the one sort order of the list.
    void lvwFileType_ColumnClick(int column);
    void cmdOk_Click();
    void cmdCancel_Click();

    QTreeWidget* lvwFileType = nullptr;
    QLabel* lblExt = nullptr;
    QLineEdit* txtExtEdit = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cboFileType = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDefault = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Form_Load();
    void addRow(const QString& extension, int code);

    std::function<void()> refreshView_;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace lmv
