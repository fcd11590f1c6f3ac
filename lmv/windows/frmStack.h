#pragma once
// The stack window "File Stack": a list of files collected from any number of folders,
// copied, moved or deleted in one go, or written out as a list file. The main window adds
// to it (see StackWindow) and reaches it through nothing else; what the window needs of
// the main window comes through StackHost.

#include "lmv/windows/savedialog.h"
#include "lmv/windows/stackbulk.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QStatusBar;
class QToolBar;

namespace lmv {

class StackHost;

class frmStack : public QWidget {
    Q_OBJECT
public:
    // Loads the window hidden: its place and size from StackTop, StackLeft, StackHeight
    // and StackWidth, the list empty.
    explicit frmStack(StackHost& host, QWidget* parent = nullptr);
    ~frmStack() override;

    // Stores the place and size back into the settings (the window's unload).
    void Form_Unload();

    // The toolbar's buttons by key; nothing while a bulk action runs.
    void Toolbar1_ButtonClick(const QString& key);
    // Copies (mode 1) or moves (mode 2) every listed file into a folder chosen in the
    // destination chooser.
    void StackFileCopyMove(qint16 mode);
    // Deletes every listed file after one question: to the trash with DustBoxMode, else
    // for good.
    void StackFileDelete();
    // Writes the list to a list file chosen in dlgDunmereSave.
    void StackListFileSave();

    // The entries of lstFile in list order.
    QStringList Entries() const;
    // Appends the path (the caller has checked that it is not listed yet).
    void AddEntry(const QString& path);
    // Repaints the window, with the count panel.
    void Refresh();

    // Place and size in twips: the window's outer top-left corner, the size of its inside.
    int Top() const;
    int Left() const;
    int Height() const;
    int Width() const;
    void setTop(int twips);
    void setLeft(int twips);
    void setHeight(int twips);
    void setWidth(int twips);

    // True while a bulk action runs (it yields to the event loop in the file operations).
    bool ActionRunning() const { return actionRunning_; }
    // Deletes the window once the running bulk action has ended (an unload during it).
    void deleteWhenIdle() { deleteWhenIdle_ = true; }
    // Called when the close box has unloaded the window; the window is deleted afterwards.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    // Controls (named as the system names them).
    QToolBar* Toolbar1 = nullptr;
    QWidget* pnlStackList = nullptr;
    QListWidget* lstFile = nullptr;
    QStatusBar* stbStack = nullptr;
    QLabel* filecount = nullptr; // the status-bar panel "filecount"
    SaveFileDialog dlgDunmereSave;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void CountShow();
    // The loop of a bulk action with its pointers, progress bar and list update.
    void StackBulkRun(StackOp op, const QString& destFolder);
    void StackListOut();
    // Lowers the running flag at the end of a bulk action (and deletes the window when it
    // was unloaded meanwhile).
    void actionEnd();

    StackHost& host_;
    bool actionRunning_ = false;
    bool deleteWhenIdle_ = false;
    std::function<void()> onClosed_;
};

} // namespace lmv
