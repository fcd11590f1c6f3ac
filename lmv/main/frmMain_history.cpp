// The browse history: the folders left (Back) and stepped back over (Next).
#include "lmv/main/frmMain.h"

#include "platform/ui/steprunner.h"
#include "platform/ui/toolbarkeys.h"

#include <QAction>
#include <QToolBar>

namespace lmv {

namespace {

// Slot 1 holds the newest entry and the count stops at 10: a full table shifts entries 1 to 10
// into 2 to 11, so the oldest lands in slot 11, outside the count. The path must not refer to a
// counted entry of the same table, since the shift overwrites that entry before slot 1 is filled.
void addNewest(std::array<QString, 12>& table, qint16& count, const QString& path) {
    for (int i = count; i >= 0; --i)
        table[static_cast<size_t>(i + 1)] = table[static_cast<size_t>(i)];
    table[1] = path;
    count = static_cast<qint16>(std::min(count + 1, 10));
}

} // namespace

void frmMain::HistoryTableInit() {
    for (size_t i = 0; i <= 10; ++i) {
        BackTable[i].clear();
        NextTable[i].clear();
    }
    BackCount = 0;
    NextCount = 0;
}

void frmMain::HistoryBackAdd(const QString& PathName) {
    addNewest(BackTable, BackCount, PathName);
}

void frmMain::HistoryNextAdd(const QString& PathName) {
    addNewest(NextTable, NextCount, PathName);
}

// Recording a folder left starts a new branch, so whatever could be stepped forward to is dropped
// and Next goes dark with it.
void frmMain::HistoryPush(const QString& folder) {
    ui::runSteps(
        {
            [&] { ui::buttonByKey(tlbCommon, QStringLiteral("btnBack"))->setEnabled(true); },
            [&] { HistoryBackAdd(folder); },
            [&] { ui::buttonByKey(tlbCommon, QStringLiteral("btnNext"))->setEnabled(false); },
            [&] {
                for (size_t i = 0; i <= 10; ++i)
                    NextTable[i].clear();
                NextCount = 0;
            },
        },
        this);
}

} // namespace lmv
