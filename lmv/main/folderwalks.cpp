#include "lmv/main/folderwalks.h"

#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/catalogwalk.h"
#include "lmv/core/listingahead.h"
#include "lmv/core/searchwalk.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/heldlayout.h"
#include "lmv/widgets/tabstrip.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QThread>
#include <array>
#include <chrono>
#include <malloc.h>

namespace lmv {

namespace {

// How often the list and the status bar are painted while a search runs (milliseconds).
constexpr qint64 kSearchPaintMs = 40;

} // namespace

// The listings of the search, made ahead by one worker per core while the walk goes on.
class FolderWalks::ListingAhead : public lmv::ListingAhead {
public:
    ListingAhead() : lmv::ListingAhead(std::max(1, QThread::idealThreadCount())) {}
};

FolderWalks::FolderWalks(MainWindowApi& main, Parts parts)
    : main_(main), parts_(parts), listingAhead_(std::make_unique<ListingAhead>()), frameClock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {
    QObject::connect(parts_.folders.cmdSearchStart, &QPushButton::clicked,
                     parts_.folders.cmdSearchStart, [this] { cmdSearchStart_Click(); });
    QObject::connect(parts_.folders.cmdSearchStop, &QPushButton::clicked,
                     parts_.folders.cmdSearchStop, [this] { cmdSearchStop_Click(); });
    // Start and Stop follow the walk: Stop alone may be pressed while one runs.
    QObject::connect(
        &Session(), &BrowseSession::walkChanged, parts_.folders.cmdSearchStart,
        [start = parts_.folders.cmdSearchStart, stop = parts_.folders.cmdSearchStop](bool running) {
            start->setEnabled(!running);
            stop->setEnabled(running);
        });
}

FolderWalks::~FolderWalks() = default;

// --- the commands ---

void FolderWalks::cmdSearchStart_Click() {
    if (walking())
        return; // one walk at a time
    ui::runSteps({
                     [] { Session().setFullPathListMode(true); },
                     [this] {
                         // The list empties and takes the five columns anew; its entries' texts are
                         // full paths from now on.
                         FileListView* list = parts_.list.lvwFileName;
                         list->ListClear();
                         list->entries().setBaseFolder(QString());
                     },
                     [this] { DirSearchStart(1); },
                     [this] { parts_.list.FileListSummary(); },
                 },
                 main_.mainWindow());
}

void FolderWalks::cmdSearchStop_Click() {
    walk_.Stop();
}

void FolderWalks::mnuToolCatMake_Click() {
    if (walking())
        return;
    if (const auto refusal = CatalogMakeRefusal()) {
        ui::MsgBox(*refusal, ui::vbOKOnly);
        return;
    }
    DirSearchStart(0);
}

void FolderWalks::mnuToolCatStop_Click() {
    // During a search the list shows search results: the catalog's Stop leaves it alone.
    if (!Session().FullPathListMode())
        walk_.Stop();
}

// --- the walk ---

bool FolderWalks::walking() const {
    return started_ || Session().walkRunning();
}

void FolderWalks::DirSearchStart(int SearchMode) {
    if (walking())
        return;
    // A second walk is refused from here on, also under the box about a start folder that
    // cannot be walked; the walk counts as running (and Start and Stop show it) only once the
    // start folder has been checked.
    const QScopedValueRollback<bool> started(started_, true);
    const QString start = IniData().CurrentDirectory;
    // However the walk ends (completed, stopped, or aborted in its trap), the starting folder,
    // the buttons, the status panel and the refused controls are put back, and after a batch
    // catalog the starting folder is listed again, before Start can be pressed again.
    FileListModel& entries = parts_.list.lvwFileName->entries();
    // While a search runs only the list and the status bar (the folder in its panel) change:
    // they alone are held from painting between frames, and only they are painted at a frame.
    QWidget* statusBar = parts_.status->parentWidget();
    const std::array<QWidget*, 2> changing{parts_.list.lvwFileName,
                                           statusBar ? statusBar : parts_.status};
    // The status bar's panels get a new text at every folder; they are laid out again (their
    // texts measured) at the frame only.
    HeldLayout statusLayout(statusBar);
    const auto holdPaint = [&changing, &statusLayout](bool hold) {
        statusLayout.hold(hold);
        for (QWidget* w : changing)
            w->setUpdatesEnabled(!hold);
    };
    const auto paintNow = [this, &changing, &statusLayout] {
        statusLayout.hold(false);
        // The rows shown since the last frame are laid out before the list is painted: else
        // its painting would lay them out and have it painted once more.
        parts_.list.lvwFileName->layOutNow();
        for (QWidget* w : changing) {
            w->setUpdatesEnabled(true);
            w->update();
        }
        // To the screen now, in one pass over what is marked: each widget once.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(changing[0]->window(), &request);
    };
    const auto restore = qScopeGuard([&] {
        if (SearchMode == 1) {
            entries.holdAppended(false);
            parts_.list.ColumnWidthAdjust();
        }
        holdPaint(false);
        listingAhead_->clear();
        // The scratch memory of the many folders' listings (made on worker threads, each
        // with its own heap) goes back to the system: the list keeps only its entries.
        ::malloc_trim(0);
        parts_.list.setLister({});
        ui::setBusyPointer(false);
        parts_.status->setText(QString());
        Session().EnterFolder(start, FolderEntry::Walk);
        refuseChanges(false);
        if (SearchMode == 0)
            main_.RefreshAfterWalk();
        Session().setWalkRunning(false);
    });
    FolderWalkHooks hooks;
    hooks.yield = [](const QString&) { ui::yieldOnce(); };
    qint64 lastPaint = 0;
    if (SearchMode == 1) {
        // The search yields at every folder, but what it changes (the growing list, the
        // folder in the status bar) is painted at most once a frame: through many small
        // folders the search would otherwise spend most of its time painting. Every event
        // but that paint is handled at each yield, a Stop too.
        // The list's views learn of the new entries at the same pace.
        lastPaint = frameClock_();
        holdPaint(true);
        entries.holdAppended(true);
        hooks.yield = [&](const QString&) {
            const bool paint = frameClock_() - lastPaint >= kSearchPaintMs;
            if (paint) {
                entries.showAppended();
                parts_.list.ColumnWidthAdjust();
                paintNow(); // their updates go off again below
            }
            ui::yieldOnce();
            if (paint) {
                lastPaint = frameClock_();
                holdPaint(true);
            }
        };
        hooks.folderStep = [this](const QString& folder) { searchStep(folder); };
        // Each level's subfolders are listed ahead while the walk goes down their trees.
        hooks.entered = [this](const QString&, const std::vector<QString>& subfolders) {
            listingAhead_->expect(subfolders, true, IniData().CurrentMode);
        };
    } else {
        hooks.folderStep = [this](const QString& folder) { catalogStep(folder); };
    }
    ui::runSteps({
                     [&] {
                         // The top folder must be a folder that can be read.
                         if (!QFileInfo(start).isDir())
                             throw RtError(err::PathNotFound);
                     },
                     // The refusals stand before the tab switch, which yields.
                     [&] {
                         Session().setWalkRunning(true);
                         refuseChanges(true);
                     },
                     [&] { parts_.view.tabViewType->setSelectedIndex(SearchMode == 0 ? 2 : 1); },
                     [&] {
                         if (SearchMode == 1) {
                             listingAhead_->expect({start}, true, IniData().CurrentMode);
                             parts_.list.setLister(
                                 [this](const QString& folder, bool pathMode, int filter) {
                                     return listingAhead_->take(folder, pathMode, filter);
                                 });
                         }
                         // The hourglass stays through the whole search, the folders'
                         // listings leave it on.
                         if (SearchMode == 1)
                             ui::setBusyPointer(true);
                         walk_.Run(start, hooks);
                         if (SearchMode == 1) { // the list whole and painted under the box
                             entries.holdAppended(false);
                             parts_.list.ColumnWidthAdjust();
                             paintNow();
                         }
                     },
                     [] { ui::setBusyPointer(false); },
                     [this] {
                         ui::MsgBox(QStringLiteral("検索完了!"), ui::vbOKOnly | ui::vbInformation,
                                    {}, main_.mainWindow());
                     },
                 },
                 main_.mainWindow(), [this](const RtError&) {
                     ui::setBusyPointer(false);
                     walk_.Stop();
                     parts_.status->setText(QString());
                     return ui::ErrorAction::Ask;
                 });
}

void FolderWalks::searchStep(const QString& folder) {
    parts_.status->setText(WalkStatusText(folder));
    ui::setBusyPointer(true); // again after an error box, which showed the arrow
    trapped([&] { parts_.list.FileNameLoad(folder, false, 1); },
            [this] {
                ui::setBusyPointer(false);
                parts_.status->setText(QString());
            });
}

void FolderWalks::catalogStep(const QString& folder) {
    parts_.status->setText(WalkStatusText(folder));
    ThumbnailPage& thumbnails = parts_.thumbnails;
    trapped(
        [&] {
            const auto end = qScopeGuard([&] {
                thumbnails.forgetDecodeAhead();
                ui::setBusyPointer(false);
            });
            const auto refusal = CatalogMakeFolder(
                folder, thumbnails.grid(), thumbnails.entries(),
                [&](const QString& f) {
                    parts_.list.FileNameLoad(f, true, 0);
                    thumbnails.expectCatalogPictures();
                    ui::setBusyPointer(true);
                },
                [this] {
                    ui::yieldOnce();
                    return walk_.SearchRunFlg();
                });
            if (refusal)
                ui::MsgBox(*refusal, ui::vbOKOnly);
        },
        [&] {
            ui::setBusyPointer(false);
            thumbnails.grid().progressHide();
        });
}

void FolderWalks::trapped(const std::function<void()>& step,
                          const std::function<void()>& beforeBox) {
    for (;;) {
        try {
            step();
            return;
        } catch (const RtError& e) {
            beforeBox();
            if (ui::errorBox(e, main_.mainWindow()) != ui::vbRetry)
                return;
        }
    }
}

void FolderWalks::refuseChanges(bool refuse) {
    if (!refuse) {
        for (const auto& [widget, enabled] : refused_)
            widget->setEnabled(enabled);
        for (const auto& [action, enabled] : refusedActions_)
            action->setEnabled(enabled);
        refused_.clear();
        refusedActions_.clear();
        return;
    }
    for (QAction* a : parts_.history) {
        refusedActions_.emplace_back(a, a->isEnabled());
        a->setEnabled(false);
    }
    FolderPane& f = parts_.folders;
    for (QWidget* w : std::initializer_list<QWidget*>{f.Foldra, f.cmdQuickListAdd, f.cmdImageMode,
                                                      f.lstQuickList, f.cmdQuickListDel,
                                                      f.tabDirSelect, parts_.list.cboFileType}) {
        if (!w)
            continue;
        refused_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
}

} // namespace lmv
