#include "lmv/main/selection.h"

#include "common/filetype.h"
#include "common/fileutil.h"
#include "common/pathutil.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/filelistformat.h"
#include "lmv/main/commandtable.h"
#include "lmv/main/filecommands.h"
#include "lmv/main/filelistpane.h"
#include "lmv/main/frmRightMenu.h"
#include "lmv/main/frmSelType.h"
#include "lmv/main/mainwindowapi.h"
#include "lmv/main/singleviewpage.h"
#include "lmv/services/medioraproxy.h"
#include "lmv/services/shfilelib.h"
#include "lmv/services/sonitraproxy.h"
#include "lmv/services/systemcursor.h"
#include "lmv/widgets/filelistview.h"
#include "lmv/widgets/pendinglayout.h"
#include "platform/ui/msgbox.h"

#include <QAction>
#include <functional>
#include <initializer_list>

namespace lmv {

namespace {

// The mouse buttons as the controls' events number them.
constexpr qint16 kLeftButton = 1;
constexpr qint16 kRightButton = 2;

// The file commands that follow the selection, and those that need an image.
constexpr Cmd kFileCommands[] = {Cmd::FileCopy, Cmd::FileMove, Cmd::FileDelete, Cmd::FileRename};
constexpr Cmd kImageCommands[] = {Cmd::RunWallPaperChange, Cmd::RunCopy, Cmd::RunIetoolbarChange};

// Runs a call whose failure is of no interest (the controls' results are ignored).
void ignoringErrors(const std::function<void()>& call) {
    try {
        call();
    } catch (const RtError&) {
    }
}

} // namespace

Selection::Selection(MainWindowApi& main, SingleViewPage& page, const CommandTable& commands,
                     FileCommands& fileCommands)
    : QObject(&page), main_(main), page_(page), list_(*page.fileList->lvwFileName),
      commands_(commands), fileCommands_(fileCommands) {
    connectEvents();
}

void Selection::connectEvents() {
    connect(&list_, &FileListView::ItemClick, this, &Selection::lvwFileName_ItemClick);
    connect(&list_, &FileListView::AfterLabelEdit, this,
            [this](int, qint16& Cancel, QString& NewString) {
                lvwFileName_AfterLabelEdit(Cancel, NewString);
            });
    connect(&list_, &FileListView::MouseUp, this, &Selection::lvwFileName_MouseUp);
    connect(page_.SntSingleView, &SonitraProxy::MouseUp, this,
            [this](qint16& Button, qint16&, float&, float&) { SntSingleView_MouseUp(Button); });
    connect(page_.mdrSingleView, &MedioraProxy::MouseDown, this,
            [this](qint16& Button, qint16&, float&, float&) { mdrSingleView_MouseDown(Button); });
    connect(page_.mdrSingleView, &MedioraProxy::MouseUp, this,
            [this](qint16& Button, qint16&, float&, float&) { mdrSingleView_MouseUp(Button); });
    connect(&page_, &SingleViewPage::picPanelSingleViewData_MouseUp, this,
            &Selection::picPanelSingleViewData_MouseUp);
}

// --- stopping, and the commands that follow the selection ---

void Selection::PlayStop() {
    ignoringErrors([&] { page_.mdrSingleView->setExtentionType(ft::None); });
    ignoringErrors([&] { page_.mdrSingleView->setFilename(QString()); });
    PlayerStopClose();
}

void Selection::PlayerStopClose() {
    ignoringErrors([&] { page_.SntSingleView->StopClose(); });
}

void Selection::setFileCommands(bool files, bool images) {
    for (Cmd c : kFileCommands)
        commands_.action(c)->setEnabled(files);
    for (Cmd c : kImageCommands)
        commands_.action(c)->setEnabled(images);
}

void Selection::FileCommandEnable() {
    setFileCommands(true, Session().ImageSelected());
    Session().setFileSelected(true);
}

void Selection::FileCommandDisable() {
    setFileCommands(false, false);
    for (QWidget* pane : page_.picPanelSingleViewData)
        pane->hide();
    Session().setFileSelected(false);
    Session().setImageSelected(false);
    PlayStop();
}

// --- the preview ---

void Selection::lvwFileName_ItemClick(int position) {
    QString text;
    try {
        text = list_.ListItemText(position);
    } catch (const RtError& e) {
        ui::WarningBox(e.description, main_.mainWindow());
        return;
    }
    preview(text, true);
}

void Selection::FileSelect(const QString& text) {
    // At start-up the window is not shown yet: its panes get their sizes first, so that
    // the file is shown at the size of the pane.
    LayOutBeforeShow(main_.mainWindow());
    preview(text, false);
}

void Selection::preview(const QString& text, bool click) {
    FileTypeCode code = ft::None;
    const QString path = flist::FullPathOf(text);
    const std::initializer_list<std::function<void()>> steps = {
        [&] { Session().setImageSelected(false); },
        [&] { code = FileTypeGet(text); },
        [&] {
            // An extension the table does not know: the user gives the type for this preview.
            if (code != ft::None)
                return;
            code = frmSelType::Choose();
            list_.setEnabled(false);
            list_.setEnabled(true);
        },
        [&] { PlayStop(); },
        [&] { show(code, path); },
        [&] { FileCommandEnable(); },
        [&] {
            if (click)
                list_.setFocus();
        },
    };
    // Each failure is told in a box; the selection is dropped and the preview goes on.
    for (const auto& step : steps) {
        try {
            step();
        } catch (const RtError& e) {
            ui::WarningBox(e.description, main_.mainWindow());
            FileCommandDisable();
        }
    }
}

void Selection::showPane(int index) {
    page_.picPanelSingleViewData[static_cast<size_t>(index)]->show();
    page_.picPanelSingleViewData[static_cast<size_t>(1 - index)]->hide();
}

void Selection::show(int code, const QString& path) {
    MedioraProxy& panel = *page_.mdrSingleView;
    const bool inPanel = isImageType(code) || code == ft::Icon || code == ft::RichText ||
                         code == ft::Text || code == ft::Html || code == ft::Cursor ||
                         code == ft::AniCursor;
    const bool played = isPlayableType(code);
    if (!inPanel && !played)
        return; // 99 after a cancelled chooser: nothing is shown
    if (!FileExist(path)) {
        // The file went after the listing: the panel tells why, as it does for any file it
        // cannot show, instead of the player's box at every click.
        showPane(0);
        panel.setExtentionType(ft::Image);
        panel.setFilename(path);
        Session().setImageSelected(isImageType(code));
        return;
    }
    if (played) {
        PlayerPlay(code, path);
        return;
    }
    showPane(0);
    if (code == ft::Text) {
        panel.setTextFontSize(static_cast<double>(IniData().TextFontSize));
        panel.setTextFontName(IniData().TextFontName);
    }
    panel.setExtentionType(static_cast<qint16>(code));
    panel.setFilename(path);
    Session().setImageSelected(isImageType(code));
}

void Selection::PlayerPlay(int code, const QString& path) {
    showPane(1);
    page_.SntSingleView->setExtentionType(static_cast<qint16>(code));
    page_.SntSingleView->setFilename(path);
}

void Selection::ClipCopy() {
    ignoringErrors([&] { page_.mdrSingleView->ClipCopy(); });
}

// --- the rename by editing an entry's name ---

void Selection::lvwFileName_AfterLabelEdit(qint16& Cancel, QString& NewString) {
    try {
        const int position = list_.SelectedPosition();
        if (position < 1) {
            Cancel = -1;
            return;
        }
        const QString text = list_.ListItemText(position);
        const QString from = flist::FullPathOf(text);
        // An edit that names nothing new is no rename.
        if (NewString.isEmpty() || NewString == FileNameGet(from)) {
            Cancel = -1;
            return;
        }
        if (!ValidItemName(NewString)) {
            ui::WarningBox(QStringLiteral("「") + NewString +
                               QStringLiteral("」はファイル名に使えません。"),
                           main_.mainWindow());
            Cancel = -1;
            return;
        }
        PlayerStopClose();
        // The new name stands in the entry's own folder; a search result keeps its full path.
        const QString to = DirNameGet(from) + NewString;
        if (ShFileRename(main_.mainWindow(), from, to) != 0)
            Cancel = -1;
        else if (Session().FullPathListMode())
            NewString = to;
        FileCommandDisable();
    } catch (const RtError&) {
        Cancel = -1;
    }
}

// --- the mouse ---

QString Selection::selectedPath() const {
    const int position = list_.SelectedPosition();
    return position < 1 ? QString() : flist::FullPathOf(list_.ListItemText(position));
}

void Selection::actionMenu() {
    const int position = list_.SelectedPosition();
    if (position < 1)
        return;
    const QString path = flist::FullPathOf(list_.ListItemText(position));
    fileCommands_.RightMenuClick(frmRightMenu::Choose(), path, 0, position);
}

void Selection::lvwFileName_MouseUp(Qt::MouseButton button) {
    try {
        const int position = list_.SelectedPosition();
        if (position < 1 || list_.ListItemText(position).isEmpty())
            return;
        if (button == Qt::RightButton)
            actionMenu();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, main_.mainWindow());
    }
}

void Selection::SntSingleView_MouseUp(qint16 Button) {
    if (Button == kRightButton)
        actionMenu();
}

void Selection::mdrSingleView_MouseDown(qint16) {
    // An icon or cursor file is the pointer while a button is held on its preview.
    const QString path = selectedPath();
    const FileTypeCode code = FileTypeGet(path);
    if (code == ft::Icon || code == ft::Cursor || code == ft::AniCursor)
        SystemCursorChange(1, path);
}

void Selection::mdrSingleView_MouseUp(qint16 Button) {
    SystemCursorChange(0, QString());
    if (Button == kLeftButton)
        fileCommands_.FullDispOpen();
    else if (Button == kRightButton)
        actionMenu();
}

void Selection::picPanelSingleViewData_MouseUp(int Index, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        if (Index == 0)
            fileCommands_.FullDispOpen();
    } else if (button == Qt::RightButton) {
        actionMenu();
    }
}

} // namespace lmv
