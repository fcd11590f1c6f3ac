#include "lmv/main/frmMain.h"

#include "lmv/windows/formplace.h"

#include "common/filetype.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/main/commandhost.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/fileviewpane.h"
#include "lmv/main/folderpane.h"
#include "lmv/main/folderwalks.h"
#include "lmv/main/historynavigator.h"
#include "lmv/main/program.h"
#include "lmv/main/quicklist.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/main/splitterdrag.h"
#include "lmv/main/startup.h"
#include "lmv/main/thumbnailpage.h"
#include "lmv/main/windowlinks.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/windows/fulldispwindow.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/steprunner.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

namespace lmv {

bool StartUpFlg = false;
QString StartFileName;

frmMain::frmMain(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), commands_(std::make_unique<CommandTable>(this)),
      commandLine_(commandLine) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumivue"));
    resize(ui::twipsToPixelsX(12000), ui::twipsToPixelsY(8000));
    buildCommonToolbar();
    buildStatusBar();
    buildPanes();
    historyNav_ = std::make_unique<HistoryNavigator>(action(Cmd::Back), action(Cmd::Next),
                                                     *folderPane_, *this);
    historyNav_->attach(tlbCommon);
    links_ = std::make_unique<WindowLinks>(*this, *fileList(), *folderPane_);
    buildSelection();
    commands_->fillMenuBar(menuBar());
    wireCommands();
    wireGridAndWalks();
    built_ = true;
}

frmMain::~frmMain() = default;

FileListPane* frmMain::fileList() const {
    return fileView_->singleView->fileList;
}

ThumbnailPage* frmMain::thumbnails() const {
    return fileView_->thumbnails;
}

bool frmMain::Form_Load() {
    const ui::StepsOutcome outcome =
        ui::runSteps({
                         [&] {
                             StartUpFlg = true;
                             folderPane_->DirJumpFlg = false;
                         },
                         [&] {
                             // A hosted control that could not be created is reported once.
                             std::optional<RtError> e = folderPane_->takeControlError();
                             const std::optional<RtError> single =
                                 fileView_->singleView->takeControlError();
                             if (!e)
                                 e = single;
                             if (e)
                                 throw *e;
                         },
                         [&] {
                             if (const std::optional<RtError> e = thumbnails()->takeControlError())
                                 throw *e;
                         },
                         [&] { fileList()->FilterComboInit(); },
                         [&] {
                             iniDataInit(DefaultTextFont());
                             // The list starts out of search results.
                             Session().setFullPathListMode(false);
                         },
                         [&] {
                             // What an exit that was cut off while it wrote left behind.
                             RemoveStaleDataFileTemporaries(std::chrono::system_clock::now());
                         },
                         [&] {
                             for (const QString& warning : iniFileLoad())
                                 ui::WarningBox(warning);
                         },
                         [&] { iniDataRead(); },
                         [&] {
                             if (const auto warning = CacheTableLoad())
                                 ui::WarningBox(*warning);
                         },
                         [&] { folderPane_->quickList().QuickListLoad(); },
                         [&] { FileTypeLoad(DataFilePath(QStringLiteral("LMV.EXT"))); },
                         [&] { ControlInit(); },
                         // Its own step: Ignore after a failed set-up of the controls still lets
                         // the first listing list.
                         [&] { StartUpFlg = false; },
                         [&] { fileList()->FileNameLoad(IniData().CurrentDirectory, true, 0); },
                         [&] { links_->stack().Load(); },
                         [&] { fileList()->StartFileSelect(StartFileName); },
                         [&] {
                             action(Cmd::Back)->setEnabled(false);
                             action(Cmd::Next)->setEnabled(false);
                         },
                         [&] { historyNav_->HistoryTableInit(); },
                     },
                     this, [](const RtError& e) {
                         return e.number == err::ElementNotFound ? ui::ErrorAction::SkipSilently
                                                                 : ui::ErrorAction::Ask;
                     });
    // Every way out of the load lowers the start-up flag.
    StartUpFlg = false;
    if (outcome == ui::StepsOutcome::Aborted) {
        EndProgram();
        return false;
    }
    return true;
}

void frmMain::iniDataRead() {
    // Window placement from the settings, in twips, kept within the available room of the
    // screen it stands on (the primary one when it stands on none): a hand-edited size or
    // place can neither hide the window nor make it larger than any screen. The window
    // manager's frame is not known yet; it is taken in once the window is shown.
    const QRect placed = KeptOnScreen(
        QRect(ui::twipsToPixelsX(IniData().MainLeft), ui::twipsToPixelsY(IniData().MainTop),
              std::max(ui::twipsToPixelsX(IniData().MainWidth), 200),
              std::max(ui::twipsToPixelsY(IniData().MainHeight), 150)));
    move(placed.topLeft());
    resize(placed.size());

    mainSplitter_->setPosition(IniData().SplitterMain);
    fileView_->singleView->splitter->setPosition(IniData().SplitterSingle);

    // Setting the index raises the filter's Click handling (no listing yet: the start-up
    // flag is up). QComboBox raises nothing when the index does not change, so the
    // handling is run explicitly then.
    QComboBox* filter = fileList()->cboFileType;
    if (filter->currentIndex() == IniData().CurrentMode)
        fileList()->cboFileType_Click(IniData().CurrentMode);
    else
        filter->setCurrentIndex(IniData().CurrentMode);

    // The command line: a file names the folder to open and the entry to select; a folder
    // is opened; anything else leaves the saved folder.
    const QString cmd = commandLine_;
    if (cmd.isEmpty())
        return;
    StartFileName.clear();
    const QFileInfo info(cmd);
    if (info.exists() && !info.isDir()) {
        Session().EnterFolder(PathSepAdd(DirNameGet(cmd)), FolderEntry::CommandLine);
        StartFileName = FileNameGet(cmd);
    } else if (DirExist(PathSepAdd(cmd), IniData().CurrentDirectory)) {
        Session().EnterFolder(PathSepAdd(cmd), FolderEntry::CommandLine);
    }
}

void frmMain::ControlInit() {
    folderPane_->TreeInit();
    folderPane_->tabDirSelect_Click();
    fileView_->tabViewType_Click();
    if (const auto warning = MakeCacheDir())
        ui::WarningBox(*warning);
}

void frmMain::iniDataWrite() {
    if (isMinimized())
        return;
    const QPoint pos = frameGeometry().topLeft();
    IniData().MainTop = ui::pixelsToTwipsY(pos.y());
    IniData().MainLeft = ui::pixelsToTwipsX(pos.x());
    IniData().MainHeight = ui::pixelsToTwipsY(height());
    IniData().MainWidth = ui::pixelsToTwipsX(width());
    IniData().SplitterMain = static_cast<qint32>(std::lround(mainSplitter_->position()));
    IniData().SplitterSingle =
        static_cast<qint32>(std::lround(fileView_->singleView->splitter->position()));
}

void frmMain::mnuFileExit_Click() {
    if (exitRunning_)
        return; // the exit path runs once, however often it is entered
    exitRunning_ = true;
    // Both store their places in the settings before these are written.
    FullDispUnload();
    links_->stack().Unload();
    lmv::CacheTableSave();
    folderPane_->quickList().QuickListSave();
    FileTypeSave(DataFilePath(QStringLiteral("LMV.EXT")));
    iniDataWrite();
    iniFileSave();
    EndProgram();
}

void frmMain::closeEvent(QCloseEvent* event) {
    mnuFileExit_Click();
    event->accept();
}

} // namespace lmv
