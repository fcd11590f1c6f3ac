/*
 * Runs the options dialog between its controls and the settings in IniData(). The constructor
 * builds the controls, connects their signals and then loads the settings, so the change handlers
 * already take part in the loading. While the dialog is open, the handlers check typed numbers,
 * keep dependent controls in step and hold the wallpaper position in TileMode. OK gathers the
 * controls through OptionDataWrite, which also settles the catalog folder, and Cancel closes
 * without that step.
 */
#include "lmv/windows/frmOption.h"

#include "common/pathutil.h"
#include "common/vbnum.h"
#include "lmv/core/browsesession.h"
#include "lmv/core/cachetable.h"
#include "lmv/services/foldraproxy.h"
#include "lmv/services/regeditlib.h"
#include "lmv/services/wallpaper.h"
#include "lmv/widgets/tabstrip.h"
#include "lmv/windows/catalogmaintenance.h"
#include "lmv/windows/commondialog.h"
#include "lmv/windows/frmFileTypeEdit.h"
#include "lmv/windows/numberfield.h"
#include "platform/olex/container.h"
#include "platform/ui/busy.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeView>
#include <cmath>

namespace lmv {

namespace {

Qt::CheckState ticked(bool on) {
    return on ? Qt::Checked : Qt::Unchecked;
}

} // namespace

// build() has to come first, because every connect below uses a widget that it creates. Form_Load
// comes last, so that values set during loading pass through the same handlers as the user's
// changes.
frmOption::frmOption(std::function<void()> refreshView, QWidget* parent)
    : QDialog(parent), refreshView_(std::move(refreshView)) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    build();

    connect(cmdOk, &QPushButton::clicked, this, &frmOption::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOption::cmdCancel_Click);
    connect(tabOption, &TabStrip::Click, this, &frmOption::tabOption_Click);
    connect(txtCinemaTimer, &QLineEdit::textChanged, this, &frmOption::txtCinemaTimer_Change);
    connect(txtThumbnailMax, &QLineEdit::textChanged, this, &frmOption::txtThumbnailMax_Change);
    connect(txtExtViewerAp, &QLineEdit::textChanged, this, &frmOption::txtExtViewerAp_Change);
    connect(sldSizeChangeLimit, &QSlider::valueChanged, this,
            &frmOption::sldSizeChangeLimit_Scroll);
    for (int i = 0; i < 2; ++i) {
        connect(optTileMode[static_cast<size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    // Choosing one position also switches the other button off, and both emit
                    // toggled. Only the button going on may set TileMode, otherwise the result
                    // would depend on the order of the two signals.
                    if (on)
                        optTileMode_Click(i);
                });
        connect(cmdSansho[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdSansho_Click(i); });
    }
    connect(chkAutoTile, &QCheckBox::toggled, this, &frmOption::chkAutoTile_Click);
    connect(cmdFontChange, &QPushButton::clicked, this, &frmOption::cmdFontChange_Click);
    connect(cmdDirSelShow, &QPushButton::clicked, this, &frmOption::cmdDirSelShow_Click);
    connect(cmdCacheDirDelete, &QPushButton::clicked, this, &frmOption::cmdCacheDirDelete_Click);
    connect(cmdCacheOptimize, &QPushButton::clicked, this, &frmOption::cmdCacheOptimize_Click);
    connect(cmdFileTypeEdit, &QPushButton::clicked, this, &frmOption::cmdFileTypeEdit_Click);

    Form_Load();
}

// Defined here, where FoldraProxy is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
frmOption::~frmOption() = default;

