#pragma once
// The command launcher: a list of up to ten external programs, one of which is started
// with the path of the main window's chosen file as its argument.
//
// The caller gives the target and shows the launcher modally (exec()); it closes itself
// after a run, on Cancel and by its close box, and every closing writes its list back
// into ExecuteList.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace lmv {

class frmExec : public QDialog {
    Q_OBJECT
public:
    // fileName: the target's list entry text, as the file list shows it (a name in
    // CurrentDirectory, or a full path while search results are listed); owner: the main
    // window, which the launcher is placed against.
    explicit frmExec(const QString& fileName, QWidget* owner = nullptr);

    // ExecuteList into the list, up to the first empty slot.
    void iniDataRead();
    // The list into ExecuteList slots 0 to 9, empty texts after its last entry.
    void iniDataWrite();
    // Long program paths can be scrolled sideways.
    void MakeScroll();

    // The target's full path, fixed when the launcher loads.
    const QString& targetPath() const { return target_; }

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdAppend_Click();
    void cmdDelete_Click();
    // Appends the dropped files in their order while the list holds fewer than ten.
    void List1_OLEDragDrop(const QStringList& files);

    QLabel* Label2 = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAppend = nullptr;
    QPushButton* cmdDelete = nullptr;

    static constexpr int kMaxCommands = 10;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load(const QString& fileName, QWidget* owner);
    void Form_Unload();

    QString target_;
    bool unloaded_ = false;
};

} // namespace lmv
