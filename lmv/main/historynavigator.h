#pragma once
// Back and Next of the common toolbar over the browse history: a click on a button goes one
// step, the k-th entry of its drop-down list goes k steps at once. Every ordinary change of
// folder records the folder left and empties the Next history; a step makes its folder the
// shown one and has the Folder tab move the tree there, recording nothing itself.

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QToolBar;

namespace lmv {

class FolderPane;
class MainWindowApi;

class HistoryNavigator : public QObject {
    Q_OBJECT
public:
    // back, next: the commands of the two buttons; folders: the pane whose Folder tab moves
    // the tree; main: the window whose folder is shown. The histories are the owner's.
    HistoryNavigator(QAction* back, QAction* next, FolderPane& folders, MainWindowApi& main);

    // Gives the two buttons of toolbar their drop-down lists.
    void attach(QToolBar* toolbar);

    // Both histories emptied, with their lists.
    void HistoryTableInit();
    // A folder inserted as the newest entry, and the button's list made again.
    void HistoryBackAdd(const QString& PathName);
    void HistoryNextAdd(const QString& PathName);
    // The DelNum newest entries removed, and the button's list made again.
    void HistoryBackRemove(qint16 DelNum);
    void HistoryNextRemove(qint16 DelNum);

    // An ordinary change of folder: the folder left goes onto the Back history, the Next
    // history is emptied; Back is enabled, Next disabled. While a step runs, the step's own
    // folder is not recorded when it no longer exists (the tree had to show another one):
    // Back would only lead to it again.
    void HistoryPush(const QString& folder);
    // StepCount entries back (1: the newest) or forward; nothing for a count outside the
    // history.
    void HistoryGoBack(qint16 StepCount);
    void HistoryGoNext(qint16 StepCount);

    // The drop-down lists, newest first.
    QMenu* backMenu() const { return backMenu_; }
    QMenu* nextMenu() const { return nextMenu_; }

private:
    // One step of StepCount entries through the history left (Back) or the one stepped over.
    void step(bool back, qint16 StepCount);
    void rebuildMenu(bool back);

    QAction* back_;
    QAction* next_;
    FolderPane& folders_;
    MainWindowApi& main_;
    QMenu* backMenu_;
    QMenu* nextMenu_;
    QString stepTarget_; // the folder a running step goes to
    bool stepping_ = false;
};

} // namespace lmv