void frmOption::Form_Load() {
    OptionDataRead();
    // The pages lie over the tab strip's client area; the first tab's page is in front.
    const QRect client = tabOption->geometry().marginsRemoved(tabOption->clientInsets());
    for (QWidget* page : picBaseOption) {
        page->setGeometry(client);
        page->raise();
    }
    // Tab positions count from 1. The handler is then called directly, so that exactly one page is
    // visible whether or not setting the index raises Click.
    tabOption->setSelectedIndex(1);
    tabOption_Click();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. The strip's own y
    // serves as the lower margin: with y 8 and height 400, bottom() is 407 and the dialog becomes
    // 416 high.
    setFixedSize(cmdOk->geometry().right() + 1 + ui::twipsToPixelsX(120),
                 tabOption->geometry().bottom() + 1 + tabOption->y());
}

void frmOption::OptionDataRead() {
    txtFileKanriAp->setText(IniData().FileKanriAp);
    txtExtViewerAp->setText(IniData().ExtViewerAp);
    txtCinemaTimer->setText(QString::number(IniData().CinemaTimer));
    lblFontName->setText(IniData().TextFontName);
    lblFontSize->setText(vb::strSingle(IniData().TextFontSize).trimmed());
    txtThumbnailMax->setText(QString::number(IniData().ThumbnailMaxCount));
    // An empty stored program leaves the new field's text unchanged, so textChanged is not raised
    // for it. The explicit handler call at the end of this method covers that case and has to stay
    // after this tick, which it may clear.
    chkExtViewerMode->setCheckState(ticked(IniData().ExtViewerMode == 1));
    // A stored value outside the slider's range is held at its nearer end.
    sldSizeChangeLimit->setValue(IniData().SizeChangeLimit);
    // setValue raises valueChanged only on a real change. The slider already stands at its minimum
    // of 2, so a stored limit of 2 or less would otherwise leave the label empty.
    sldSizeChangeLimit_Scroll();
    chkSizeChange->setCheckState(ticked(IniData().SizeChangeMode == 1));
    GetTileMode();
    chkAutoTile->setCheckState(ticked(IniData().AutoTileMode == 1));
    chkDirQuickMode->setCheckState(ticked(IniData().DirQuickMode));
    chkDustBoxMode->setCheckState(ticked(IniData().DustBoxMode));
    chkAutoPanelMove->setCheckState(ticked(IniData().AutoPanelMove));
    chkCacheMode->setCheckState(ticked(IniData().CacheMode));
    txtCachePath->setText(IniData().CachePath);
    chkCacheAutoMode->setCheckState(ticked(IniData().CacheAutoMode));
    // Only slots 2 and 3 of the array hold buttons; the others are null. With another stored value
    // neither button is chosen, and OptionDataWrite stores 3 unless the user picks the first.
    if (IniData().CacheFastMode == 2 || IniData().CacheFastMode == 3)
        optCacheFastMode[static_cast<size_t>(IniData().CacheFastMode)]->setChecked(true);
    chkFlistCheckMode->setCheckState(ticked(IniData().FlistCheckMode));
    chkGif2HtmlMode->setCheckState(ticked(IniData().Gif2HtmlMode));
    // What the dialog's first paint does: no viewer program, no viewer switch.
    txtExtViewerAp_Change();
}

