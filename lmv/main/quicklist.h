#pragma once
// The quick list of favourite folders: the list lstQuickList with its remove button, the
// add and the jump, and its file LMV.QLT in the program folder.

#include <QByteArrayList>
#include <QObject>

class QListView;
class QPushButton;

namespace lmv {

class MainWindowApi;
class QuickListEntries;

class QuickList : public QObject {
public:
    // Makes the list and its remove button on the quick-list page.
    QuickList(MainWindowApi& main, QWidget* page);

    // LMV.QLT into the list at start-up (created empty when missing), and back at exit.
    void QuickListLoad();
    void QuickListSave();

    // Adds a folder as the last item; one whose path holds a line end is refused with a
    // warning box (LMV.QLT could not hold it).
    void cmdQuickListAdd_Click(const QString& folder);
    // Removes the selected item; nothing without one.
    void cmdQuickListDel_Click();
    // The chosen item's folder becomes the shown folder (a jump: the tree moves later).
    void lstQuickList_Click();

    // The entries' texts, in order.
    int count() const;
    QString itemText(int row) const;

    QListView* lstQuickList = nullptr;
    QPushButton* cmdQuickListDel = nullptr;

private:
    MainWindowApi& main_;
    QuickListEntries* entries_ = nullptr;
    bool kept_ = false;      // LMV.QLT could not be read: it is not rewritten
    QByteArrayList notText_; // its lines that are not text, kept as they were
};

} // namespace lmv
