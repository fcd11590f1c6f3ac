#include "lmv/main/historynavigator.h"

#include "common/fileutil.h"
#include "lmv/core/browsehistory.h"
#include "lmv/core/browsesession.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/steprunner.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace lmv {

namespace {

// A folder as a menu entry shows it: an "&" in its name is a character, not an access key.
QString menuText(const QString& folder) {
    QString text = folder;
    return text.replace(u'&', QStringLiteral("&&"));
}

// Empties a list. Its entries go once control is back in the event loop: the entry being
// chosen may be the one running this.
void clearMenu(QMenu* menu) {
    for (QAction* entry : menu->actions()) {
        menu->removeAction(entry);
        entry->deleteLater();
    }
}

} // namespace

HistoryNavigator::HistoryNavigator(QAction* back, QAction* next, FolderPane& folders,
                                   MainWindowApi& main)
    : back_(back), next_(next), folders_(folders), main_(main),
      backMenu_(new QMenu(main.mainWindow())), nextMenu_(new QMenu(main.mainWindow())) {
    backMenu_->setObjectName(QStringLiteral("btnBackMenu"));
    nextMenu_->setObjectName(QStringLiteral("btnNextMenu"));
}

void HistoryNavigator::attach(QToolBar* toolbar) {
    for (const auto& [action, menu] : {std::pair{back_, backMenu_}, std::pair{next_, nextMenu_}})
        if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action))) {
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
}

// --- the tables ---

void HistoryNavigator::HistoryTableInit() {
    Session().History.clear();
    rebuildMenu(true);
    rebuildMenu(false);
}

void HistoryNavigator::HistoryBackAdd(const QString& PathName) {
    Session().History.backAdd(PathName);
    rebuildMenu(true);
}

void HistoryNavigator::HistoryNextAdd(const QString& PathName) {
    Session().History.nextAdd(PathName);
    rebuildMenu(false);
}

void HistoryNavigator::HistoryBackRemove(qint16 DelNum) {
    Session().History.backRemove(DelNum);
    rebuildMenu(true);
}

void HistoryNavigator::HistoryNextRemove(qint16 DelNum) {
    Session().History.nextRemove(DelNum);
    rebuildMenu(false);
}

void HistoryNavigator::rebuildMenu(bool back) {
    QMenu* menu = back ? backMenu_ : nextMenu_;
    const auto& entries = back ? Session().History.BackTable : Session().History.NextTable;
    const qint16 count = back ? Session().History.BackCount : Session().History.NextCount;
    clearMenu(menu);
    for (qint16 k = 1; k <= count; ++k)
        connect(menu->addAction(menuText(entries[static_cast<size_t>(k)])), &QAction::triggered,
                this, [this, back, k] { back ? HistoryGoBack(k) : HistoryGoNext(k); });
}

// --- recording and stepping ---

void HistoryNavigator::HistoryPush(const QString& folder) {
    if (stepping_ && folder == stepTarget_ && !DirExist(folder, QDir::currentPath()))
        return;
    ui::runSteps({
                     [&] { back_->setEnabled(true); },
                     [&] { HistoryBackAdd(folder); },
                     [&] {
                         clearMenu(nextMenu_);
                         next_->setEnabled(false);
                     },
                     [&] { Session().History.clearNext(); },
                 },
                 main_.mainWindow());
}

void HistoryNavigator::HistoryGoBack(qint16 StepCount) {
    step(true, StepCount);
}

void HistoryNavigator::HistoryGoNext(qint16 StepCount) {
    step(false, StepCount);
}

void HistoryNavigator::step(bool back, qint16 StepCount) {
    const qint16 count = back ? Session().History.BackCount : Session().History.NextCount;
    if (stepping_ || StepCount < 1 || StepCount > count)
        return;
    // The entries stepped over, newest first; the last is the target.
    const auto& entries = back ? Session().History.BackTable : Session().History.NextTable;
    const std::vector<QString> passed(entries.begin() + 1, entries.begin() + 1 + StepCount);
    const QString target = passed.back();
    QAction* towards = back ? back_ : next_;
    QAction* away = back ? next_ : back_;

    stepping_ = true;
    stepTarget_ = target;
    const auto lower = qScopeGuard([this] {
        stepping_ = false;
        stepTarget_.clear();
    });
    ui::runSteps({
                     [&] {
                         // The folder that was current and the entries passed go onto the other
                         // history, so that its newest entry is the folder next to the target.
                         for (qint16 i = 1; i <= StepCount; ++i) {
                             const QString& entry = i == 1 ? IniData().CurrentDirectory
                                                           : passed[static_cast<size_t>(i - 2)];
                             back ? HistoryNextAdd(entry) : HistoryBackAdd(entry);
                         }
                     },
                     [&] { away->setEnabled(true); },
                     [&] { Session().EnterFolder(target, FolderEntry::HistoryStep); },
                     [&] { FullDispUnload(); },
                     [&] {
                         // The Folder tab's handling moves the tree and lists the folder, also when
                         // the tab is the selected one already.
                         if (folders_.tabDirSelect->selectedIndex() == 1)
                             folders_.tabDirSelect_Click();
                         else
                             folders_.tabDirSelect->setSelectedIndex(1);
                     },
                     [&] { back ? HistoryBackRemove(StepCount) : HistoryNextRemove(StepCount); },
                     [&] {
                         if ((back ? backMenu_ : nextMenu_)->isEmpty())
                             towards->setEnabled(false);
                     },
                 },
                 main_.mainWindow());
}

} // namespace lmv