void frmOption::OptionDataWrite() {
    IniData().FileKanriAp = txtFileKanriAp->text();
    IniData().ExtViewerAp = txtExtViewerAp->text();
    IniData().CinemaTimer = vb::toInteger(vb::val(txtCinemaTimer->text()));
    IniData().TextFontName = lblFontName->text();
    IniData().TextFontSize = vb::toSingle(vb::val(lblFontSize->text()));
    IniData().ThumbnailMaxCount = vb::toInteger(vb::val(txtThumbnailMax->text()));
    IniData().ExtViewerMode = chkExtViewerMode->isChecked() ? 1 : 0;
    // The slider's range of 2 to 200 makes the narrowing to 16 bits lossless.
    IniData().SizeChangeLimit = static_cast<qint16>(sldSizeChangeLimit->value());
    IniData().SizeChangeMode = chkSizeChange->isChecked() ? 1 : 0;
    // The position goes to TileWallpaperFlag, not to IniData(). If the desktop's value matched
    // neither button and none was clicked, the text read from the registry passes through, only
    // trimmed.
    TileWallpaperFlag = TileMode.trimmed();
    IniData().AutoTileMode = chkAutoTile->isChecked() ? 1 : 0;
    IniData().DirQuickMode = chkDirQuickMode->isChecked();
    IniData().DustBoxMode = chkDustBoxMode->isChecked();
    IniData().AutoPanelMove = chkAutoPanelMove->isChecked();
    IniData().CacheMode = chkCacheMode->isChecked();
    // An empty or relative folder is refused as the settings file's reader refuses it: the
    // catalog stays where it is (a relative one would follow the process's current folder).
    if (const std::optional<QString> cachePath = FullFolderPath(txtCachePath->text())) {
        // The comparison needs the old folder, so it has to come before the assignment below.
        if (*cachePath != IniData().CachePath)
            CacheTableInit(); // the index names the images of the old folder
        IniData().CachePath = *cachePath;
    } else {
        ui::WarningBox(QStringLiteral("カタログファイル格納フォルダは / で始まるフルパスで入力して"
                                      "下さい。\r元のフォルダ ") +
                           IniData().CachePath + QStringLiteral(" のままにします。"),
                       this);
    }
    // Runs after the folder is settled. A failure is only reported: the remaining settings are
    // still stored and the dialog still closes.
    if (const auto warning = MakeCacheDir())
        ui::WarningBox(*warning, this);
    IniData().CacheAutoMode = chkCacheAutoMode->isChecked();
    IniData().CacheFastMode = optCacheFastMode[2]->isChecked() ? 2 : 3;
    IniData().FlistCheckMode = chkFlistCheckMode->isChecked();
    IniData().Gif2HtmlMode = chkGif2HtmlMode->isChecked();
}

void frmOption::GetTileMode() {
    TileMode = RegStringRead(HKEY_CURRENT_USER, QStringLiteral("Control Panel\\desktop"),
                             QStringLiteral("TileWallpaper"));
    // -1 matches neither button, so a value that cannot be converted selects nothing.
    double index = -1;
    try {
        index = vb::roundHalfEven(vb::val(TileMode));
    } catch (const RtError&) {
        // too large to be a position
    }
    // Checking the button raises toggled, which rewrites TileMode as plain "0" or "1". A value of
    // "0.5" rounds half to even, giving 0 and the centre button; "1.5" gives 2 and selects
    // nothing.
    if (index == 0 || index == 1)
        optTileMode[static_cast<size_t>(index)]->setChecked(true);
}

void frmOption::cmdOk_Click() {
    OptionDataWrite();
    accept();
}

void frmOption::cmdCancel_Click() {
    reject();
}

// The strip counts from 1 and the array from 0: tab 3 shows picBaseOption[2] and hides the other
// pages.
void frmOption::tabOption_Click() {
    const int selected = tabOption->selectedIndex();
    for (size_t i = 0; i < picBaseOption.size(); ++i)
        picBaseOption[i]->setVisible(selected == static_cast<int>(i) + 1);
}

// The field is rewritten only when a correction comes back. An unconditional setText would move
// the cursor to the end and drop the undo history while the user types.
void frmOption::numberFieldChange(QLineEdit* field, int stored, int min, int max) {
    // The replacement raises the change again, which finds the text valid.
    if (const auto fixed = NumberFieldFix(field->text(), stored, min, max))
        field->setText(*fixed);
}

void frmOption::txtCinemaTimer_Change() {
    numberFieldChange(txtCinemaTimer, IniData().CinemaTimer, 1, 1000);
}

void frmOption::txtThumbnailMax_Change() {
    numberFieldChange(txtThumbnailMax, IniData().ThumbnailMaxCount, 1, 100);
}

void frmOption::txtExtViewerAp_Change() {
    if (txtExtViewerAp->text().isEmpty()) {
        // A disabled box still reports its tick, so it has to be cleared too, or OK would store
        // the viewer as switched on. Entering a program later enables the box but does not tick it
        // again.
        chkExtViewerMode->setChecked(false);
        chkExtViewerMode->setEnabled(false);
    } else {
        chkExtViewerMode->setEnabled(true);
    }
}

void frmOption::sldSizeChangeLimit_Scroll() {
    lblSizeChangeLimit->setText(vb::strNumber(sldSizeChangeLimit->value()));
}

void frmOption::optTileMode_Click(int index) {
    TileMode = QString::number(index);
}

void frmOption::chkAutoTile_Click() {
    // Also runs when OptionDataRead ticks the box, and then stores the same 1 that was just read.
    IniData().AutoTileMode = chkAutoTile->isChecked() ? 1 : 0;
}

void frmOption::cmdFontChange_Click() {
    // Stays 0 if the label's text cannot be converted, so the font dialog still opens.
    double size = 0;
    try {
        size = vb::val(lblFontSize->text());
    } catch (const RtError&) {
    }
    const auto chosen =
        commonDialog().showFont(this, FontChoice{lblFontName->text(), static_cast<float>(size)});
    // A cancelled dialog or an empty font name leaves both labels as they were. A choice changes
    // only the labels, which OK reads back.
    if (!chosen || chosen->name.isEmpty())
        return;
    lblFontName->setText(chosen->name);
    lblFontSize->setText(vb::strSingle(chosen->size).trimmed());
}

void frmOption::cmdSansho_Click(int index) {
    const QString program = commonDialog().showOpenProgram(
        this, QStringLiteral("ファイル管理ソフトコマンドファイル名"));
    // An empty result leaves the field alone. Setting the viewer's field raises its change
    // handler, which enables the viewer check box.
    if (program.isEmpty())
        return;
    (index == 0 ? txtFileKanriAp : txtExtViewerAp)->setText(program);
}

void frmOption::cmdDirSelShow_Click() {
    // The proxy is null when creating the control failed; the error kept from that moment is shown
    // now, with a general text as the fallback.
    if (!cacheDirSel_) {
        ui::WarningBox(
            controlError_ ? controlError_->description : errorText(err::ComponentMissing), this);
        return;
    }
    cmdDirSelShow->hide();
    const ui::BusyPointer busy;
    CacheDirSel->show();
    // The focus goes into the tree that takes the button's place, not on to the next
    // control, where the next Space would change a setting unasked.
    if (auto* tree = CacheDirSel->findChild<QTreeView*>())
        tree->setFocus(Qt::OtherFocusReason);
    try {
        // If this fails, the warning appears but the tree stays in view and the button stays
        // hidden.
        cacheDirSel_->setCurrentDirectory(IniData().CachePath);
        cacheDirSel_->ApInit();
    } catch (const RtError& e) {
        ui::WarningBox(e.description, this);
    }
}

void frmOption::CacheDirSel_ChangeDirectory() {
    // The chosen folder reaches only the text field; OptionDataWrite checks and stores it on OK.
    txtCachePath->setText(cacheDirSel_->CurrentDirectory());
}

void frmOption::cmdCacheDirDelete_Click() {
    // Checks and clears the stored folder, not a path merely typed into the field. The check
    // precedes the question, so the user is not asked about a folder that cannot be used.
    if (!CatalogFolderUsable(IniData().CachePath)) {
        ui::WarningBox(errorText(err::PathNotFound), this);
        return;
    }
    if (ui::MsgBox(IniData().CachePath + QStringLiteral("をクリアします"), ui::vbOKCancel, {},
                   this) != ui::vbOK)
        return;
    CacheDirClear(this);
}

void frmOption::cmdCacheOptimize_Click() {
    if (CacheOptimize(this))
        ui::MsgBox(QStringLiteral("最適化が完了しました"), ui::vbOKOnly, {}, this);
}

void frmOption::cmdFileTypeEdit_Click() {
    frmFileTypeEdit editor(refreshView_, this);
    editor.exec();
}

} // namespace lmv
